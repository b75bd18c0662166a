/*
 * Implements FormWindow's handlers by forwarding each one to the module's free function of the
 * same name, applied to form_, and often to session_. Several calls go through run or
 * runUserAction from ModuleWindow. The moduleoperation templates make unqualified calls, which
 * argument-dependent lookup resolves in the namespace of Form. A call made from inside the class
 * would find the member of the same name first. The lookup happens at instantiation, so the
 * module's headers must come before the explicit instantiation. showFormState copies the state
 * back to the widgets.
 */
#pragma once
// The members of FormWindow. Included once by each module window's source,
// after the module's headers, where FormWindow is instantiated explicitly:
// the module's operations are found through the namespace of its form.

#include <QAction>

#include "app/reports/PrintCommand.h"
#include "app/shell/FormWindow.h"
#include "app/shell/NumericBox.h"
#include "form/FormInputs.h"

namespace hpcapp {

// The module's operations on its form, named alike in both modules; called
// through these so that a module window's own members of the same name do
// not hide them.
namespace moduleoperation {
// Each unqualified call here is resolved through Form's namespace when the template is
// instantiated.
template <typename Form>
void edited(Form& form)
{
    inputEdited(form);
}
template <typename Form>
void decimalEdited(Form& form)
{
    decimalChanged(form);
}
template <typename Form>
void confidenceFactor(Form& form, bool fc100, bool fc120, bool fc135)
{
    selectConfidenceFactor(form, fc100, fc120, fc135);
}
template <typename Form>
void infoLabel(Form& form)
{
    clickInfoLabel(form);
}
template <typename Form>
void closeInfo(Form& form)
{
    closeInfoPanel(form);
}
template <typename Form>
bool changedSinceSaved(const Form& form)
{
    return inputsChangedSinceSaved(form);
}
template <typename Form>
bool save(Form& form, const std::string& fileName, const hpc::Session& session)
{
    return saveProjectFile(form, fileName, session);
}
} // namespace moduleoperation

// One slot per result of the form, all null until the module window creates its fields;
// showFormState pairs slot i with form_.results[i].
template <typename Form>
FormWindow<Form>::FormWindow(const ModuleFrame& frame, ModuleContext context, QWidget* parent)
    : ModuleWindow(frame, std::move(context), parent), results(form_.results.size(), nullptr)
{
}

template <typename Form>
hpc::InputBox& FormWindow<Form>::inputState(hpc::BoxRef ref)
{
    // Returns a reference into form_, so it stays valid for as long as the window does.
    return form_.box(ref);
}

template <typename Form>
void FormWindow<Form>::inputEdited()
{
    moduleoperation::edited(form_);
}

template <typename Form>
void FormWindow<Form>::inputRefused(bool decimal)
{
    // Both refusal operations are named in the hpc namespace, so they do not depend on lookup
    // through Form's namespace.
    decimal ? hpc::refuseDecimalInput(form_, session_) : hpc::refuseWholeNumberInput(form_, session_);
}

template <typename Form>
void FormWindow<Form>::decimalBoxesChanged()
{
    moduleoperation::decimalEdited(form_);
}

template <typename Form>
void FormWindow<Form>::lostFocusHandler()
{
    run([&] { lostFocusWholeNumber(form_, session_); });
}

template <typename Form>
void FormWindow<Form>::selectConfidenceFactor(bool fc100, bool fc120, bool fc135)
{
    moduleoperation::confidenceFactor(form_, fc100, fc120, fc135);
}

template <typename Form>
void FormWindow<Form>::clickInfoLabel()
{
    runUserAction([&] { moduleoperation::infoLabel(form_); });
}

template <typename Form>
void FormWindow<Form>::closeInfoPanel()
{
    run([&] { moduleoperation::closeInfo(form_); });
}

template <typename Form>
void FormWindow<Form>::selectConcreteClass(int index)
{
    run([&] { clickConcreteClass(form_, index, session_); });
}

template <typename Form>
void FormWindow<Form>::selectSteelGrade(int index)
{
    run([&] { clickSteelGrade(form_, index, session_); });
}

template <typename Form>
bool FormWindow<Form>::inputsChangedSinceSaved() const
{
    return moduleoperation::changedSinceSaved(form_);
}

template <typename Form>
bool FormWindow<Form>::saveProjectFile(const std::string& fileName)
{
    bool saved = false;
    // saved starts false and becomes true only if the save operation inside the lambda reports
    // success.
    run([&] { saved = moduleoperation::save(form_, fileName, session_); });
    return saved;
}

template <typename Form>
void FormWindow<Form>::clickStrengthen(bool ticked)
{
    runUserAction([&] {
        // The ticked state is stored before strengtheningChanged runs, so that operation sees the
        // new value.
        form_.strengthenBox = ticked;
        strengtheningChanged(form_, session_);
    });
}

template <typename Form>
QAction* FormWindow<Form>::addPrintEntry()
{
    // The lambda captures this, so form_ and session_ are read when the entry is chosen, not when
    // it is added.
    printAction = addMenuEntry("Stampa", QKeySequence::Print,
                               [this] { runUserAction([&] { reports::printAction(form_, session_, dialogs_); }); });
    return printAction;
}

template <typename Form>
void FormWindow<Form>::showFormState()
{
    showInputBoxes();
    for (std::size_t i = 0; i < results.size(); ++i) showResult(results[i], form_.results[i]);
    showConfidenceFactor(form_.fc100Option, form_.fc120Option, form_.fc135Option);
    showInfoPanel(form_.info);
    showStatus(form_.status);
    // printAction is dereferenced without a check, so addPrintEntry must run before the first
    // showFormState.
    printAction->setEnabled(form_.printEnabled);
    showProjectLabels(form_.projectLabelVisible, form_.projectLabel);
}

} // namespace hpcapp
