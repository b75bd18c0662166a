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
#include "app/shell/NumericBox.h"
#include "app/shell/Pictures.h"
#include "app/shell/SketchCanvas.h"
#include "app/shell/Twips.h"
#include "floor/FloorDrawings.h"
#include "floor/FloorLogic.h"
#include "shell/MaterialPresets.h"

namespace hpcapp::floor {

using hpc::floor::DecBox;
using hpc::floor::IntBox;
using hpc::floor::ResultId;

namespace {

constexpr ModuleFrame kFrame{"frmSolaio", " Strativ HPC  Floor ", 10740, 9480, {"file ORVANE Floor (*.hpcf)", "hpcf"}};

// Input rows: symbol, unit, box, twips from the panel's left edge.
constexpr int kSymbolLeft = 90, kSymbolWidth = 700, kUnitLeft = 860, kUnitWidth = 640;
constexpr int kBoxLeft = 1530, kRowHeight = 300, kRowPitch = 390;

// Whole-number boxes of the window: b, hs, C, Afinf, Afsup, ha and the topping.
constexpr IntBox kWholeBoxes[] = {IntBox::b,     IntBox::hs, IntBox::cover, IntBox::Afinf,
                                  IntBox::Afsup, IntBox::ha, IntBox::hR};

// The data sheet of the floor product in the interface language.
void openFloorDataSheet(AppDialogs& dialogs, std::int16_t lingua)
{
    if (const char* sheet = hpc::byLanguage(lingua, "tdsFloor.pdf", "tdsFloor-Es.pdf", "tdsFloor-Eng.pdf"))
        openProgramDocument(dialogs, lingua, QString::fromUtf8(sheet));
}

} // namespace

FloorWindow::FloorWindow(ModuleContext context, QWidget* parent) : ModuleWindow(kFrame, std::move(context), parent)
{
    buildMenus();
    buildInputs();
    buildOutputs();
    asxPanel8 = buildStatusBar();
    applyModuleWindowTexts(*this, windowTexts(), hpc::Italian);
    applyWindowTexts(*this, italianOnlyTexts(), hpc::Italian);
    placeSectionOptions();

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
    buildInfoPanel();
    buildDrawingAreas();
}

void FloorWindow::buildMenus()
{
    Apri = addMenuEntry("Apri", QKeySequence::Open, [this] { clickApri(); });
    Salva = addMenuEntry("Salva", QKeySequence::Save, [this] { clickSalva(); });
    Guida = addMenuEntry("Guida", QKeySequence::HelpContents,
                         [this] { openUserGuide(dialogs_, session_.lingua); });
    PilTra = addMenuEntry("PilTra", [this] { requestSwitch(); });
    // The calculation report of the current language.
    Stampa = addMenuEntry("Stampa", QKeySequence::Print,
                          [this] { runUserAction([&] { reports::Stampa(form_, session_, dialogs_); }); });
    Stampa->setVisible(false);
    Stampa->setEnabled(false);
}

void FloorWindow::buildSchemeArea()
{
    auto* area = panel(client(), "asxPanel6", 120, 60, 4935, 3300);
    area->setBackgroundColour(hpc::colours::white);
    LABZONA = areaHeading(area, "LABZONA", 11, 120, 60, 4695, 360);
    // The two static schemes, one upon the other; the state shows one of them.
    Image5 = placed(new Picture(QStringLiteral(":/assets/floor-midspan.svg"), area), "Image5", 120, 450, 4695, 2760);
    Image1 = placed(new Picture(QStringLiteral(":/assets/floor-support.svg"), area), "Image1", 120, 450, 4695, 2760);
}

void FloorWindow::buildSectionOptions()
{
    auto* options = panel(client(), "asxPanel1", 5160, 60, 2820, 480);
    optCampata = optionButton(options, "optCampata", 60, 90, 1350, 300);
    optAppoggi = optionButton(options, "optAppoggi", 1500, 90, 1150, 300);
    connect(optCampata, &QRadioButton::clicked, this, &FloorWindow::clickCampata);
    connect(optAppoggi, &QRadioButton::clicked, this, &FloorWindow::clickAppoggi);

    Image4 = linkPicture(client(), ":/assets/floor-product.svg", "Image4", 8040, 60, 975, 495);
    Image3 = linkPicture(client(), ":/assets/logo-dark.svg", "Image3", 9120, 60, 1500, 495);
    connect(Image3, &Picture::clicked, this, [this] { openMakerWebSite(dialogs_, session_.lingua); });
    connect(Image4, &Picture::clicked, this, [this] { openFloorDataSheet(dialogs_, session_.lingua); });

    auto* header = panel(client(), "asxPanel11", 5160, 610, 2700, 380);
    header->setFont(uiFont(9, true));
    auto* toppingHeader = panel(client(), "asxPanel12", 7980, 610, 2640, 380);
    toppingHeader->setFont(uiFont(9, true));
    toppingHeader->setCaptionOffset(px(150), 0);
    ckRinforzo = placed(new QCheckBox(toppingHeader), "ckRinforzo", 90, 45, 300, 290);
    connect(ckRinforzo, &QCheckBox::clicked, this, &FloorWindow::clickRinforzo);
}

NumericBox* FloorWindow::inputRow(QWidget* parent, hpc::BoxRef ref, int top, const char* symbol, const char* unit)
{
    const bool decimal = ref.kind == hpc::BoxRef::Dec;
    auto* box = new NumericBox(decimal ? NumericBox::Kind::Decimal : NumericBox::Kind::Whole, parent);
    box->setObjectName(QString::fromStdString(ref.name()));
    const int boxWidth = parent->width() * kTwipsPerPixel - kBoxLeft - 90;
    placeTw(box, kBoxLeft, top, boxWidth, kRowHeight);
    symbolLabel(parent, symbol, kSymbolLeft, top, kSymbolWidth, kRowHeight);
    if (unit) symbolLabel(parent, unit, kUnitLeft, top, kUnitWidth, kRowHeight);
    if (decimal) {
        txDec[ref.index] = box;
        connect(box, &NumericBox::textEdited, this, [this] {
            run([&] {
                decimalBoxesChanged();
                hpc::floor::inputEdited(form_);
            });
        });
    } else {
        txInt[ref.index] = box;
        connect(box, &NumericBox::lostFocus, this, &FloorWindow::wholeNumberLostFocus);
        connect(box, &NumericBox::textEdited, this, [this] { run([&] { hpc::floor::inputEdited(form_); }); });
    }
    connect(box, &NumericBox::refused, this, [this, decimal] {
        run([&] { decimal ? hpc::refuseDecimalInput(form_, session_) : hpc::refuseWholeNumberInput(form_, session_); });
    });
    return box;
}

void FloorWindow::buildExistingInputs()
{
    auto* inputs = panel(client(), "asxPanel2", 5160, 1050, 2700, 3600);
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

    Label7_4 = placed(new ClickableLabel(QStringLiteral("?"), inputs), "Label7(4)", 560, top(7) - 30, 270, 360);
    Label7_4->setAlignment(Qt::AlignCenter);
    Label7_4->setCursor(Qt::PointingHandCursor);
    connect(Label7_4, &ClickableLabel::clicked, this, &FloorWindow::clickInfoLabel);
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
    inputRow(hpc, boxRef(DecBox::lambda), top(5), "λ", nullptr);

    auto* confidence = panel(client(), "asxPanel19", 7980, 4080, 2640, 570);
    symbolLabel(confidence, "F C", kSymbolLeft, 135, 450, kRowHeight);
    auto fc = [confidence, this](const char* name, const char* caption, int left, int width) {
        auto* o = new QRadioButton(QString::fromUtf8(caption), confidence);
        o->setObjectName(QString::fromUtf8(name));
        placeTw(o, left, 135, width, kRowHeight);
        connect(o, &QRadioButton::clicked, this, [this] {
            runUserAction([&] {
                hpc::floor::selectConfidenceFactor(form_, optFC1->isChecked(), optFC2->isChecked(),
                                                   optFC3->isChecked());
            });
        });
        return o;
    };
    optFC1 = fc("optFC1", "1.0", 600, 640);
    optFC2 = fc("optFC2", "1.2", 1250, 640);
    optFC3 = fc("optFC3", "1.35", 1900, 720);

    pCalcola = placed(new QPushButton(client()), "pCalcola", 5160, 4740, 5460, 420);
    pCalcola->setFont(uiFont(9, true));
    pCalcola->setAutoDefault(false); // Enter in a box does not press the button
    styleCommandButton(pCalcola);
    connect(pCalcola, &QPushButton::clicked, this, &FloorWindow::clickCalcola);
}

void FloorWindow::buildInfoPanel()
{
    asxPanel18 = panel(client(), "asxPanel18", 7980, 1050, 2640, 3600);
    asxPanel18->setBackgroundColour(hpc::colours::white);
    auto* label75 = placed(new QLabel(asxPanel18), "Label75", 105, 90, 2430, 1900);
    label75->setWordWrap(true);
    label75->setFont(uiFont(7.5));
    label75->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label75);
    auto* formula =
        placed(new ClickableLabel(QStringLiteral("<b>f<sub>cm</sub> = f<sub>ck</sub> + 8 MPa</b>"), asxPanel18),
               "Label7(7)", 105, 2010, 2430, 330);
    formula->setAlignment(Qt::AlignCenter);
    setTextColour(formula);
    connect(formula, &ClickableLabel::clicked, this, &FloorWindow::clickInfoLabel);

