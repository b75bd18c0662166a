#include "app/beamcolumn/BeamColumnWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/beamcolumn/BeamColumnTexts.h"
#include "app/domainview/DomainViewer.h"
#include "app/reports/PrintCommand.h"
#include "app/shell/AppDialogs.h"
#include "app/shell/BorderedPanel.h"
#include "app/shell/Documents.h"
#include "app/shell/FormWidgets.h"
#include "app/shell/HelpWindow.h"
#include "app/shell/NumericBox.h"
#include "app/shell/Pictures.h"
#include "app/shell/SketchCanvas.h"
#include "app/shell/Twips.h"
#include "beamcolumn/FormLogic.h"
#include "beamcolumn/SectionSketch.h"
#include "shell/MaterialPresets.h"

namespace hpcapp::beamcolumn {

using hpc::beamcolumn::BeamColumnForm;
using hpc::beamcolumn::DecBox;
using hpc::beamcolumn::Illustration;
using hpc::beamcolumn::IntBox;
using hpc::beamcolumn::ResultId;

namespace {

constexpr ModuleFrame kFrame{"frmRingrosso", " Strativ HPC", 10650, 9720, {"file ORVANE (*.hpc)", "hpc"}};

// Input rows: symbol on the left, unit in the middle, box on the right.
using RowColumns = BeamColumnWindow::RowColumns;
constexpr RowColumns kExistingColumns{90, 640, 780, 540, 1530, 1080};
constexpr RowColumns kJacketColumns{90, 700, 760, 760, 1560, 930};
constexpr RowColumns kResultColumns{90, 700, 790, 560, 1500, 1110};

} // namespace

BeamColumnWindow::BeamColumnWindow(ModuleContext context, QWidget* parent)
    : ModuleWindow(kFrame, std::move(context), parent)
{
    buildMenus();
    buildInputs();
    buildButtons();
    buildOutputs();
    asxPanel8 = buildStatusBar();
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
    buildPresetsPanel();
}

// The result panels and the section sketch.
void BeamColumnWindow::buildOutputs()
{
    buildResults();
    buildSketchArea();
}

void BeamColumnWindow::buildMenus()
{
    Apri = addMenuEntry("Apri", QKeySequence::Open, [this] { clickApri(); });
    Salva = addMenuEntry("Salva", QKeySequence::Save, [this] { clickSalva(); });
    Solaio = addMenuEntry("Solaio", [this] { requestSwitch(); });
    Guida = addMenuEntry("Guida", QKeySequence::HelpContents,
                         [this] { openUserGuide(dialogs_, session_.lingua); });
    Stampa = addMenuEntry("Stampa", QKeySequence::Print,
                          [this] { runUserAction([&] { reports::Stampa(form_, session_, dialogs_); }); });
}

void BeamColumnWindow::buildPictureArea()
{
    auto* area = panel(client(), "asxPanel6", 120, 120, 4935, 4830);
    area->setBackgroundColour(hpc::colours::white);
    labtitolo = areaHeading(area, "labtitolo", 12, 120, 75, 4695, 420);
    // The member's pictures, one upon the other; the state shows one of them.
    auto picture = [area](const char* name, const char* resource) {
        auto* p = placed(new Picture(QString::fromUtf8(resource), area), name, 120, 540, 4695, 4200);
        p->hide();
        return p;
    };
    Image1 = picture("Image1", ":/assets/section-column.svg");
    Image2 = picture("Image2", ":/assets/section-beam-it.svg");
    ImageViga = picture("ImageViga", ":/assets/section-beam-es.svg");
    ImageSlab = picture("ImageSlab", ":/assets/section-beam-en.svg");
}

void BeamColumnWindow::buildMemberType()
{
    auto* member = panel(client(), "asxPanel1", 5160, 75, 2700, 450);
    optTrave = optionButton(member, "optTrave", 150, 75, 1150, 300);
    optPilastro = optionButton(member, "optPilastro", 1350, 75, 1300, 300);
    connect(optTrave, &QRadioButton::clicked, this, &BeamColumnWindow::clickOptTrave);
    connect(optPilastro, &QRadioButton::clicked, this, &BeamColumnWindow::clickOptPilastro);

    Image3 = linkPicture(client(), ":/assets/logo-dark.svg", "Image3", 7980, 45, 2040, 540);
    Image4 = linkPicture(client(), ":/assets/datasheet.svg", "Image4", 10110, 45, 450, 540);
    connect(Image3, &Picture::clicked, this, [this] { openMakerWebSite(dialogs_, session_.lingua); });
    connect(Image4, &Picture::clicked, this, [this] {
        if (const char* sheet = hpc::byLanguage(session_.lingua, "tds.pdf", "tds-Es.pdf", "tds-Eng.pdf"))
            openProgramDocument(dialogs_, session_.lingua, QString::fromUtf8(sheet));
    });

    auto* header = panel(client(), "asxPanel11", 5160, 600, 2700, 360);
    header->setFont(uiFont(9, true));
    auto* jacketHeader = panel(client(), "asxPanel12", 7980, 600, 2580, 360);
    jacketHeader->setFont(uiFont(9, true));
    jacketHeader->setCaptionOffset(px(150), 0);
    ckRinforzo = placed(new QCheckBox(jacketHeader), "ckRinforzo", 90, 45, 300, 270);
    connect(ckRinforzo, &QCheckBox::clicked, this, &BeamColumnWindow::clickRinforzo);
}

NumericBox* BeamColumnWindow::inputRow(QWidget* parent, const RowSpec& row)
{
    const RowColumns& c = *row.columns;
    const bool decimal = row.box.kind == hpc::BoxRef::Dec;
    auto* box = new NumericBox(decimal ? NumericBox::Kind::Decimal : NumericBox::Kind::Whole, parent);
    box->setObjectName(QString::fromStdString(row.box.name()));
    placeTw(box, c.boxLeft, row.top, c.boxWidth, row.height);
    if (row.symbol) symbolLabel(parent, row.symbol, c.symbolLeft, row.top, c.symbolWidth, row.height);
    if (row.unit) symbolLabel(parent, row.unit, c.unitLeft, row.top, c.unitWidth, row.height);
    if (decimal) {
        txDec[row.box.index] = box;
        connect(box, &NumericBox::textEdited, this, &BeamColumnWindow::decimalEdited);
    } else {
        txInt[row.box.index] = box;
        connect(box, &NumericBox::lostFocus, this, &BeamColumnWindow::wholeNumberLostFocus);
        connect(box, &NumericBox::textEdited, this,
                [this] { run([&] { hpc::beamcolumn::inputEdited(form_); }); });
    }
    connect(box, &NumericBox::refused, this, [this, decimal] {
        run([&] { decimal ? hpc::refuseDecimalInput(form_, session_) : hpc::refuseWholeNumberInput(form_, session_); });
    });
    return box;
}

void BeamColumnWindow::buildExistingInputs()
{
    auto* inputs = panel(client(), "asxPanel2", 5160, 1005, 2700, 4380);
    const RowColumns* cols = &kExistingColumns;
    auto top = [](int row) { return 75 + row * 390; };
    inputRow(inputs, {boxRef(IntBox::b), top(0), 300, "b", "[mm]", cols});
    inputRow(inputs, {boxRef(IntBox::H), top(1), 300, "h", "[mm]", cols});
    inputRow(inputs, {boxRef(IntBox::cover), top(2), 300, "c", "[mm]", cols});
    inputRow(inputs, {boxRef(IntBox::Afinf), top(3), 300, "A<sub>f</sub>", "[mm²]", cols});
    inputRow(inputs, {boxRef(IntBox::Afsup), top(4), 300, "A'<sub>f</sub>", "[mm²]", cols});
    inputRow(inputs, {boxRef(DecBox::fcm), top(5), 300, "f<sub>cm</sub>", "[MPa]", cols});
    inputRow(inputs, {boxRef(DecBox::fym), top(6), 300, "f<sub>ym</sub>", "[MPa]", cols});
    inputRow(inputs, {boxRef(IntBox::stirrupDiameter), top(7), 300, "φ", "[mm]", cols});
    inputRow(inputs, {boxRef(IntBox::stirrupSpacing), top(8), 300, "S", "[mm]", cols});
    for (auto [index, row] : {std::pair{15, 7}, std::pair{17, 8}}) {
        auto* staffe = new QLabel(inputs);
        staffe->setObjectName(QStringLiteral("Label3(%1)").arg(index));
        staffe->setFont(uiFont(7));
        setTextColour(staffe);
        placeTw(staffe, 300, top(row) + 60, 420, 270);
    }
    symbolLabel(inputs, "FC", kExistingColumns.symbolLeft, top(9), 450, 300);
    auto fc = [inputs, this](const char* name, const char* caption, int left, int width) {
        auto* o = new QRadioButton(QString::fromUtf8(caption), inputs);
        o->setObjectName(QString::fromUtf8(name));
        placeTw(o, left, 75 + 9 * 390, width, 300);
        connect(o, &QRadioButton::clicked, this, [this] {
            runUserAction([&] {
                hpc::beamcolumn::selectConfidenceFactor(form_, optFC1->isChecked(), optFC2->isChecked(),
                                                        optFC3->isChecked());
            });
        });
        return o;
    };
    optFC1 = fc("optFC1", "1.0", 560, 660);
    optFC2 = fc("optFC2", "1.2", 1230, 660);
    optFC3 = fc("optFC3", "1.35", 1890, 780);
    inputRow(inputs, {boxRef(DecBox::Nsd), top(10), 300, "N<sub>Sd</sub>", "[kN]", cols});

    Label7[8] = new ClickableLabel(QStringLiteral("?"), inputs);
    Label7[8]->setObjectName(QStringLiteral("Label7(8)"));
    Label7[8]->setAlignment(Qt::AlignCenter);
    placeTw(Label7[8], 1320, top(5), 200, 300);
    Label7[8]->setCursor(Qt::PointingHandCursor);
    connect(Label7[8], &ClickableLabel::clicked, this, &BeamColumnWindow::clickPresetToggle);
    setPresetMarker(false);
}

void BeamColumnWindow::buildJacketInputs()
{
    asxPanel3 = panel(client(), "asxPanel3", 7980, 1005, 2580, 4380);
    const RowColumns* cols = &kJacketColumns;
    // Thirteen rows that end inside the panel's lower border.
    auto top = [](int row) { return 60 + row * 328; };
    Check2 = placed(new QCheckBox(asxPanel3), "Check2", 60, top(0), 270, 290);
    auto* label45 = placed(new QLabel(asxPanel3), "Label45", 345, top(0), 2220, 290);
    label45->setFont(uiFont(8));
    setTextColour(label45);
    Check1 = placed(new QCheckBox(asxPanel3), "Check1", 60, top(1), 270, 290);
    Label44 = placed(new ClickableLabel(QString(), asxPanel3), "Label44", 345, top(1), 2220, 290);
    QFont link = uiFont(8);
    link.setUnderline(true);
    Label44->setFont(link);
    setTextColour(Label44);
    Label44->setCursor(Qt::PointingHandCursor);
    connect(Check2, &QCheckBox::clicked, this, &BeamColumnWindow::clickCheck2);
    connect(Check1, &QCheckBox::clicked, this, [this](bool ticked) {
        runUserAction([&] {
            form_.Check1 = ticked ? 1 : 0;
            hpc::beamcolumn::clickCheck1(form_);
        });
    });
    connect(Label44, &ClickableLabel::clicked, this, &BeamColumnWindow::openCoverRemovalHelp);

    inputRow(asxPanel3, {boxRef(IntBox::b1), top(2), 290, "b<sub>1</sub>", "[mm]", cols});
    inputRow(asxPanel3, {boxRef(IntBox::b2), top(3), 290, "b<sub>2</sub>", "[mm]", cols});
    inputRow(asxPanel3, {boxRef(IntBox::h1), top(4), 290, "h<sub>1</sub>", "[mm]", cols});
    inputRow(asxPanel3, {boxRef(IntBox::h2), top(5), 290, "h<sub>2</sub>", "[mm]", cols});
    inputRow(asxPanel3, {boxRef(IntBox::slab), top(6), 290, "h<sub>sol</sub>", "[mm]", cols});
    inputRow(asxPanel3, {boxRef(DecBox::fck), top(7), 290, "f*<sub>Fck</sub>", "[MPa]", cols});
    inputRow(asxPanel3, {boxRef(DecBox::fFtk), top(8), 290, "f*<sub>Ftk</sub>", "[MPa]", cols});
    inputRow(asxPanel3, {boxRef(DecBox::Ec), top(9), 290, "E*<sub>c</sub>", "[MPa]", cols});
    inputRow(asxPanel3, {boxRef(DecBox::density), top(10), 290, "γ<sub>c</sub>", "[kg/m³]", cols});
    inputRow(asxPanel3, {boxRef(DecBox::lambda), top(11), 290, "λ", nullptr, cols});
    inputRow(asxPanel3, {boxRef(DecBox::eta), top(12), 290, "η", nullptr, cols});
    // The HPC values are fixed properties of the product: shown, not typed.
    for (int i = hpc::boxIndex(DecBox::fck); i <= hpc::boxIndex(DecBox::eta); ++i) txDec[i]->setReadOnly(true);
}

void BeamColumnWindow::buildPresetsPanel()
{
    asxPanel18 = panel(client(), "asxPanel18", 7980, 1005, 2580, 4380);
    asxPanel18->setBackgroundColour(hpc::colours::white);
    auto* label75 = placed(new QLabel(asxPanel18), "Label75", 105, 90, 2370, 2100);
    label75->setWordWrap(true);
    label75->setFont(uiFont(7.5));
    label75->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(label75);
    auto* formula = symbolLabel(asxPanel18, "<b>f<sub>cm</sub> = f<sub>ck</sub> + 8 MPa</b>", 105, 2220, 2370, 330);
    formula->setAlignment(Qt::AlignCenter);

    Combo1 = placed(new QComboBox(asxPanel18), "Combo1", 105, 2640, 1260, 330);
    Combo2 = placed(new QComboBox(asxPanel18), "Combo2", 105, 3060, 1260, 330);
    for (QComboBox* c : {Combo1, Combo2}) c->setFont(uiFont(8)); // "Classe Cls" whole in the box
    fillConcreteClasses(Combo1);
    fillSteelGrades(Combo2, hpc::Italian);
    connect(Combo1, &QComboBox::activated, this, &BeamColumnWindow::selectConcreteClass);
    connect(Combo2, &QComboBox::activated, this, &BeamColumnWindow::selectSteelGrade);

    txRck0 = placed(new ResultField(asxPanel18), "txRck(0)", 1425, 2640, 690, 330);
    txACC1 = placed(new ResultField(asxPanel18), "txACC(1)", 1425, 3060, 690, 330);
    for (auto [index, top] : {std::pair{9, 2640}, std::pair{10, 3060}}) {
        Label7[index] = new ClickableLabel(QStringLiteral("MPa"), asxPanel18);
        Label7[index]->setObjectName(QStringLiteral("Label7(%1)").arg(index));
        setTextColour(Label7[index]);
        placeTw(Label7[index], 2145, top, 420, 330);
        Label7[index]->hide();
        connect(Label7[index], &ClickableLabel::clicked, this, &BeamColumnWindow::clickPresetToggle);
    }
    Command2 = placed(new QPushButton(asxPanel18), "Command2", 790, 3720, 1000, 390);
    Command2->setAutoDefault(false);
    styleCommandButton(Command2);
    connect(Command2, &QPushButton::clicked, this, &BeamColumnWindow::clickChiudi);
    asxPanel18->hide();
}

void BeamColumnWindow::buildButtons()
{
    pCalcola = placed(new QPushButton(client()), "pCalcola", 5160, 5460, 2700, 420);
    pCalcola->setFont(uiFont(9, true));
    pVisualizza = placed(new QPushButton(client()), "pVisualizza", 7980, 5460, 2580, 420);
    connect(pCalcola, &QPushButton::clicked, this, &BeamColumnWindow::clickCalcola);
    connect(pVisualizza, &QPushButton::clicked, this, &BeamColumnWindow::clickVisualizza);
    // Enter in a box does not press a button.
    for (QPushButton* b : {pCalcola, pVisualizza}) {
        b->setAutoDefault(false);
        styleCommandButton(b);
    }
}

void BeamColumnWindow::buildResults()
{
    struct ResultRow {
        ResultId id;
        const char* symbol;
        const char* unit;
    };
    // A row of the window: the result of the existing section on the left, the
    // same result of the jacketed section facing it on the right.
    struct FacingRows {
        ResultRow existing, jacketed;
    };
    struct FacingPanels {
        std::array<const char*, 2> names;
        std::vector<FacingRows> rows;
        std::array<BorderedPanel**, 2> kept{}; // where the window keeps a panel, if it does
    };
    const FacingPanels panels[] = {
        {{"asxPanel14", "asxPanel13"},
         {{{ResultId::Text1, "N<sub>Rd</sub>", "[kN]"}, {ResultId::Text4, "N*<sub>Rd</sub>", "[kN]"}},
          {{ResultId::Txfcd, "f<sub>cd</sub>", "[MPa]"}, {ResultId::txffcd, "f*<sub>fcd</sub>", "[MPa]"}},
          {{ResultId::TxFyd, "f<sub>yd</sub>", "[MPa]"}, {ResultId::TxFftd, "f*<sub>ftd</sub>", "[MPa]"}}}},
        {{"asxPanel4", "asxPanel9"},
         {{{ResultId::txMRd, "M<sub>Rd</sub>", "[kNm]"}, {ResultId::txMRd2, "M*<sub>Rd</sub>", "[kNm]"}},
          {{ResultId::txasse, "x", "[mm]"}, {ResultId::txasse_post, "x*", "[mm]"}},
          {{ResultId::txepssup, "ε<sub>sup</sub>", nullptr}, {ResultId::txepssup_post, "ε*<sub>sup</sub>", nullptr}},
          {{ResultId::txepsinf, "ε<sub>inf</sub>", nullptr}, {ResultId::txepsinf_post, "ε*<sub>inf</sub>", nullptr}}},
         {&asxPanel4, &asxPanel9}},
        {{"asxPanel7", "asxPanel10"},
         {{{ResultId::txVRd, "V<sub>Rd</sub>", "[kN]"}, {ResultId::txVRd2, "V*<sub>Rd</sub>", "[kN]"}},
          {{ResultId::txVRdc, "V<sub>Rd,c</sub>", "[kN]"}, {ResultId::txVRdc_post, "V*<sub>Rd,c</sub>", "[kN]"}},
          {{ResultId::txVRds, "V<sub>Rd,s</sub>", "[kN]"}, {ResultId::txVRdf, "V<sub>Rd,f</sub>", "[kN]"}}},
         {nullptr, &asxPanel10}},
    };
    constexpr int kPitch = 315, kRowHeight = 300, kPadding = 30, kGap = 45, kFirstTop = 5940;
    constexpr int kLefts[] = {5160, 7980}, kWidths[] = {2700, 2580};
    // Each column stacked from the same top, the left one first.
    for (std::size_t side : {0u, 1u}) {
        int top = kFirstTop;
        for (const FacingPanels& p : panels) {
            const int height = static_cast<int>(p.rows.size()) * kPitch + 2 * kPadding - (kPitch - kRowHeight);
            auto* frame = panel(client(), p.names[side], kLefts[side], top, kWidths[side], height);
            const int boxWidth = kWidths[side] - kResultColumns.boxLeft - 90;
            int rowTop = kPadding;
            for (const FacingRows& facing : p.rows) {
                const ResultRow& r = side == 0 ? facing.existing : facing.jacketed;
                auto* field = new ResultField(frame);
                field->setObjectName(QString::fromUtf8(hpc::beamcolumn::resultName(r.id)));
                placeTw(field, kResultColumns.boxLeft, rowTop, boxWidth, kRowHeight);
                results[static_cast<int>(r.id)] = field;
                symbolLabel(frame, r.symbol, kResultColumns.symbolLeft, rowTop, kResultColumns.symbolWidth, kRowHeight);
                if (r.unit)
                    symbolLabel(frame, r.unit, kResultColumns.unitLeft, rowTop, kResultColumns.unitWidth, kRowHeight);
                rowTop += kPitch;
            }
            if (p.kept[side]) *p.kept[side] = frame;
            top += height + kGap;
        }
    }
    // The red "!" beside the jacket's shear share (third row of its panel).
    StaffeEq = new ClickableLabel(QStringLiteral("!"), asxPanel10);
    StaffeEq->setObjectName(QStringLiteral("StaffeEq(11)"));
    StaffeEq->setFont(uiFont(10, true));
    setTextColour(StaffeEq, hpc::colours::red);
    StaffeEq->setAlignment(Qt::AlignCenter);
    StaffeEq->setCursor(Qt::PointingHandCursor);
    placeTw(StaffeEq, 1290, kPadding + 2 * kPitch, 195, kRowHeight);
    StaffeEq->hide();
    connect(StaffeEq, &ClickableLabel::clicked, this,
            [this] { dialogs_.showMessage(hpc::beamcolumn::staffeEqMessage(form_, session_.decimalSeparator)); });
}

void BeamColumnWindow::buildSketchArea()
{
    auto* area = panel(client(), "asxPanel5", 120, 5040, 4935, 4275);
    using hpc::beamcolumn::kSketchCanvasHeight, hpc::beamcolumn::kSketchCanvasWidth;
    Picture1 = placed(new SketchCanvas(kSketchCanvasWidth, kSketchCanvasHeight, area), "Picture1", 120, 90,
                      static_cast<int>(kSketchCanvasWidth), static_cast<int>(kSketchCanvasHeight));
    connect(Picture1, &SketchCanvas::clicked, this, &BeamColumnWindow::clickCanvas);
    Label68 = placed(new QLabel(Picture1), "Label68", 60, 45, 1000, 270);
    Label68->setFont(uiFont(8, true));
    LabNomeFile = placed(new QLabel(Picture1), "LabNomeFile", 1000, 45, 3630, 270);
    LabNomeFile->setFont(uiFont(8));
    for (QLabel* l : {Label68, LabNomeFile}) {
        // Over the drawing the labels keep a background of their own, so that
        // neither hides the other's text; each is as wide as its text.
        l->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: white;")
                             .arg(hpc::colours::label.r)
                             .arg(hpc::colours::label.g)
                             .arg(hpc::colours::label.b));
        l->hide();
    }
}

