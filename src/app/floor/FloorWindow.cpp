/*
 * Builds the floor module's window on the shared FormWindow base and binds it to a FloorForm. The
 * constructor lays out menus, inputs, outputs and the status bar in twips, applies the Italian
 * texts, then loads the form's defaults. applyLanguage later replaces the texts for Spanish or
 * English. Each user event hands the form and session to an hpc::floor function through run or
 * runUserAction, and syncFromState copies the resulting form state back into the options, pictures
 * and canvases.
 */
#include "app/floor/FloorWindow.h"

#include <variant>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/floor/FloorTexts.h"
#include "app/reports/PrintCommand.h"
#include "app/shell/AppDialogs.h"
#include "app/shell/BorderedPanel.h"
#include "app/shell/Documents.h"
#include "app/shell/FormWidgets.h"
#include "app/shell/FormWindowImpl.h"
#include "app/shell/NumericBox.h"
#include "app/shell/Pictures.h"
#include "app/shell/SketchCanvas.h"
#include "app/shell/Twips.h"
#include "floor/FloorDrawings.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "model/MaterialPresets.h"

namespace hpcapp {
// Explicit instantiation: the template's member definitions come from FormWindowImpl.h, so the
// FloorForm version is compiled here for other files to link against.
template class FormWindow<hpc::floor::FloorForm>;
} // namespace hpcapp

