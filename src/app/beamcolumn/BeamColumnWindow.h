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

    // Columns of an input or result row, twips from the panel's left edge.
    struct RowColumns {
        int symbolLeft, symbolWidth, unitLeft, unitWidth, boxLeft, boxWidth;
    };
    struct RowSpec {
        hpc::BoxRef box;
        int top, height;
        const char* symbol; // rich text
        const char* unit;
        const RowColumns* columns;
    };

private:
    void Lingua() override;
    // The controls' actions; the screenshot scenes and the tests drive them
    // through the controls, found by object name.
    void clickCalcola();
    void clickCanvas();
    void clickPresetToggle();
    void selectConcreteClass(int index);
    void selectSteelGrade(int index);
    void clickVisualizza();
    void clickOptTrave();
    void clickOptPilastro();
    void clickRinforzo(bool ticked);
    void clickCheck2(bool ticked);
    void clickChiudi();

    NumericBox* inputRow(QWidget* parent, const RowSpec& row);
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
    void applyTexts(std::int16_t lingua, bool italianOnlyToo);

    void pullTexts() override;
    std::vector<std::string> decimalTexts() const override;
    void decimalBoxesChanged() override;
    void syncFromState() override;
    bool inputsChangedSinceSaved() const override;
    std::string projectFile() const override { return form_.projectFile; }
    bool writeProject(const std::string& fileName) override;
    void moveFocusAsAsked();
    void drawSketch();
    void lostFocusHandler() override;
    void decimalEdited();
    void setPresetPanelOpen(bool open);
    void copyPresetsIntoInputs();
    void openSteelPanelDocument();

    // The controls, named as in the object names the tests find them by.
    std::array<NumericBox*, 13> txInt{};
    std::array<NumericBox*, 10> txDec{};
    std::array<ResultField*, hpc::beamcolumn::kResultCount> results{};
    QRadioButton *optTrave = nullptr, *optPilastro = nullptr;
    QRadioButton *optFC1 = nullptr, *optFC2 = nullptr, *optFC3 = nullptr;
    QCheckBox *ckRinforzo = nullptr, *Check1 = nullptr, *Check2 = nullptr;
    QPushButton *pCalcola = nullptr, *pVisualizza = nullptr, *Command2 = nullptr;
    QAction *Apri = nullptr, *Salva = nullptr, *Solaio = nullptr, *Guida = nullptr, *Stampa = nullptr;
    BorderedPanel *asxPanel3 = nullptr, *asxPanel8 = nullptr, *asxPanel18 = nullptr;
    BorderedPanel *asxPanel4 = nullptr, *asxPanel9 = nullptr, *asxPanel10 = nullptr;
    QLabel* labtitolo = nullptr;
    Picture *Image1 = nullptr, *Image2 = nullptr, *ImageViga = nullptr, *ImageSlab = nullptr;
    Picture *Image3 = nullptr, *Image4 = nullptr;
    ClickableLabel *Label44 = nullptr, *StaffeEq = nullptr;
    std::array<ClickableLabel*, 11> Label7{}; // elements 8, 9, 10
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    ResultField *txRck0 = nullptr, *txACC1 = nullptr;
    SketchCanvas* Picture1 = nullptr;
    QLabel *Label68 = nullptr, *LabNomeFile = nullptr;

    hpc::beamcolumn::BeamColumnForm form_;
    int InfoAperta = 0;
};

} // namespace hpcapp::beamcolumn