// ---- Texts --------------------------------------------------------------------

void BeamColumnWindow::applyTexts(std::int16_t lingua, bool italianOnlyToo)
{
    applyModuleWindowTexts(*this, windowTexts(), lingua);
    if (italianOnlyToo) applyWindowTexts(*this, italianOnlyTexts(), lingua);
}

void BeamColumnWindow::Lingua()
{
    const std::int16_t lingua = session_.lingua;
    if (lingua != hpc::Spanish && lingua != hpc::English) return;
    Stampa->setVisible(lingua == hpc::Spanish);
    applyTexts(lingua, false);
    if (lingua == hpc::Spanish) fillSteelGrades(Combo2, lingua);
}

// ---- State binding ------------------------------------------------------------

void BeamColumnWindow::pullTexts()
{
    for (int i = 1; i <= 12; ++i) form_.txInt[i].text = txInt[i]->text().toStdString();
    for (int i = 1; i <= 9; ++i) form_.txDec[i].text = txDec[i]->text().toStdString();
}

std::vector<std::string> BeamColumnWindow::decimalTexts() const
{
    std::vector<std::string> texts;
    for (int i = 1; i <= 9; ++i) texts.push_back(form_.txDec[i].text);
    return texts;
}

void BeamColumnWindow::decimalBoxesChanged() { hpc::beamcolumn::decimalChanged(form_); }

