#pragma once
// A module window bound to its module's form state: the handlers both modules
// answer with operations of the same name (each module's own, found in the
// namespace of its form), and the showing of the state both forms hold alike.
// Each module window instantiates it once, in its own source, after the
// module's headers (see the explicit instantiations there).

#include <string>

#include "app/shell/ModuleWindow.h"

class QAction;

namespace hpcapp {

template <typename Form>
class FormWindow : public ModuleWindow {
protected:
    FormWindow(const ModuleFrame& frame, ModuleContext context, QWidget* parent);

    hpc::InputBox& inputState(hpc::BoxRef ref) override;
    void inputEdited() override;
    void inputRefused(bool decimal) override;
    void decimalBoxesChanged() override;
    void lostFocusHandler() override;
    void selectConfidenceFactor(bool fc100, bool fc120, bool fc135) override;
    void clickInfoLabel() override;
    void closeInfoPanel() override;
    void selectConcreteClass(int index) override;
    void selectSteelGrade(int index) override;
    bool inputsChangedSinceSaved() const override;
    std::string projectFile() const override { return form_.projectFile; }
    bool saveProjectFile(const std::string& fileName) override;

    // The strengthening check box: the jacket or topping wanted or not.
    void clickStrengthen(bool ticked) override;
    // The "Stampa" menu entry: the calculation report.
    QAction* addPrintEntry();
    // Shows what both forms hold alike: boxes, results, confidence factor,
    // information panel, status bar, print entry and project name.
    void showFormState();

    Form form_;
    std::vector<ResultField*> results; // by the form's result index
    QAction* printAction = nullptr;
};

} // namespace hpcapp
