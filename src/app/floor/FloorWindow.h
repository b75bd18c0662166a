#pragma once
// The floor window. It holds the floor form state of the core, calls the core's
// operations on every event and then shows the state again, drawings included;
// widgets never compute, format or parse a number.

#include <array>

#include "app/shell/ModuleWindow.h"
#include "floor/FloorForm.h"

namespace hpcapp::floor {

class FloorWindow : public ModuleWindow {
    Q_OBJECT
public:
    explicit FloorWindow(ModuleContext context, QWidget* parent = nullptr);
    void openProjectFile(const QString& fileName) override;

private:
    void applyLanguage() override;
    // The controls' actions; the screenshot scenes and the tests drive them
    // through the controls, found by object name.
    void clickCalculate();
    void clickCanvas();
    void selectConcreteClass(int index);
    void selectSteelGrade(int index);
    void clickMidSpan();
    void clickSupport();
    void clickStrengthen(bool ticked);
    void clickInfoLabel();
    void clickClosePanel();

    void buildMenus();
    void buildInputs();
    void buildOutputs();
    void buildSchemeArea();
    void buildSectionOptions();
    void buildExistingInputs();
    void buildToppingInputs();
    void buildInfoPanel();
    void buildResults();
    void buildDrawingAreas();
    void placeSectionOptions();
    NumericBox* inputRow(QWidget* parent, hpc::BoxRef ref, int top, const char* symbol, const char* unit);

    hpc::InputBox& inputState(hpc::BoxRef ref) override;
    void inputEdited() override;
    void inputRefused(bool decimal) override;
    void selectConfidenceFactor(bool fc100, bool fc120, bool fc135) override;
    void decimalBoxesChanged() override;
    void syncFromState() override;
    bool inputsChangedSinceSaved() const override;
    std::string projectFile() const override { return form_.projectFile; }
    bool saveProjectFile(const std::string& fileName) override;
    void showInfoPanelState();
    void showDrawings();
    void lostFocusHandler() override;

    // The controls, named as in the object names the tests find them by.
    std::array<ResultField*, hpc::floor::kResultCount> results{};
    QRadioButton *midSpanOption = nullptr, *supportOption = nullptr;
    QCheckBox* strengthenBox = nullptr;
    QPushButton *calculateButton = nullptr, *closePanelButton = nullptr;
    QAction *openAction = nullptr, *saveAction = nullptr, *guideAction = nullptr, *PilTra = nullptr, *printAction = nullptr;
    BorderedPanel *statusPanel = nullptr, *existingAxisPanel = nullptr, *toppingAxisPanel = nullptr, *presetPanel = nullptr;
    QLabel *schemeCaption = nullptr, *existingAxisCaption = nullptr, *toppingAxisCaption = nullptr;
    Picture *midSpanPicture = nullptr, *supportPicture = nullptr, *logoPicture = nullptr, *productPicture = nullptr;
    ClickableLabel* infoMark = nullptr; // the "?" beside fcm
    std::array<ClickableLabel*, 2> unitLabels{}; // "MPa" beside the proposals (object names "Label7(8)", "Label7(9)")
    QComboBox *concreteClassList = nullptr, *steelGradeList = nullptr;
    ResultField *proposedFcm = nullptr, *proposedFym = nullptr;
    SketchCanvas *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr;
    QLabel *projectCaption = nullptr, *projectNameLabel = nullptr;

    hpc::floor::FloorForm form_;
};

} // namespace hpcapp::floor