void BeamColumnWindow::syncFromState()
{
    for (int i = 1; i <= 12; ++i) showInputBox(txInt[i], form_.txInt[i]);
    for (int i = 1; i <= 9; ++i) showInputBox(txDec[i], form_.txDec[i]);
    for (int i = 0; i < hpc::beamcolumn::kResultCount; ++i) showResult(results[i], form_.results[i]);
    check(optTrave, form_.optTrave);
    check(optPilastro, form_.optPilastro);
    check(optFC1, form_.optFC1);
    check(optFC2, form_.optFC2);
    check(optFC3, form_.optFC3);
    tabIntoSelected({optTrave, optPilastro});
    tabIntoSelected({optFC1, optFC2, optFC3});
    ckRinforzo->setChecked(form_.ckRinforzo == 1);
    Check1->setChecked(form_.Check1 == 1);
    Check2->setChecked(form_.Check2 == 1);
    asxPanel3->setEnabled(form_.jacketPanelEnabled);

    labtitolo->setText(QString::fromStdString(form_.labtitolo));
    Image1->setVisible(form_.illustration == Illustration::Image1);
    Image2->setVisible(form_.illustration == Illustration::Image2);
    ImageViga->setVisible(form_.illustration == Illustration::ImageViga);
    ImageSlab->setVisible(form_.illustration == Illustration::ImageSlab);

    asxPanel8->setCaption(QString::fromStdString(form_.status.caption));
    asxPanel8->setBackgroundColour(form_.status.background);
    pVisualizza->setEnabled(form_.pVisualizzaEnabled);
    pVisualizza->setVisible(form_.pVisualizzaVisible);
    Stampa->setEnabled(form_.stampaEnabled);
    Picture1->setItems(form_.sketch);
    Picture1->setVisible(form_.sketchVisible);
    Label68->setVisible(form_.projectLabelVisible);
    LabNomeFile->setVisible(form_.projectLabelVisible);
    showProjectLabels(Label68, LabNomeFile, QString::fromStdString(form_.projectLabel));
    StaffeEq->setVisible(form_.staffeEqVisible);
    asxPanel4->setVisible(form_.resultPanelsVisible);
    asxPanel9->setVisible(form_.resultPanelsVisible);
    moveFocusAsAsked();
}

