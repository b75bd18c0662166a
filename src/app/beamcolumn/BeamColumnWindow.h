#pragma once
// The beam/column window. It holds the window state of the core, calls the core's
// operations on every event and then shows the state again; widgets never
// compute, format or parse a number.

#include "app/shell/FormWindow.h"
#include "beamcolumn/BeamColumnForm.h"

namespace hpcapp {
extern template class FormWindow<hpc::beamcolumn::BeamColumnForm>;
} // namespace hpcapp

namespace hpcapp::beamcolumn {

class BeamColumnWindow : public FormWindow<hpc::beamcolumn::BeamColumnForm> {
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
    void clickViewDomains();
    void clickBandOption(std::size_t index) override;
    void clickBeamOption();
    void clickColumnOption();
    void clickSymmetricJacket(bool ticked);

    void openCoverRemovalHelp();
    void buildMenus();
    void buildInputs();
    void buildOutputs();
    void buildPictureArea();
    void buildMemberType();
    static const TopBand kTopBand; // beam/column options, datasheet links, headings
    void buildExistingInputs();
    void buildJacketInputs();
    void buildButtons();
    void buildResults();
    void buildSketchArea();
    void applyTexts(std::int16_t language, bool italianOnlyToo);

    void syncFromState() override;
    void drawSketch();

    // The controls, named as in the object names the tests find them by.
    QRadioButton *beamOption = nullptr, *columnOption = nullptr;
    QCheckBox *strengthenBox = nullptr, *coverRemovalBox = nullptr, *symmetricJacketBox = nullptr;
    QPushButton *calculateButton = nullptr, *viewButton = nullptr;
    QAction *openAction = nullptr, *saveAction = nullptr, *floorAction = nullptr, *guideAction = nullptr;
    BorderedPanel* jacketPanel = nullptr;
    BorderedPanel *existingFlexurePanel = nullptr, *strengthenedFlexurePanel = nullptr,
                  *strengthenedShearPanel = nullptr;
    QLabel* pictureTitle = nullptr;
    Picture *columnPicture = nullptr, *italianBeamPicture = nullptr, *spanishBeamPicture = nullptr,
            *englishBeamPicture = nullptr;
    ClickableLabel *coverRemovalLabel = nullptr, *equivalentStirrupMark = nullptr;
    SketchCanvas* Picture1 = nullptr;
};

} // namespace hpcapp::beamcolumn