    Combo1 = placed(new QComboBox(asxPanel18), "Combo1", 105, 2430, 1260, 330);
    Combo2 = placed(new QComboBox(asxPanel18), "Combo2", 105, 2850, 1260, 330);
    fillConcreteClasses(Combo1);
    fillSteelGrades(Combo2, hpc::Italian);
    connect(Combo1, &QComboBox::activated, this, &FloorWindow::selectConcreteClass);
    connect(Combo2, &QComboBox::activated, this, &FloorWindow::selectSteelGrade);

    const int proposalTops[] = {2430, 2850};
    for (int i = 0; i < 2; ++i) {
        auto* proposal = new ResultField(asxPanel18);
        proposal->setObjectName(i == 0 ? QStringLiteral("txRck(0)") : QStringLiteral("txACC(1)"));
        proposal->setFrame(false);
        placeTw(proposal, 1425, proposalTops[i], 690, 330);
        (i == 0 ? txRck0 : txACC1) = proposal;
        unitLabels[i] = new ClickableLabel(QStringLiteral("MPa"), asxPanel18);
        unitLabels[i]->setObjectName(QStringLiteral("Label7(%1)").arg(8 + i));
        setTextColour(unitLabels[i]);
        placeTw(unitLabels[i], 2145, proposalTops[i], 450, 330);
        connect(unitLabels[i], &ClickableLabel::clicked, this, &FloorWindow::clickInfoLabel);
    }
    Command2 = placed(new QPushButton(asxPanel18), "Command2", 820, 3240, 1000, 300);
    Command2->setAutoDefault(false);
    styleCommandButton(Command2);
    connect(Command2, &QPushButton::clicked, this, &FloorWindow::clickChiudi);
}