void BeamColumnWindow::moveFocusAsAsked()
{
    if (!form_.focus) return;
    const hpc::BoxRef ref = *form_.focus;
    form_.focus.reset();
    NumericBox* box = ref.kind == hpc::BoxRef::Int ? txInt[ref.index] : txDec[ref.index];
    box->setFocus(Qt::OtherFocusReason);
}

void BeamColumnWindow::drawSketch()
{
    run([&] { hpc::beamcolumn::drawSketch(form_, session_); });
}

// ---- Events -------------------------------------------------------------------

void BeamColumnWindow::clickCalcola()
{
    runPendingLostFocus();
    const WaitPointer hourglass;
    run([&] {
        if (!hpc::beamcolumn::Calcola(form_, session_) && form_.sketchVisible)
            hpc::beamcolumn::drawSketch(form_, session_);
    });
}

// The domain viewer, modal; the sketch is drawn again once it closes.
void BeamColumnWindow::clickVisualizza()
{
    runPendingLostFocus();
    domainview::DomainViewer viewer(session_, dialogs_, projectFolder_, this);
    viewer.iRinforzo = form_.ckRinforzo == 1 ? 1 : 0;
    viewer.form = &form_;
    viewer.exec();
    drawSketch();
}

void BeamColumnWindow::clickCanvas()
{
    runUserAction([&] { hpc::beamcolumn::canvasClick(form_, session_); });
    drawSketch();
}