namespace hpcapp::floor {

using hpc::floor::DecBox;
using hpc::floor::IntBox;
using hpc::floor::ResultId;

namespace {

constexpr ModuleFrame kFrame{"frmSolaio", " Strativ HPC  Floor ", 10740, 9480, {"file ORVANE Floor (*.hpcf)", "hpcf"}};

// Input and result rows: symbol, unit, box (to the panel's right edge), twips
// from the panel's left edge.
constexpr RowColumns kColumns{90, 700, 860, 640, 1530, 0};
// Rows are 300 high and start 390 apart, leaving a 90 gap. Row 8 of the existing inputs spans 3210
// to 3510, inside its 3600-high panel.
constexpr int kRowHeight = 300, kRowPitch = 390;

} // namespace

// clang-format off
const ModuleWindow::TopBand FloorWindow::kTopBand{{5160, 60, 2820, 480}, {"optCampata", "optAppoggi"},
    {{{60, 90, 1350, 300}, {1500, 90, 1150, 300}}},
    {{9120, 60, 1500, 495}, ":/assets/floor-product.svg", {8040, 60, 975, 495}, {"tdsFloor.pdf", "tdsFloor-Es.pdf", "tdsFloor-Eng.pdf"}},
    610, 380, 2640, 290};
// clang-format on

FloorWindow::FloorWindow(ModuleContext context, QWidget* parent) : FormWindow(kFrame, std::move(context), parent)
{
    // Every widget is built before any text is applied, and placeSectionOptions runs after the
    // captions are set, since it sizes the options to them.
    buildMenus();
    buildInputs();
    buildOutputs();
    buildStatusBar();
    applyModuleWindowTexts(*this, windowTexts(), hpc::Italian);
    applyWindowTexts(*this, italianOnlyTexts(), hpc::Italian);
    placeSectionOptions();

    // Loading the form's defaults comes last, once every widget it may update exists.
    run([&] { hpc::floor::formLoad(form_, session_); });
}

// ---- Building -------------------------------------------------------------------

// The static scheme, the section options, the existing section's and the
// topping's inputs.
void FloorWindow::buildInputs()
{
    buildSchemeArea();
    buildSectionOptions();
    buildExistingInputs();
    buildToppingInputs();
}

// The results, the information panel and the drawings.
void FloorWindow::buildOutputs()
{
    buildResults();
    buildInfoPanel({7980, 1050, 2640, 3600, 1900, 2010, "Label7(7)", {2430, 2850}, 0, false, 450, 8, {820, 3240, 300}});
    buildDrawingAreas();
}

void FloorWindow::buildMenus()
{
    openAction = addMenuEntry("Apri", QKeySequence::Open, [this] { clickOpen(); });
    saveAction = addMenuEntry("Salva", QKeySequence::Save, [this] { clickSave(); });
    guideAction =
        addMenuEntry("Guida", QKeySequence::HelpContents, [this] { openUserGuide(dialogs_, session_.language); });
    // The switch to the beam and column module goes through requestSwitch.
    PilTra = addMenuEntry("PilTra", [this] { requestSwitch(); });
    // The calculation report of the current language.
    addPrintEntry()->setVisible(false);
    // The print entry starts hidden and disabled; applyLanguage shows it for every language except
    // English.
    printAction->setEnabled(false);
}

void FloorWindow::buildSchemeArea()
{
    auto* area = panel(client(), "asxPanel6", 120, 60, 4935, 3300);
    area->setBackgroundColour(hpc::colours::white);
    schemeCaption = areaHeading(area, "LABZONA", 11, 120, 60, 4695, 360);
    // The two static schemes, one upon the other; the state shows one of them.
    midSpanPicture =
        placed(new Picture(QStringLiteral(":/assets/floor-midspan.svg"), area), "Image5", 120, 450, 4695, 2760);
    // Both pictures share one rectangle; syncFromState shows the one matching form_.scheme.
    supportPicture =
        placed(new Picture(QStringLiteral(":/assets/floor-support.svg"), area), "Image1", 120, 450, 4695, 2760);
}

void FloorWindow::buildSectionOptions()
{
    // The band's options follow kTopBand's order, index 0 mid-span and 1 support, which
    // clickBandOption relies on.
    const TopBandControls band = buildTopBand(kTopBand);
    midSpanOption = band.options[0];
    supportOption = band.options[1];
    strengthenBox = band.strengthenBox;
}

NumericBox* FloorWindow::inputRow(QWidget* parent, hpc::BoxRef ref, int top, const char* symbol, const char* unit)
{
    // Every input row gets the shared row height, with its box placed against the parent's right
    // edge through kColumns.
    return ModuleWindow::inputRow(parent, {ref, top, kRowHeight, symbol, unit, boxToRightEdge(kColumns, parent)});
}

void FloorWindow::buildExistingInputs()
{
    auto* inputs = panel(client(), "asxPanel2", 5160, 1050, 2700, 3600);
    // Row n starts at 90 + 390 n, e.g. row 7 at 2820.
    auto top = [](int row) { return 90 + row * kRowPitch; };
    inputRow(inputs, boxRef(IntBox::b), top(0), "b", "[mm]");
    inputRow(inputs, boxRef(DecBox::Bs), top(1), "B<sub>s</sub>", "[mm]");
    inputRow(inputs, boxRef(IntBox::hs), top(2), "h<sub>s</sub>", "[mm]");
    inputRow(inputs, boxRef(IntBox::ha), top(3), "h<sub>a</sub>", "[mm]");
    inputRow(inputs, boxRef(IntBox::cover), top(4), "c", "[mm]");
    inputRow(inputs, boxRef(IntBox::Afsup), top(5), "A<sub>f sup</sub>", "[mm²]");
    inputRow(inputs, boxRef(IntBox::Afinf), top(6), "A<sub>f inf</sub>", "[mm²]");
    inputRow(inputs, boxRef(DecBox::fcm), top(7), "f<sub>cm</sub>", "[MPa]");
    inputRow(inputs, boxRef(DecBox::fym), top(8), "f<sub>ym</sub>", "[MPa]");

    // The info mark sits 30 above the f_cm row, at 2790, and is 360 high so it spans that row.
    buildInfoMark(inputs, "Label7(4)", 560, top(7) - 30, 270, 360);
}

void FloorWindow::buildToppingInputs()
{
    auto* thickness = panel(client(), "asxPanel14", 7980, 1050, 2640, 480);
    inputRow(thickness, boxRef(IntBox::hR), 90, "h<sub>R</sub>", "[mm]");

    auto* hpc = panel(client(), "asxPanel3", 7980, 1590, 2640, 2430);
    auto top = [](int row) { return 90 + row * kRowPitch; };
    inputRow(hpc, boxRef(DecBox::fck), top(0), "f*<sub>ck</sub>", "[MPa]");
    inputRow(hpc, boxRef(DecBox::Ec), top(1), "E*<sub>c</sub>", "[MPa]");
    inputRow(hpc, boxRef(DecBox::fFtk), top(2), "f*<sub>Ftk</sub>", "[MPa]");
    inputRow(hpc, boxRef(DecBox::partialFactor), top(3), "γ<sub>F</sub>", nullptr);
    inputRow(hpc, boxRef(DecBox::eta), top(4), "η", nullptr);
    // Row 5 ends at 2040 + 300 = 2340, within the 2430-high panel.
    inputRow(hpc, boxRef(DecBox::lambda), top(5), "λ", nullptr);

    auto* confidence = panel(client(), "asxPanel19", 7980, 4080, 2640, 570);
    buildConfidenceFactorGroup(confidence, {"F C", kColumns.symbolLeft, 135, {600, 1250, 1900}, {640, 640, 720}});

    calculateButton = placed(new QPushButton(client()), "pCalcola", 5160, 4740, 5460, 420);
    calculateButton->setFont(uiFont(9, true));
    calculateButton->setAutoDefault(false); // Enter in a box does not press the button
    styleCommandButton(calculateButton);
    connect(calculateButton, &QPushButton::clicked, this, &FloorWindow::clickCalculate);
}

void FloorWindow::buildResults()
{
    constexpr FacingLayout kLayout{5250, 330, kRowHeight, 60, 75, {5160, 7980}, {2700, 2640}};
    layOutFacingPanels<ResultRow>(
        client(), kLayout, resultPanels(), [this](QWidget* frame, const ResultRow& r, int top) {
            // A row without a ResultId holds a DecBox, which becomes an ordinary input row and is
            // locked by the loop below.
            const auto* id = std::get_if<ResultId>(&r.shows);
            if (!id) {
                inputRow(frame, boxRef(std::get<DecBox>(r.shows)), top, r.symbol, r.unit);
                return;
            }
            ResultField* field =
                resultRow(frame, hpc::floor::resultName(*id), top, kRowHeight, r.symbol, r.unit, kColumns);
            // Result texts are limited to 12 characters.
            field->setMaxLength(12);
            if (*id == ResultId::shearExisting || *id == ResultId::shearStrengthened) field->setFont(uiFont(9, true));
            // results is indexed by the ResultId's numeric value.
            results[static_cast<int>(*id)] = field;
        });
    // The HPC values are fixed properties of the product: shown, not typed.
    for (int i = 0; i <= 10; ++i)
        if (hpc::floor::isLockedBox({hpc::BoxRef::Dec, i})) inputBox({hpc::BoxRef::Dec, i})->setReadOnly(true);
}

void FloorWindow::buildDrawingAreas()
{
    auto* section = panel(client(), "asxPanel5", 120, 3450, 4935, 2880);
    using hpc::floor::kSectionCanvasHeight, hpc::floor::kSectionCanvasWidth;
    Picture1 = placed(new SketchCanvas(kSectionCanvasWidth, kSectionCanvasHeight, section), "Picture1", 120, 90,
                      static_cast<int>(kSectionCanvasWidth), static_cast<int>(kSectionCanvasHeight));
    // A click on the section drawing goes to hpc::floor::canvasClick.
    connect(Picture1, &SketchCanvas::clicked, this, &FloorWindow::clickCanvas);
    buildProjectLabels(section, {120, 1120, 2535, 3690, false});

    // The lambda takes the member pointers by reference and fills them, so each call sets one axis
    // panel, its caption and its canvas.
    auto axisArea = [this](const char* panelName, const char* labelName, const char* canvasName, int left,
                           BorderedPanel*& area, QLabel*& caption, SketchCanvas*& canvas) {
        area = panel(client(), panelName, left, 6420, 2450, 2670);
        caption = areaHeading(area, labelName, 9, 50, 60, 2350, 300);
        canvas = placed(new SketchCanvas(hpc::floor::kAxisCanvasWidth, hpc::floor::kAxisCanvasHeight, area), canvasName,
                        50, 420, static_cast<int>(hpc::floor::kAxisCanvasWidth),
                        static_cast<int>(hpc::floor::kAxisCanvasHeight));
    };
    axisArea("asxPanel13", "Label16", "Picture2", 120, existingAxisPanel, existingAxisCaption, Picture2);
    // The second area starts at 2605, 35 past the first's right edge at 120 + 2450.
    axisArea("asxPanel15", "Label38", "Picture3", 2605, toppingAxisPanel, toppingAxisCaption, Picture3);
}

// ---- Texts ----------------------------------------------------------------------

void FloorWindow::applyLanguage()
{
    const std::int16_t language = session_.language;
    // The print entry becomes visible for any language but English.
    if (language != hpc::English) printAction->setVisible(true);
    // Italian texts are already in place from construction, so only Spanish and English need
    // replacing.
    if (language != hpc::Spanish && language != hpc::English) return;
    applyModuleWindowTexts(*this, windowTexts(), language);
    if (language == hpc::Spanish) {
        // Under Spanish the mid-span option gets a smaller font, and the steel grade list is
        // refilled for that language.
        midSpanOption->setFont(uiFont(8));
        fillSteelGrades(steelGradeList(), language);
    }
    // The caption widths have changed, so the options are resized and repositioned.
    placeSectionOptions();
}

void FloorWindow::placeSectionOptions()
{
    // The captions differ in length between the languages: each option as wide
    // as its caption, the second one after the first.
    midSpanOption->resize(midSpanOption->sizeHint().width(), midSpanOption->height());
    // Runs after the first option's resize, since the second is placed px(90) past its new right
    // edge.
    supportOption->move(midSpanOption->geometry().right() + px(90), supportOption->y());
    supportOption->resize(supportOption->sizeHint().width(), supportOption->height());
}

// ---- State binding --------------------------------------------------------------

void FloorWindow::syncFromState()
{
    showFormState();
    check(midSpanOption, form_.midSpan());
    check(supportOption, form_.support());
    tabIntoSelected({midSpanOption, supportOption});
    strengthenBox->setChecked(form_.strengthened());

    schemeCaption->setText(QString::fromStdString(form_.schemeCaption));
    // With the scheme MidSpan or Support, exactly one of the two scheme pictures is visible.
    midSpanPicture->setVisible(form_.scheme == hpc::floor::Scheme::MidSpan);
    supportPicture->setVisible(form_.scheme == hpc::floor::Scheme::Support);
    showDrawings();
    // Focus moves last, once every widget reflects the state.
    moveFocusAsAsked(form_.focus);
}

void FloorWindow::showDrawings()
{
    Picture1->setItems(form_.picture1);
    Picture2->setItems(form_.picture2);
    Picture3->setItems(form_.picture3);
    // The axis panels and their captions are shown or hidden together by one flag; the axis
    // canvases follow their own flags.
    for (QWidget* w : {static_cast<QWidget*>(existingAxisPanel), static_cast<QWidget*>(toppingAxisPanel),
                       static_cast<QWidget*>(existingAxisCaption), static_cast<QWidget*>(toppingAxisCaption)})
        w->setVisible(form_.axisPanelsVisible);
    Picture2->setVisible(form_.picture2Visible);
    Picture3->setVisible(form_.picture3Visible);
}

// ---- Events ---------------------------------------------------------------------

void FloorWindow::clickCalculate()
{
    // Pending lost-focus handling runs first, so the calculation sees the form as it stands after
    // it.
    runPendingLostFocus();
    // The wait pointer lasts until the calculation returns.
    const WaitPointer hourglass;
    run([&] { hpc::floor::calculate(form_, session_); });
}

void FloorWindow::openProjectFile(const QString& fileName)
{
    // The file name reaches openProject as UTF-8, which is what toStdString yields.
    run([&] { hpc::floor::openProject(form_, fileName.toStdString(), projectFolder_, session_); });
}

void FloorWindow::clickCanvas()
{
    runUserAction([&] { hpc::floor::canvasClick(form_, session_); });
}

// Index 0 is the mid-span option and any other index the support option, following kTopBand's
// order.
void FloorWindow::clickBandOption(std::size_t index) { index == 0 ? clickMidSpan() : clickSupport(); }

void FloorWindow::clickMidSpan()
{
    runUserAction([&] { hpc::floor::clickMidSpan(form_, session_); });
}

void FloorWindow::clickSupport()
{
    runUserAction([&] { hpc::floor::clickSupport(form_, session_); });
}

} // namespace hpcapp::floor