void FloorWindow::buildResults()
{
    // A row shows a result box, or (the HPC design strengths) a locked decimal box.
    struct Row {
        std::variant<ResultId, DecBox> shows;
        const char* symbol;
        const char* unit;
    };
    // A row of the window: the value of the existing section on the left, the
    // same value of the topped section facing it on the right.
    struct FacingRows {
        Row existing, topped;
    };
    struct FacingPanels {
        std::array<const char*, 2> names;
        std::vector<FacingRows> rows;
    };
    const FacingPanels panels[] = {
        {{"asxPanel16", "asxPanel17"},
         {{{ResultId::Txfcd, "f<sub>cd</sub>", "[MPa]"}, {DecBox::fFcd, "f*<sub>Fcd</sub>", "[MPa]"}},
          {{ResultId::Txfyd, "f<sub>yd</sub>", "[MPa]"}, {DecBox::fFtd, "f*<sub>Ftd</sub>", "[MPa]"}}}},
        {{"asxPanel4", "asxPanel9"},
         {{{ResultId::txMRd, "M<sub>Rd</sub>", "[kNm]"}, {ResultId::txMRd2, "M*<sub>Rd</sub>", "[kNm]"}},
          {{ResultId::txasse, "X", "[mm]"}, {ResultId::txasse_post, "X*", "[mm]"}},
          {{ResultId::txepssup, "ε<sub>s</sub>'", nullptr}, {ResultId::txepssup_post, "ε<sub>s</sub>'", nullptr}},
          {{ResultId::txepsinf, "ε<sub>s</sub>", nullptr}, {ResultId::txepsinf_post, "ε<sub>s</sub>", nullptr}}}},
        {{"asxPanel7", "asxPanel10"},
         {{{ResultId::txVRd, "V<sub>Rd</sub>", "[kN]"}, {ResultId::txVRd2, "V*<sub>Rd</sub>", "[kN]"}},
          {{ResultId::txVRdc, "h utile", "[mm]"}, {ResultId::txVRdc_post, "h utile*", "[mm]"}},
          {{ResultId::txVRdmin, "V<sub>min</sub>", "[kN]"}, {ResultId::txVRdfmin, "V*<sub>min</sub>", "[kN]"}}}},
    };
    constexpr int kPitch = 330, kPadding = 60, kGap = 75, kFirstTop = 5250;
    constexpr int kLefts[] = {5160, 7980}, kWidths[] = {2700, 2640};
    // Each column stacked from the same top, the left one first.
    for (std::size_t side : {0u, 1u}) {
        int top = kFirstTop;
        for (const FacingPanels& p : panels) {
            const int height = static_cast<int>(p.rows.size()) * kPitch + 2 * kPadding - (kPitch - kRowHeight);
            auto* frame = panel(client(), p.names[side], kLefts[side], top, kWidths[side], height);
            int rowTop = kPadding;
            for (const FacingRows& facing : p.rows) {
                const Row& r = side == 0 ? facing.existing : facing.topped;
                if (const auto* id = std::get_if<ResultId>(&r.shows)) {
                    auto* field = new ResultField(frame);
                    field->setObjectName(QString::fromUtf8(hpc::floor::resultName(*id)));
                    field->setMaxLength(12);
                    placeTw(field, kBoxLeft, rowTop, kWidths[side] - kBoxLeft - 90, kRowHeight);
                    if (*id == ResultId::txVRd || *id == ResultId::txVRd2) field->setFont(uiFont(9, true));
                    results[static_cast<int>(*id)] = field;
                    symbolLabel(frame, r.symbol, kSymbolLeft, rowTop, kSymbolWidth, kRowHeight);
                    if (r.unit) symbolLabel(frame, r.unit, kUnitLeft, rowTop, kUnitWidth, kRowHeight);
                } else {
                    inputRow(frame, boxRef(std::get<DecBox>(r.shows)), rowTop, r.symbol, r.unit);
                }
                rowTop += kPitch;
            }
            top += height + kGap;
        }
    }
    // The HPC values are fixed properties of the product: shown, not typed.
    for (int i = 0; i <= 10; ++i)
        if (hpc::floor::isLockedBox({hpc::BoxRef::Dec, i})) txDec[i]->setReadOnly(true);
}