void BeamColumnWindow::openProjectFile(const QString& fileName)
{
    bool opened = false;
    run([&] { opened = hpc::beamcolumn::openProject(form_, fileName.toStdString(), projectFolder_, session_); });
    // A file that could not be read changes nothing, not even the sketch.
    if (opened) drawSketch();
}

bool BeamColumnWindow::writeProject(const std::string& fileName)
{
    bool saved = false;
    run([&] { saved = hpc::beamcolumn::Salvafile(form_, fileName, session_); });
    return saved;
}

bool BeamColumnWindow::inputsChangedSinceSaved() const { return hpc::beamcolumn::inputsChangedSinceSaved(form_); }

void BeamColumnWindow::clickOptTrave()
{
    runUserAction([&] { hpc::beamcolumn::APRI_TRAVE(form_, session_); });
}

void BeamColumnWindow::clickOptPilastro()
{
    runUserAction([&] { hpc::beamcolumn::APRI_PILASTRO(form_, session_); });
}

void BeamColumnWindow::clickRinforzo(bool ticked)
{
    runUserAction([&] {
        form_.ckRinforzo = ticked ? 1 : 0;
        hpc::beamcolumn::OPT_RINFORZO(form_, session_);
    });
}

void BeamColumnWindow::clickCheck2(bool ticked)
{
    runUserAction([&] {
        form_.Check2 = ticked ? 1 : 0;
        hpc::beamcolumn::clickCheck2(form_);
    });
}

