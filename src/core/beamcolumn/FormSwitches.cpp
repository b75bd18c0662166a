// Member-type and jacket switches of the beam/column window, and the handlers of
// the numeric boxes that need no widget.

#include <string>
#include <vector>

#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/JacketPresets.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/Messages.h"
#include "beamcolumn/ProjectFile.h"
#include "form/NumericInput.h"
#include "runtime/Format.h"
#include "session/SharedMessages.h"

namespace hpc::beamcolumn {

// The name is found by the ResultId's integer value, so the names must stay in the order of
// ResultId and the id must lie below kResultCount.
const char* resultName(ResultId id)
{
    static constexpr const char* names[kResultCount] = {
        "Text1",       "Txfcd",         "TxFyd",         "txMRd",  "txasse",      "txepssup", "txepsinf",
        "txVRd",       "txVRdc",        "txVRds",        "Text4",  "txffcd",      "TxFftd",   "txMRd2",
        "txasse_post", "txepssup_post", "txepsinf_post", "txVRd2", "txVRdc_post", "txVRdf"};
    return names[static_cast<int>(id)];
}

namespace {

// The text is emptied whatever the new state, so a box that gets locked never keeps an old value
// and one that gets opened starts blank.
void clearAndActivate(InputBox& box, bool active)
{
    box.text.clear();
    box.setActive(active);
}

// Common to both member types: the boxes a member-type change empties.
void resetForMemberChange(BeamColumnForm& form)
{
    // h2 and slab are emptied because which of them the member takes flips with the member type: a
    // column uses the top jacket h2, a beam the slab. The sketch is hidden until it is drawn
    // again.
    form.wholeBoxes[IntBox::h2].text.clear();
    form.wholeBoxes[IntBox::slab].text.clear();
    form.sketchVisible = false;
}

void setMemberType(BeamColumnForm& form, bool column, const Session& session)
{
    form.columnOption = column;
    form.beamOption = !column;
    const char* title = column ? byLanguage(session.language, "Pilastro", "Pilar", "Column")
                               : byLanguage(session.language, "Trave", "Viga", "Beam");
    // When byLanguage gives no text for the session language, the previous title is kept.
    if (title) form.pictureTitle = title;
    if (column) {
        form.illustration = Illustration::columnPicture;
    } else {
        // Beam pictures per language; with no language chosen the Italian one.
        switch (session.language) {
        case Spanish: form.illustration = Illustration::spanishBeamPicture; break;
        case English: form.illustration = Illustration::englishBeamPicture; break;
        default: form.illustration = Illustration::italianBeamPicture; break;
        }
    }
    // The axial-load box is emptied for both members but opened only for a column, so a beam never
    // keeps an Nsd typed for a column.
    resetForMemberChange(form);
    discardResults(form);
    clearAndActivate(form.decimalBoxes[DecBox::Nsd], column);
    // With the jacket off, these boxes stay as strengtheningChanged left them.
    if (form.strengthenBox) {
        // A column has a top jacket; a beam has the floor slab on top instead.
        clearAndActivate(form.wholeBoxes[IntBox::h2], column);
        clearAndActivate(form.wholeBoxes[IntBox::slab], !column);
    }
}

// The question about each jacket thinner than 10 mm; "No" empties that box.
void askAboutThinJackets(BeamColumnForm& form, const Session& session)
{
    constexpr double kMinimumJacket_mm = 10.0;
    for (const IntBox thickness : {IntBox::b1, IntBox::b2, IntBox::h1, IntBox::h2}) {
        InputBox& box = form.wholeBoxes[thickness];
        // Empty boxes are skipped, and nothing is asked with the jacket off or once a thin jacket
        // has been accepted; because the first "Yes" sets thinLayerAccepted, later thin boxes in
        // the same pass are not asked about.
        if (box.text.empty() || form.thinLayerAccepted || !form.strengthenBox) continue;
        const char* question = hpc::messages::thinLayerQuestion(session.language);
        // A box whose leading number is 10 or more, e.g. "12", passes silently, while "8" raises
        // the question; with no question text for the language, nothing is asked.
        if (!question || numberAtStart(box.text) >= kMinimumJacket_mm) continue;
        if (session.dialogs().askYesNo({MessageKind::Question, kApplicationTitle, question})) {
            form.thinLayerAccepted = true;
        } else {
            // On "No" the box is emptied and focused, and the flag stays false, so the next thin
            // box is still asked about; after several refusals the focus rests on the last one.
            box.text.clear();
            form.focus = boxRef(thickness);
            form.thinLayerAccepted = false;
        }
    }
}

// Whole-number presets go through std::to_string and decimal ones through the session's separator;
// lambda and eta keep two decimals, so with a comma separator 0.75 and 0.90 show as "0,75" and
// "0,90".
void writeHpcPresets(BeamColumnForm& form, char separator)
{
    const JacketHpcPresets& hpc = kJacketHpcPresets;
    form.decimalBoxes[DecBox::fck].text = std::to_string(hpc.fck_MPa);
    form.decimalBoxes[DecBox::Ec].text = runtime::toText(hpc.Ec_MPa, separator);
    form.decimalBoxes[DecBox::density].text = std::to_string(hpc.density_kg_m3);
    form.decimalBoxes[DecBox::fFtk].text = runtime::toText(hpc.fFtk_MPa, separator);
    form.decimalBoxes[DecBox::lambda].text = runtime::format(hpc.lambda, "#0.00", separator);
    form.decimalBoxes[DecBox::eta].text = runtime::format(hpc.eta, "#0.00", separator);
}

} // namespace

void selectBeam(BeamColumnForm& form, const Session& session) { setMemberType(form, false, session); }

void selectColumn(BeamColumnForm& form, const Session& session) { setMemberType(form, true, session); }

// The results go first because the jacket switch changes the inputs. Off: every whole box from b1
// to slab is emptied and locked, and fck to eta are emptied. On: b1 to h1 are emptied and opened,
// only the one of h2 and slab that the member takes is opened, and the presets are written. The
// index ranges follow the declared order of IntBox and DecBox.
void strengtheningChanged(BeamColumnForm& form, const Session& session)
{
    discardResults(form);
    if (!form.strengthenBox) {
        form.jacketPanelEnabled = false;
        for (int i = boxIndex(IntBox::b1); i <= boxIndex(IntBox::slab); ++i)
            clearAndActivate(form.wholeBoxes[i], false);
        for (int i = boxIndex(DecBox::fck); i <= boxIndex(DecBox::eta); ++i) form.decimalBoxes[i].text.clear();
        return;
    }
    form.jacketPanelEnabled = true;
    for (int i = boxIndex(IntBox::b1); i <= boxIndex(IntBox::h1); ++i) clearAndActivate(form.wholeBoxes[i], true);
    form.wholeBoxes[form.isColumn() ? IntBox::h2 : IntBox::slab].setActive(true);
    writeHpcPresets(form, session.decimalSeparator);
}

// rememberSavedInputs comes last, so the unsaved-changes baseline is the form after the member and
// jacket defaults have been applied.
void formLoad(BeamColumnForm& form, const Session& session)
{
    for (int i = boxIndex(DecBox::fck); i <= boxIndex(DecBox::eta); ++i) // the HPC boxes only display presets
        form.decimalBoxes[i].tabStop = false;
    selectBeam(form, session);
    strengtheningChanged(form, session);
    form.viewButtonEnabled = false;
    rememberSavedInputs(form);
}

// Ticked: b2 to h2 are locked and emptied, and mirrorSideJacket fills them from b1 on the next
// lost focus. Unticked: they reopen, except that h2 is locked again for a beam.
void clickSymmetricJacket(BeamColumnForm& form)
{
    discardResults(form);
    const bool mirrored = form.symmetricJacketBox;
    for (int i = boxIndex(IntBox::b2); i <= boxIndex(IntBox::h2); ++i) {
        form.wholeBoxes[i].setActive(!mirrored);
        if (mirrored) form.wholeBoxes[i].text.clear();
    }
    if (!mirrored && !form.isColumn()) form.wholeBoxes[IntBox::h2].setActive(false);
}

void lostFocusWholeNumber(BeamColumnForm& form, const Session& session)
{
    // A thickness emptied after a "No", or b1 copied into the other jackets,
    // changes the inputs: the results go.
    std::vector<std::string> before;
    // The texts are compared before and after the questions and the copy, so leaving a box without
    // changing anything keeps the results.
    for (const InputBox& box : form.wholeBoxes) before.push_back(box.text);
    askAboutThinJackets(form, session);
    if (form.symmetricJacketBox) mirrorSideJacket(form);
    for (std::size_t i = 0; i < before.size(); ++i)
        if (form.wholeBoxes[i].text != before[i]) return discardResults(form);
}

void mirrorSideJacket(BeamColumnForm& form)
{
    for (int i = boxIndex(IntBox::b2); i <= boxIndex(IntBox::h2); ++i)
        form.wholeBoxes[i].text = form.wholeBoxes[IntBox::b1].text;
}

void inputEdited(BeamColumnForm& form) { discardResults(form); }

void selectConfidenceFactor(BeamColumnForm& form, bool fc1, bool fc2, bool fc3)
{
    // Clicking the option that is already selected returns early and keeps the results.
    if (form.fc100Option == fc1 && form.fc120Option == fc2 && form.fc135Option == fc3) return;
    form.fc100Option = fc1;
    form.fc120Option = fc2;
    form.fc135Option = fc3;
    discardResults(form);
}

void clickCoverRemoval(BeamColumnForm& form) { discardResults(form); }

void decimalChanged(BeamColumnForm& form)
{
    // Undo the red axial-load highlighting. A locked axial-load box (beam) keeps
    // the panel colour so that it never looks editable.
    InputBox& axial = form.decimalBoxes[DecBox::Nsd];
    axial.background = axial.enabled ? colours::white : colours::panel;
    form.result(ResultId::axialExisting).background = colours::panel;
    form.result(ResultId::axialStrengthened).background = colours::panel;
}

} // namespace hpc::beamcolumn