void FloorWindow::buildDrawingAreas()
{
    auto* section = panel(client(), "asxPanel5", 120, 3450, 4935, 2880);
    using hpc::floor::kSectionCanvasHeight, hpc::floor::kSectionCanvasWidth;
    Picture1 = placed(new SketchCanvas(kSectionCanvasWidth, kSectionCanvasHeight, section), "Picture1", 120, 90,
                      static_cast<int>(kSectionCanvasWidth), static_cast<int>(kSectionCanvasHeight));
    connect(Picture1, &SketchCanvas::clicked, this, &FloorWindow::clickCanvas);
    Label68 = placed(new QLabel(section), "Label68", 120, 2535, 1000, 270);
    Label68->setFont(uiFont(8, true));
    LabNomeFile = placed(new QLabel(section), "LabNomeFile", 1120, 2535, 3690, 270);
    LabNomeFile->setFont(uiFont(8));
    for (QLabel* l : {Label68, LabNomeFile}) setTextColour(l);

    auto axisArea = [this](const char* panelName, const char* labelName, const char* canvasName, int left,
                           BorderedPanel*& area, QLabel*& caption, SketchCanvas*& canvas) {
        area = panel(client(), panelName, left, 6420, 2450, 2670);
        caption = areaHeading(area, labelName, 9, 50, 60, 2350, 300);
        canvas = placed(new SketchCanvas(hpc::floor::kAxisCanvasWidth, hpc::floor::kAxisCanvasHeight, area), canvasName,
                        50, 420, static_cast<int>(hpc::floor::kAxisCanvasWidth),
                        static_cast<int>(hpc::floor::kAxisCanvasHeight));
    };
    axisArea("asxPanel13", "Label16", "Picture2", 120, asxPanel13, Label16, Picture2);
    axisArea("asxPanel15", "Label38", "Picture3", 2605, asxPanel15, Label38, Picture3);
}

