#pragma once
// The beam/column window. It holds the window state of the core, calls the core's
// operations on every event and then shows the state again; widgets never
// compute, format or parse a number.

#include <array>

#include "app/shell/ModuleWindow.h"
#include "beamcolumn/BeamColumnForm.h"

namespace hpcapp::beamcolumn {

class BeamColumnWindow : public ModuleWindow {
    Q_OBJECT
public:
    explicit BeamColumnWindow(ModuleContext context, QWidget* parent = nullptr);
    void openProjectFile(const QString& fileName) override;

private:
    void applyLanguage() override;
    // The controls' actions; the screenshot scenes and the tests drive them
    // through the controls, found by object name.
    void clickCalculate();
    void clickCanvas();
    void clickPresetToggle();
    void selectConcreteClass(int index);
    void selectSteelGrade(int index);
    void clickViewDomains();
    void clickBeamOption();
    void clickColumnOption();
    void clickStrengthen(bool ticked);
    void clickSymmetricJacket(bool ticked);
    void clickClosePanel();

    void setPresetMarker(bool open);
    void openCoverRemovalHelp();
    void buildMenus();
    void buildInputs();
    void buildOutputs();
    void buildPictureArea();
    void buildMemberType();
    void buildExistingInputs();
    void buildJacketInputs();
    void buildPresetsPanel();
    void buildButtons();
    void buildResults();
    void buildSketchArea();
    void applyTexts(std::int16_t language, bool italianOnlyToo);

    hpc::InputBox& inputState(hpc::BoxRef ref) override;
    void inputEdited() override;
    void inputRefused(bool decimal) override;
    void selectConfidenceFactor(bool fc100, bool fc120, bool fc135) override;
    void decimalBoxesChanged() override;
    void syncFromState() override;
    bool inputsChangedSinceSaved() const override;
    std::string projectFile() const override { return form_.projectFile; }
    bool saveProjectFile(const std::string& fileName) override;
    void drawSketch();
    void lostFocusHandler() override;
    void setPresetPanelOpen(bool open);
    void copyPresetsIntoInputs();
    void openSteelPanelDocument();

    // The controls, named as in the object names the tests find them by.
    std::array<ResultField*, hpc::beamcolumn::kResultCount> results{};
    QRadioButton *beamOption = nullptr, *columnOption = nullptr;
    QCheckBox *strengthenBox = nullptr, *coverRemovalBox = nullptr, *symmetricJacketBox = nullptr;
    QPushButton *calculateButton = nullptr, *viewButton = nullptr, *closePanelButton = nullptr;
    QAction *openAction = nullptr, *saveAction = nullptr, *floorAction = nullptr, *guideAction = nullptr, *printAction = nullptr;
    BorderedPanel *jacketPanel = nullptr, *statusPanel = nullptr, *presetPanel = nullptr;
    BorderedPanel *existingFlexurePanel = nullptr, *strengthenedFlexurePanel = nullptr, *strengthenedShearPanel = nullptr;
    QLabel* pictureTitle = nullptr;
    Picture *columnPicture = nullptr, *italianBeamPicture = nullptr, *spanishBeamPicture = nullptr, *englishBeamPicture = nullptr;
    Picture *logoPicture = nullptr, *productPicture = nullptr;
    ClickableLabel *coverRemovalLabel = nullptr, *equivalentStirrupMark = nullptr;
    std::array<ClickableLabel*, 11> presetMarks{}; // elements 8, 9, 10
    QComboBox *concreteClassList = nullptr, *steelGradeList = nullptr;
    ResultField *proposedFcm = nullptr, *proposedFym = nullptr;
    SketchCanvas* Picture1 = nullptr;
    QLabel *projectCaption = nullptr, *projectNameLabel = nullptr;

    hpc::beamcolumn::BeamColumnForm form_;
    bool infoOpen = false;
};

} // namespace hpcapp::beamcolumn
