/*
 * Builds the beam/column module window on top of FormWindow and binds its widgets to the core's
 * form state in form_. The constructor lays out menus, inputs, buttons, outputs and status bar,
 * applies the Italian texts, then lets the core load the form. Each event handler writes any
 * ticked state into form_ and calls one core operation through run or runUserAction; syncFromState
 * copies form_ back onto the widgets. A Spanish or English session replaces the texts later
 * through applyLanguage. The sketch is drawn again after a canvas click, the domain viewer closing
 * or a project file opening.
 */
#include "app/beamcolumn/BeamColumnWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/beamcolumn/BeamColumnTexts.h"
#include "app/beamcolumn/HelpWindow.h"
#include "app/domainview/DesignActionsTable.h"
#include "app/domainview/DomainViewer.h"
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
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/InfoPanel.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "beamcolumn/SectionSketch.h"
#include "model/MaterialPresets.h"

namespace hpcapp {
// Explicit instantiation that pairs with the extern template declaration in the header, so
// FormWindow's members for this form are compiled here and not in every file that includes the
// header.
template class FormWindow<hpc::beamcolumn::BeamColumnForm>;
} // namespace hpcapp

namespace hpcapp::beamcolumn {

using hpc::beamcolumn::BeamColumnForm;
using hpc::beamcolumn::DecBox;
using hpc::beamcolumn::Illustration;
using hpc::beamcolumn::IntBox;
using hpc::beamcolumn::ResultId;

namespace {

constexpr ModuleFrame kFrame{"frmRingrosso", " Strativ HPC", 10650, 9720, {"file ORVANE (*.hpc)", "hpc"}};

// Input rows: symbol on the left, unit in the middle, box on the right.
constexpr RowColumns kExistingColumns{90, 640, 780, 540, 1530, 1080};
// The jacket and result panels use their own column widths, as they are narrower than the
// existing-section panel (2580 against 2700).
constexpr RowColumns kJacketColumns{90, 700, 760, 760, 1560, 930};
constexpr RowColumns kResultColumns{90, 700, 790, 560, 1500, 1110};

// An input row's box with its symbol and unit (rich text; no unit where null).
struct InputRowText {
    hpc::BoxRef box;
    const char* symbol;
    const char* unit;
};

} // namespace

// clang-format off
const ModuleWindow::TopBand BeamColumnWindow::kTopBand{{5160, 75, 2700, 450}, {"optTrave", "optPilastro"},
    {{{150, 75, 1150, 300}, {1350, 75, 1300, 300}}},
    {{7980, 45, 2040, 540}, ":/assets/datasheet.svg", {10110, 45, 450, 540}, {"tds.pdf", "tds-Es.pdf", "tds-Eng.pdf"}},
    600, 360, 2580, 270};
// clang-format on

BeamColumnWindow::BeamColumnWindow(ModuleContext context, QWidget* parent)
    : FormWindow(kFrame, std::move(context), parent)
{
    // Every widget must exist before the texts are applied and before the core loads the form,
    // because both reach the controls that these builders create.
    buildMenus();
    buildInputs();
    buildButtons();
    buildOutputs();
    buildStatusBar();
    // The Italian-only texts are applied only here; applyLanguage later passes false, so no other
    // language ever replaces them.
    applyTexts(hpc::Italian, true);

    run([&] { hpc::beamcolumn::formLoad(form_, session_); });
}

// The illustration, the member type, the existing section's and the jacket's
// inputs, and the material-presets panel.
void BeamColumnWindow::buildInputs()
{
    buildPictureArea();
    buildMemberType();
    buildExistingInputs();
    buildJacketInputs();
    // The first four values repeat the jacket panel's rectangle (7980, 1005, 2580, 4380), so the
    // presets panel shares its place on the window.
    buildInfoPanel({7980, 1005, 2580, 4380, 2100, 2220, nullptr, {2640, 3060}, 8, true, 420, 9, {790, 3720, 390}});
}

// The result panels and the section sketch.
void BeamColumnWindow::buildOutputs()
{
    buildResults();
    buildSketchArea();
}

void BeamColumnWindow::buildMenus()
{
    openAction = addMenuEntry("Apri", QKeySequence::Open, [this] { clickOpen(); });
    saveAction = addMenuEntry("Salva", QKeySequence::Save, [this] { clickSave(); });
    floorAction = addMenuEntry("Solaio", [this] { requestSwitch(); });
    guideAction =
        addMenuEntry("Guida", QKeySequence::HelpContents, [this] { openUserGuide(dialogs_, session_.language); });
    // applyLanguage later hides printAction in English and shows it in Spanish.
    addPrintEntry();
    // The table of design actions, checked against the last "Calcola" (ratios for a beam, lambda for a column).
    addMenuEntry("Azioni", [this] {
        // Pending lost-focus handling runs first, as in every handler here that opens a dialog or
        // calculates, so the table reads form_ after the box being edited has been handled.
        runPendingLostFocus();
        domainview::showDesignActionsDialog(form_, session_, dialogs_, this);
    });
}

void BeamColumnWindow::buildPictureArea()
{
    auto* area = panel(client(), "asxPanel6", 120, 120, 4935, 4830);
    area->setBackgroundColour(hpc::colours::white);
    pictureTitle = areaHeading(area, "labtitolo", 12, 120, 75, 4695, 420);
    // The member's pictures, one upon the other; the state shows one of them.
    auto picture = [area](const char* name, const char* resource) {
        // All four pictures share one rectangle and start hidden; syncFromState shows only the one
        // matching form_.illustration, and if none matches they all stay hidden.
        auto* p = placed(new Picture(QString::fromUtf8(resource), area), name, 120, 540, 4695, 4200);
        p->hide();
        return p;
    };
    columnPicture = picture("Image1", ":/assets/section-column.svg");
    italianBeamPicture = picture("Image2", ":/assets/section-beam-it.svg");
    spanishBeamPicture = picture("ImageViga", ":/assets/section-beam-es.svg");
    englishBeamPicture = picture("ImageSlab", ":/assets/section-beam-en.svg");
}

void BeamColumnWindow::buildMemberType()
{
    const TopBandControls band = buildTopBand(kTopBand);
    // Index 0 is the beam because "optTrave" comes first in kTopBand's option names;
    // clickBandOption relies on the same order.
    beamOption = band.options[0];
    columnOption = band.options[1];
    strengthenBox = band.strengthenBox;
}

void BeamColumnWindow::buildExistingInputs()
{
    auto* inputs = panel(client(), "asxPanel2", 5160, 1005, 2700, 4380);
    const RowColumns& cols = kExistingColumns;
    // Rows are 390 apart from 75, so row 8 (S) starts at 3195 and row 10 (N_Sd) at 3975, ending at
    // 4275 inside the panel's 4380.
    auto top = [](int row) { return 75 + row * 390; };
    const InputRowText rows[] = {
        {boxRef(IntBox::b), "b", "[mm]"},
        {boxRef(IntBox::H), "h", "[mm]"},
        {boxRef(IntBox::cover), "c", "[mm]"},
        {boxRef(IntBox::Afinf), "A<sub>f</sub>", "[mm²]"},
        {boxRef(IntBox::Afsup), "A'<sub>f</sub>", "[mm²]"},
        {boxRef(DecBox::fcm), "f<sub>cm</sub>", "[MPa]"},
        {boxRef(DecBox::fym), "f<sub>ym</sub>", "[MPa]"},
        {boxRef(IntBox::stirrupDiameter), "φ", "[mm]"},
        {boxRef(IntBox::stirrupSpacing), "S", "[mm]"},
    };
    // The init-statement's counter gives each of the nine boxes its own row, from 0 to 8.
    for (int row = 0; const InputRowText& r : rows) inputRow(inputs, {r.box, top(row++), 300, r.symbol, r.unit, cols});
    // Two extra labels with no text set here, beside the stirrup rows φ (row 7) and S (row 8),
    // placed 60 lower than the row's top.
    for (auto [index, row] : {std::pair{15, 7}, std::pair{17, 8}}) {
        auto* stirrupsLabel = new QLabel(inputs);
        stirrupsLabel->setObjectName(QStringLiteral("Label3(%1)").arg(index));
        stirrupsLabel->setFont(uiFont(7));
        setTextColour(stirrupsLabel);
        placeTw(stirrupsLabel, 300, top(row) + 60, 420, 270);
    }
    // Row 9, between the stirrup spacing and N_Sd.
    buildConfidenceFactorGroup(inputs, {"FC", kExistingColumns.symbolLeft, top(9), {560, 1230, 1890}, {660, 660, 780}});
    inputRow(inputs, {boxRef(DecBox::Nsd), top(10), 300, "N<sub>Sd</sub>", "[kN]", cols});

    // The info mark sits on row 5, the f_cm row.
    buildInfoMark(inputs, "Label7(8)", 1320, top(5), 200, 300);
}

void BeamColumnWindow::buildJacketInputs()
{
    jacketPanel = panel(client(), "asxPanel3", 7980, 1005, 2580, 4380);
    const RowColumns& cols = kJacketColumns;
    // Thirteen rows that end inside the panel's lower border.
    auto top = [](int row) { return 60 + row * 328; };
    symmetricJacketBox = placed(new QCheckBox(jacketPanel), "Check2", 60, top(0), 270, 290);
    auto* symmetricJacketLabel = placed(new QLabel(jacketPanel), "Label45", 345, top(0), 2220, 290);
    symmetricJacketLabel->setFont(uiFont(8));
    setTextColour(symmetricJacketLabel);
    coverRemovalBox = placed(new QCheckBox(jacketPanel), "Check1", 60, top(1), 270, 290);
    coverRemovalLabel = placed(new ClickableLabel(QString(), jacketPanel), "Label44", 345, top(1), 2220, 290);
    QFont link = uiFont(8);
    link.setUnderline(true);
    coverRemovalLabel->setFont(link);
    setTextColour(coverRemovalLabel);
    coverRemovalLabel->setCursor(Qt::PointingHandCursor);
    // Both checkboxes follow one pattern: store the new tick in form_ first, because the core
    // operation reads it from there.
    connect(symmetricJacketBox, &QCheckBox::clicked, this, &BeamColumnWindow::clickSymmetricJacket);
    connect(coverRemovalBox, &QCheckBox::clicked, this, [this](bool ticked) {
        runUserAction([&] {
            form_.coverRemovalBox = ticked;
            hpc::beamcolumn::clickCoverRemoval(form_);
        });
    });
    connect(coverRemovalLabel, &ClickableLabel::clicked, this, &BeamColumnWindow::openCoverRemovalHelp);

    const InputRowText rows[] = {
        {boxRef(IntBox::b1), "b<sub>1</sub>", "[mm]"},
        {boxRef(IntBox::b2), "b<sub>2</sub>", "[mm]"},
        {boxRef(IntBox::h1), "h<sub>1</sub>", "[mm]"},
        {boxRef(IntBox::h2), "h<sub>2</sub>", "[mm]"},
        {boxRef(IntBox::slab), "h<sub>sol</sub>", "[mm]"},
        {boxRef(DecBox::fck), "f*<sub>Fck</sub>", "[MPa]"},
        {boxRef(DecBox::fFtk), "f*<sub>Ftk</sub>", "[MPa]"},
        {boxRef(DecBox::Ec), "E*<sub>c</sub>", "[MPa]"},
        {boxRef(DecBox::density), "γ<sub>c</sub>", "[kg/m³]"},
        {boxRef(DecBox::lambda), "λ", nullptr},
        {boxRef(DecBox::eta), "η", nullptr},
    };
    // Rows 0 and 1 hold the two checkboxes, so the eleven boxes fill rows 2 to 12.
    for (int row = 2; const InputRowText& r : rows)
        inputRow(jacketPanel, {r.box, top(row++), 290, r.symbol, r.unit, cols});
    // The HPC values are fixed properties of the product: shown, not typed.
    for (int i = hpc::boxIndex(DecBox::fck); i <= hpc::boxIndex(DecBox::eta); ++i)
        inputBox({hpc::BoxRef::Dec, i})->setReadOnly(true);
}

void BeamColumnWindow::buildButtons()
{
    calculateButton = placed(new QPushButton(client()), "pCalcola", 5160, 5460, 2700, 420);
    calculateButton->setFont(uiFont(9, true));
    viewButton = placed(new QPushButton(client()), "pVisualizza", 7980, 5460, 2580, 420);
    // The calculate button's label is set bold at size 9 just above, setting it apart from the
    // view button.
    connect(calculateButton, &QPushButton::clicked, this, &BeamColumnWindow::clickCalculate);
    connect(viewButton, &QPushButton::clicked, this, &BeamColumnWindow::clickViewDomains);
    // Enter in a box does not press a button.
    for (QPushButton* b : {calculateButton, viewButton}) {
        // Both buttons get the same command style.
        b->setAutoDefault(false);
        styleCommandButton(b);
    }
}

void BeamColumnWindow::buildResults()
{
    constexpr int kPitch = 315, kRowHeight = 300, kPadding = 30;
    constexpr FacingLayout kLayout{5940, kPitch, kRowHeight, kPadding, 45, {5160, 7980}, {2700, 2580}};
    // built[panel][side] holds the framed panels, side 0 on the existing section's left (x 5160)
    // and side 1 on the jacket's (x 7980); each row's widgets are stored in results under the
    // integer value of its ResultId.
    const auto built = layOutFacingPanels<ResultRow>(
        client(), kLayout, resultPanels(), [this](QWidget* frame, const ResultRow& r, int top) {
            results[static_cast<int>(r.id)] =
                resultRow(frame, hpc::beamcolumn::resultName(r.id), top, kRowHeight, r.symbol, r.unit, kResultColumns);
        });
    // The flexure panels of row 1 are kept to hide them together; of the shear panels, only the
    // jacketed one is kept, as the parent of the mark.
    existingFlexurePanel = built[1][0];
    strengthenedFlexurePanel = built[1][1];
    strengthenedShearPanel = built[2][1];
    // The red "!" beside the jacket's shear share (third row of its panel).
    equivalentStirrupMark = new ClickableLabel(QStringLiteral("!"), strengthenedShearPanel);
    equivalentStirrupMark->setObjectName(QStringLiteral("StaffeEq(11)"));
    equivalentStirrupMark->setFont(uiFont(10, true));
    setTextColour(equivalentStirrupMark, hpc::colours::red);
    equivalentStirrupMark->setAlignment(Qt::AlignCenter);
    equivalentStirrupMark->setCursor(Qt::PointingHandCursor);
    // Its top is kPadding + 2 × kPitch = 30 + 630 = 660, the third row of the panel, with the
    // rows' own height.
    placeTw(equivalentStirrupMark, 1290, kPadding + 2 * kPitch, 195, kRowHeight);
    equivalentStirrupMark->hide();
    connect(equivalentStirrupMark, &ClickableLabel::clicked, this, [this] {
        // The core builds the message from form_ and the session's decimal separator; the window
        // only shows it.
        dialogs_.showMessage(hpc::beamcolumn::equivalentStirrupMessage(form_, session_.decimalSeparator));
    });
}

void BeamColumnWindow::buildSketchArea()
{
    auto* area = panel(client(), "asxPanel5", 120, 5040, 4935, 4275);
    using hpc::beamcolumn::kSketchCanvasHeight, hpc::beamcolumn::kSketchCanvasWidth;
    // The canvas is given the core's sketch dimensions both as its drawing size and as its placed
    // size, cast to int for placement.
    Picture1 = placed(new SketchCanvas(kSketchCanvasWidth, kSketchCanvasHeight, area), "Picture1", 120, 90,
                      static_cast<int>(kSketchCanvasWidth), static_cast<int>(kSketchCanvasHeight));
    connect(Picture1, &SketchCanvas::clicked, this, &BeamColumnWindow::clickCanvas);
    buildProjectLabels(Picture1, {60, 1000, 45, 3630, true});
}

// ---- Texts --------------------------------------------------------------------

void BeamColumnWindow::applyTexts(std::int16_t language, bool italianOnlyToo)
{
    // Texts shared with the other module window and this window's own table are applied together.
    applyModuleWindowTexts(*this, windowTexts(), language);
    if (italianOnlyToo) applyWindowTexts(*this, italianOnlyTexts(), language);
}

void BeamColumnWindow::applyLanguage()
{
    const std::int16_t language = session_.language;
    // In Italian, or in any unknown language, nothing changes: the window was already built with
    // Italian texts.
    if (language != hpc::Spanish && language != hpc::English) return;
    printAction->setVisible(language == hpc::Spanish);
    applyTexts(language, false);
    // The steel grade list is filled again only for Spanish.
    if (language == hpc::Spanish) fillSteelGrades(steelGradeList(), language);
}

// ---- State binding ------------------------------------------------------------

void BeamColumnWindow::syncFromState()
{
    showFormState();
    check(beamOption, form_.beamOption);
    check(columnOption, form_.columnOption);
    // Presumably keeps tab order on whichever option is checked.
    tabIntoSelected({beamOption, columnOption});
    strengthenBox->setChecked(form_.strengthenBox);
    coverRemovalBox->setChecked(form_.coverRemovalBox);
    symmetricJacketBox->setChecked(form_.symmetricJacketBox);
    // Disabling the panel disables every box inside it, the read-only HPC boxes included.
    jacketPanel->setEnabled(form_.jacketPanelEnabled);

    pictureTitle->setText(QString::fromStdString(form_.pictureTitle));
    columnPicture->setVisible(form_.illustration == Illustration::columnPicture);
    italianBeamPicture->setVisible(form_.illustration == Illustration::italianBeamPicture);
    spanishBeamPicture->setVisible(form_.illustration == Illustration::spanishBeamPicture);
    englishBeamPicture->setVisible(form_.illustration == Illustration::englishBeamPicture);

    viewButton->setEnabled(form_.viewButtonEnabled);
    viewButton->setVisible(form_.viewButtonVisible);
    Picture1->setItems(form_.sketch);
    Picture1->setVisible(form_.sketchVisible);
    equivalentStirrupMark->setVisible(form_.equivalentStirrupMarkVisible);
    existingFlexurePanel->setVisible(form_.resultPanelsVisible);
    strengthenedFlexurePanel->setVisible(form_.resultPanelsVisible);
    // Focus moves last, after visibility and enabled state are set, because Qt gives no focus to a
    // hidden or disabled widget.
    moveFocusAsAsked(form_.focus);
}

void BeamColumnWindow::drawSketch()
{
    // run wraps the core call like every other core operation, so the form state can be shown
    // again after it.
    run([&] { hpc::beamcolumn::drawSketch(form_, session_); });
}

// ---- Events -------------------------------------------------------------------

void BeamColumnWindow::clickCalculate()
{
    runPendingLostFocus();
    // The wait pointer lasts until the end of the function, covering the whole calculation.
    const WaitPointer hourglass;
    run([&] {
        // The sketch is redrawn only when calculate returns false and the sketch is visible.
        if (!hpc::beamcolumn::calculate(form_, session_) && form_.sketchVisible)
            hpc::beamcolumn::drawSketch(form_, session_);
    });
}

// The domain viewer, modal; the sketch is drawn again once it closes.
void BeamColumnWindow::clickViewDomains()
{
    runPendingLostFocus();
    domainview::DomainViewer viewer(session_, dialogs_, projectFolder_, form_, this);
    // exec blocks until the viewer closes, and only then is the sketch drawn again.
    viewer.exec();
    drawSketch();
}

void BeamColumnWindow::clickCanvas()
{
    // The sketch is redrawn after every click, whatever the core changed.
    runUserAction([&] { hpc::beamcolumn::canvasClick(form_, session_); });
    drawSketch();
}

void BeamColumnWindow::openProjectFile(const QString& fileName)
{
    bool opened = false;
    // opened is captured by reference and remains false unless openProject returns true inside
    // run.
    run([&] { opened = hpc::beamcolumn::openProject(form_, fileName.toStdString(), projectFolder_, session_); });
    // A file that could not be read changes nothing, not even the sketch.
    if (opened) drawSketch();
}

// Any index other than 0 counts as the column option.
void BeamColumnWindow::clickBandOption(std::size_t index) { index == 0 ? clickBeamOption() : clickColumnOption(); }

void BeamColumnWindow::clickBeamOption()
{
    runUserAction([&] { hpc::beamcolumn::selectBeam(form_, session_); });
}

void BeamColumnWindow::clickColumnOption()
{
    runUserAction([&] { hpc::beamcolumn::selectColumn(form_, session_); });
}

void BeamColumnWindow::clickSymmetricJacket(bool ticked)
{
    runUserAction([&] {
        // The core's handler reads the tick from form_, so it is stored before the call.
        form_.symmetricJacketBox = ticked;
        hpc::beamcolumn::clickSymmetricJacket(form_);
    });
}

void BeamColumnWindow::openCoverRemovalHelp()
{
    runPendingLostFocus();
    // The dialog's text and picture follow the session language at the moment it is opened.
    HelpWindow help(session_.language, this);
    help.exec();
}

} // namespace hpcapp::beamcolumn