// ---- Texts ----------------------------------------------------------------------

void FloorWindow::Lingua()
{
    const std::int16_t lingua = session_.lingua;
    if (lingua != hpc::English) Stampa->setVisible(true);
    if (lingua != hpc::Spanish && lingua != hpc::English) return;
    applyModuleWindowTexts(*this, windowTexts(), lingua);
    if (lingua == hpc::Spanish) {
        optCampata->setFont(uiFont(8));
        fillSteelGrades(Combo2, lingua);
    }
    placeSectionOptions();
}

void FloorWindow::placeSectionOptions()
{
    // The captions differ in length between the languages: each option as wide
    // as its caption, the second one after the first.
    optCampata->resize(optCampata->sizeHint().width(), optCampata->height());
    optAppoggi->move(optCampata->geometry().right() + px(90), optAppoggi->y());
    optAppoggi->resize(optAppoggi->sizeHint().width(), optAppoggi->height());
}

// ---- State binding --------------------------------------------------------------

void FloorWindow::pullTexts()
{
    for (IntBox box : kWholeBoxes) form_.txInt[box].text = txInt[box]->text().toStdString();
    for (int i = 0; i <= 10; ++i) form_.txDec[i].text = txDec[i]->text().toStdString();
}

std::vector<std::string> FloorWindow::decimalTexts() const
{
    std::vector<std::string> texts;
    for (int i = 0; i <= 10; ++i) texts.push_back(form_.txDec[i].text);
    return texts;
}

void FloorWindow::decimalBoxesChanged() { hpc::floor::decimalChanged(form_); }

void FloorWindow::syncFromState()
{
    for (IntBox box : kWholeBoxes) showInputBox(txInt[box], form_.txInt[box]);
    for (int i = 0; i <= 10; ++i) showInputBox(txDec[i], form_.txDec[i]);
    for (int i = 0; i < hpc::floor::kResultCount; ++i) showResult(results[i], form_.results[i]);
    check(optCampata, form_.optCampata);
    check(optAppoggi, form_.optAppoggi);
    check(optFC1, form_.optFC1);
    check(optFC2, form_.optFC2);
    check(optFC3, form_.optFC3);
    tabIntoSelected({optCampata, optAppoggi});
    tabIntoSelected({optFC1, optFC2, optFC3});
    ckRinforzo->setChecked(form_.strengthened());

    LABZONA->setText(QString::fromStdString(form_.LABZONA));
    Image5->setVisible(form_.scheme == hpc::floor::Scheme::MidSpan);
    Image1->setVisible(form_.scheme == hpc::floor::Scheme::Support);
    showInfoPanelState();

    asxPanel8->setCaption(QString::fromStdString(form_.status.caption));
    asxPanel8->setBackgroundColour(form_.status.background);
    Stampa->setEnabled(form_.stampaEnabled);
    Label68->setVisible(form_.projectLabelVisible);
    LabNomeFile->setVisible(form_.projectLabelVisible);
    showProjectLabels(Label68, LabNomeFile, QString::fromStdString(form_.projectLabel));
    showDrawings();
    moveFocusAsAsked();
}

