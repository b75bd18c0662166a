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
    void Lingua() override;
    // The controls' actions; the screenshot scenes and the tests drive them
    // through the controls, found by object name.
    void clickCalcola();
    void clickCanvas();
    void selectConcreteClass(int index);
    void selectSteelGrade(int index);
    void clickCampata();
    void clickAppoggi();
    void clickRinforzo(bool ticked);
    void clickInfoLabel();
    void clickChiudi();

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

    void pullTexts() override;
    std::vector<std::string> decimalTexts() const override;
    void decimalBoxesChanged() override;
    void syncFromState() override;
    bool inputsChangedSinceSaved() const override;
    std::string projectFile() const override { return form_.projectFile; }
    bool writeProject(const std::string& fileName) override;
    void showInfoPanelState();
    void showDrawings();
    void moveFocusAsAsked();
    void lostFocusHandler() override;

    // The controls, named as in the object names the tests find them by.
    hpc::ControlArray<NumericBox*, 9> txInt{}; // 1..6 and 8
    hpc::ControlArray<NumericBox*, 11> txDec{}; // 0..10
    std::array<ResultField*, hpc::floor::kResultCount> results{};
    QRadioButton *optCampata = nullptr, *optAppoggi = nullptr;
    QRadioButton *optFC1 = nullptr, *optFC2 = nullptr, *optFC3 = nullptr;
    QCheckBox* ckRinforzo = nullptr;
    QPushButton *pCalcola = nullptr, *Command2 = nullptr;
    QAction *Apri = nullptr, *Salva = nullptr, *Guida = nullptr, *PilTra = nullptr, *Stampa = nullptr;
    BorderedPanel *asxPanel8 = nullptr, *asxPanel13 = nullptr, *asxPanel15 = nullptr, *asxPanel18 = nullptr;
    QLabel *LABZONA = nullptr, *Label16 = nullptr, *Label38 = nullptr;
    Picture *Image5 = nullptr, *Image1 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    ClickableLabel* Label7_4 = nullptr; // the "?" beside fcm
    std::array<ClickableLabel*, 2> unitLabels{}; // "MPa" beside the proposals, Label7(8) and Label7(9)
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    ResultField *txRck0 = nullptr, *txACC1 = nullptr;
    SketchCanvas *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr;
    QLabel *Label68 = nullptr, *LabNomeFile = nullptr;

    hpc::floor::FloorForm form_;
};

} // namespace hpcapp::floor
