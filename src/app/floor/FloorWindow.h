#pragma once
// The floor window. It holds the floor form state of the core, calls the core's
// operations on every event and then shows the state again, drawings included;
// widgets never compute, format or parse a number.

#include "app/shell/FormWindow.h"
#include "floor/FloorForm.h"

namespace hpcapp {
extern template class FormWindow<hpc::floor::FloorForm>;
} // namespace hpcapp

namespace hpcapp::floor {

class FloorWindow : public FormWindow<hpc::floor::FloorForm> {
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
    void clickBandOption(std::size_t index) override;
    void clickMidSpan();
    void clickSupport();

    void buildMenus();
    void buildInputs();
    void buildOutputs();
    void buildSchemeArea();
    void buildSectionOptions();
    static const TopBand kTopBand; // mid-span/support options, product links, headings
    void buildExistingInputs();
    void buildToppingInputs();
    void buildResults();
    void buildDrawingAreas();
    void placeSectionOptions();
    NumericBox* inputRow(QWidget* parent, hpc::BoxRef ref, int top, const char* symbol, const char* unit);

    void syncFromState() override;
    void showDrawings();

    // The controls, named as in the object names the tests find them by.
    QRadioButton *midSpanOption = nullptr, *supportOption = nullptr;
    QCheckBox* strengthenBox = nullptr;
    QPushButton* calculateButton = nullptr;
    QAction *openAction = nullptr, *saveAction = nullptr, *guideAction = nullptr, *PilTra = nullptr;
    BorderedPanel *existingAxisPanel = nullptr, *toppingAxisPanel = nullptr;
    QLabel *schemeCaption = nullptr, *existingAxisCaption = nullptr, *toppingAxisCaption = nullptr;
    Picture *midSpanPicture = nullptr, *supportPicture = nullptr;
    SketchCanvas *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr;
};

} // namespace hpcapp::floor