void FloorWindow::showInfoPanelState()
{
    asxPanel18->setVisible(form_.infoPanelVisible);
    asxPanel18->raise();
    const bool open = form_.infoMarkHighlighted;
    Label7_4->setFont(uiFont(open ? 14 : 10, true));
    setTextColour(Label7_4, open ? hpc::colours::red : hpc::colours::label);
    txRck0->setText(QString::fromStdString(form_.txRck0));
    txACC1->setText(QString::fromStdString(form_.txACC1));
    unitLabels[0]->setVisible(form_.fcmUnitVisible);
    unitLabels[1]->setVisible(form_.fymUnitVisible);
}

void FloorWindow::showDrawings()
{
    Picture1->setItems(form_.picture1);
    Picture2->setItems(form_.picture2);
    Picture3->setItems(form_.picture3);
    for (QWidget* w : {static_cast<QWidget*>(asxPanel13), static_cast<QWidget*>(asxPanel15),
                       static_cast<QWidget*>(Label16), static_cast<QWidget*>(Label38)})
        w->setVisible(form_.axisPanelsVisible);
    Picture2->setVisible(form_.picture2Visible);
    Picture3->setVisible(form_.picture3Visible);
}

void FloorWindow::moveFocusAsAsked()
{
    if (!form_.focus) return;
    const hpc::BoxRef ref = *form_.focus;
    form_.focus.reset();
    NumericBox* box = ref.kind == hpc::BoxRef::Int ? txInt[ref.index] : txDec[ref.index];
    if (box) moveFocusTo(box);
}

// ---- Events ---------------------------------------------------------------------

void FloorWindow::clickCalcola()
{
    runPendingLostFocus();
    const WaitPointer hourglass;
    run([&] { hpc::floor::Calcola(form_, session_); });
}

void FloorWindow::openProjectFile(const QString& fileName)
{
    run([&] { hpc::floor::openProject(form_, fileName.toStdString(), projectFolder_, session_); });
}

bool FloorWindow::writeProject(const std::string& fileName)
{
    bool saved = false;
    run([&] { saved = hpc::floor::Salvafile(form_, fileName, session_); });
    return saved;
}

bool FloorWindow::inputsChangedSinceSaved() const { return hpc::floor::inputsChangedSinceSaved(form_); }

void FloorWindow::clickCanvas()
{
    runUserAction([&] { hpc::floor::canvasClick(form_, session_); });
}

void FloorWindow::clickCampata()
{
    runUserAction([&] { hpc::floor::clickCampata(form_, session_); });
}

void FloorWindow::clickAppoggi()
{
    runUserAction([&] { hpc::floor::clickAppoggi(form_, session_); });
}

void FloorWindow::clickRinforzo(bool ticked)
{
    runUserAction([&] {
        form_.ckRinforzo = ticked ? 1 : 0;
        hpc::floor::OPT_RINFORZO(form_, session_);
    });
}

void FloorWindow::clickInfoLabel()
{
    runUserAction([&] { hpc::floor::clickInfoLabel(form_); });
}

void FloorWindow::clickChiudi()
{
    run([&] { hpc::floor::closeInfoPanel(form_); });
}

void FloorWindow::selectConcreteClass(int index)
{
    run([&] { hpc::floor::clickConcreteClass(form_, index, session_); });
}

void FloorWindow::selectSteelGrade(int index)
{
    run([&] { hpc::floor::clickSteelGrade(form_, index, session_); });
}

void FloorWindow::lostFocusHandler()
{
    run([&] { hpc::floor::lostFocusWholeNumber(form_, session_); });
}

} // namespace hpcapp::floor