void BeamColumnWindow::lostFocusHandler()
{
    run([&] { hpc::beamcolumn::lostFocusWholeNumber(form_, session_); });
}

void BeamColumnWindow::decimalEdited()
{
    run([&] {
        decimalBoxesChanged();
        hpc::beamcolumn::inputEdited(form_);
    });
}

void BeamColumnWindow::openCoverRemovalHelp()
{
    runPendingLostFocus();
    HelpWindow help(session_.lingua, this);
    help.exec();
}

// ---- Material presets -----------------------------------------------------------

void BeamColumnWindow::setPresetMarker(bool open)
{
    QFont marker = uiFont(open ? 14 : 10, true);
    Label7[8]->setFont(marker);
    setTextColour(Label7[8], open ? hpc::colours::red : hpc::colours::label);
}

void BeamColumnWindow::setPresetPanelOpen(bool open)
{
    asxPanel18->setVisible(open);
    asxPanel18->raise();
    setPresetMarker(open);
    InfoAperta = open ? 1 : 0;
}

void BeamColumnWindow::copyPresetsIntoInputs()
{
    run([&] {
        const std::string fcm = form_.txDec[DecBox::fcm].text, fym = form_.txDec[DecBox::fym].text;
        if (!hpc::takeOverStrengthProposals(form_.txDec[DecBox::fcm], form_.txDec[DecBox::fym],
                                            txRck0->text().toStdString(), txACC1->text().toStdString()))
            return; // nothing chosen: the inputs and the confidence factor stay as typed
        if (form_.txDec[DecBox::fcm].text != fcm || form_.txDec[DecBox::fym].text != fym)
            hpc::beamcolumn::inputEdited(form_);
        hpc::beamcolumn::selectConfidenceFactor(form_, true, false, false);
    });
}

void BeamColumnWindow::clickPresetToggle()
{
    runPendingLostFocus();
    setPresetPanelOpen(InfoAperta == 0);
    copyPresetsIntoInputs();
}

void BeamColumnWindow::clickChiudi()
{
    setPresetPanelOpen(false);
    copyPresetsIntoInputs();
}

void BeamColumnWindow::selectConcreteClass(int index)
{
    txRck0->setText(QString::fromStdString(hpc::concretePresetText(index, session_.decimalSeparator)));
    Label7[9]->show();
}

void BeamColumnWindow::selectSteelGrade(int index)
{
    txACC1->setText(QString::fromStdString(hpc::steelPresetText(session_.lingua, index, session_.decimalSeparator)));
    Label7[10]->show();
}

} // namespace hpcapp::beamcolumn
