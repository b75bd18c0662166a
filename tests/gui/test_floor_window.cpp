// The floor window driven through its widgets: section and topping switches,
// the topping-thickness questions, the strength information panel, "Calcola"
// against the batch calculator, the drawings, project files and the texts of
// each language.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ScriptedDialogs.h"
#include "app/floor/FloorWindow.h"
#include "app/shell/BorderedPanel.h"
#include "app/shell/NamedWidgets.h"
#include "app/shell/NumericBox.h"
#include "app/shell/Pictures.h"
#include "app/shell/SketchCanvas.h"
#include "cli/Batch.h"

using hpcapp::chooseEntry;
using hpcapp::named;
namespace fs = std::filesystem;
using hpc::floor::DecBox;
using hpc::floor::IntBox;
using hpc::floor::ResultId;
using hpcapp::floor::FloorWindow;

namespace {

// The locked boxes of the HPC values and their design values.
constexpr DecBox kHpcBoxes[] = {DecBox::partialFactor, DecBox::fck,  DecBox::Ec,   DecBox::eta,
                                DecBox::fFtk,          DecBox::fFcd, DecBox::fFtd, DecBox::lambda};

// The whole-number boxes in the order of their indices (1..6 and 8).
constexpr IntBox kWholeBoxes[] = {IntBox::b,     IntBox::hs, IntBox::cover, IntBox::Afinf,
                                  IntBox::Afsup, IntBox::ha, IntBox::hR};

// Drives the floor window through its named widgets, with ScriptedDialogs standing in for message
// boxes, file dialogs and URL opening, and compares its results with the batch calculator's for
// each example project. box and result fetch input and result fields by name. resultFields and
// decimalBoxes collect them in id order, and inputTexts takes a snapshot of every input for
// before/after comparisons. init gives each test a fresh temporary folder and dialog script, and
// open() builds the window after destroying any earlier one. cleanup destroys the window before
// the next init replaces the objects it was built on.
template <typename Name>
hpcapp::NumericBox* box(const QObject& w, Name name)
{
    return named<hpcapp::NumericBox>(w, name);
}

hpcapp::ResultField* result(const QObject& w, ResultId id)
{
    return named<hpcapp::ResultField>(w, hpc::floor::resultName(id));
}

// Every result box, in the order of the result ids.
std::vector<hpcapp::ResultField*> resultFields(const QObject& w)
{
    std::vector<hpcapp::ResultField*> fields;
    // One field per id from 0 to kResultCount - 1, so callers can pair them with
    // hpc::floor::resultName.
    for (int i = 0; i < hpc::floor::kResultCount; ++i) fields.push_back(result(w, ResultId(i)));
    return fields;
}

// The decimal boxes 0..10, the locked HPC boxes included.
std::vector<hpcapp::NumericBox*> decimalBoxes(const QObject& w)
{
    std::vector<hpcapp::NumericBox*> boxes;
    // Relies on the decimal ids running consecutively from 0 up to lambda.
    for (int i = 0; i <= static_cast<int>(DecBox::lambda); ++i) boxes.push_back(box(w, DecBox(i)));
    return boxes;
}

} // namespace

class FloorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { hpcapp::loadResources(); }
    void init();
    void cleanup() { window.reset(); }
    void startsAsAnEmptyMidSpan();
    void keyFiltersOfTheBoxes();
    void sectionAndToppingSwitches_data();
    void sectionAndToppingSwitches();
    void thinToppingQuestion_data();
    void thinToppingQuestion();
    void thickToppingWarnedOnce();
    void strengthInformationPanel();
    void calculateShowsWhatTheBatchCalculatorPrints_data();
    void calculateShowsWhatTheBatchCalculatorPrints();
    void missingInputsTurnTheStatusBarYellow();
    void resultsGoWithTheirInputs_data();
    void resultsGoWithTheirInputs();
    void axisLabelsShowWholeInTheirCanvas();
    void longStatusCaptionShowsWholeAsTooltip();
    void drawingErrorLeavesTheResultsAndOtherDrawings();
    void drawingErrorsAsTheBatchCalculatorReportsThem();
    void canvasClickOnAnEmptyFormReportsTheErrors();
    void saveAndReopen();
    void refusedProjectFilesChangeNothing_data();
    void refusedProjectFilesChangeNothing();
    void cancelledOpenEmptiesTheLabel();
    void languageTexts_data();
    void languageTexts();
    void missingDocumentsAndWebSite_data();
    void missingDocumentsAndWebSite();
    void pilTraAsksForTheOtherModule();

private:
    FloorWindow& open(std::int16_t language, char separator = ',');
    void typeWorkedStrip(FloorWindow& w);
    void leave(hpcapp::NumericBox* from, hpcapp::NumericBox* to);
    QStringList inputTexts(FloorWindow& w);

    // A new folder for each test; open() uses it as the session's data folder.
    std::unique_ptr<QTemporaryDir> dir;
    // The window is built on it and session.ui points to it. It is replaced only in init, after
    // cleanup has destroyed the window.
    std::unique_ptr<ScriptedDialogs> dialogs;
    hpc::Session session;
    std::unique_ptr<FloorWindow> window;
};

void FloorWindowTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<ScriptedDialogs>();
}

FloorWindow& FloorWindowTest::open(std::int16_t language, char separator)
{
    // Destroys the previous window before the session it was built on is overwritten.
    window.reset();
    // Starts from a default session and sets only language, separator, data folder and dialogs.
    session = hpc::Session{};
    session.language = language;
    session.decimalSeparator = separator;
    session.dataDir = dir->path().toStdString();
    session.ui = dialogs.get();
    window = std::make_unique<FloorWindow>(hpcapp::ModuleContext{session, *dialogs, session.dataDir});
    window->show();
    window->activateWindow();
    // Waits until the window is on screen so focus and lost-focus handlers behave. A failure to
    // expose does not fail the test.
    [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(window.get());
    return *window;
}

// The worked strip: web 100 x 200 under a slab 500 x 40, cover 20, 157 mm2
// bottom and 100 mm2 top bars, fcm 25, fym 430.
void FloorWindowTest::typeWorkedStrip(FloorWindow& w)
{
    const std::pair<IntBox, const char*> whole[] = {{IntBox::b, "100"},     {IntBox::hs, "40"},
                                                    {IntBox::cover, "20"},  {IntBox::Afinf, "157"},
                                                    {IntBox::Afsup, "100"}, {IntBox::ha, "200"}};
    // setText fills the boxes without key events. Topping, hR and FC keep their current state.
    for (const auto& [name, text] : whole) box(w, name)->setText(text);
    box(w, DecBox::fcm)->setText("25");
    box(w, DecBox::fym)->setText("430");
    box(w, DecBox::Bs)->setText("500");
}

void FloorWindowTest::leave(hpcapp::NumericBox* from, hpcapp::NumericBox* to)
{
    from->setFocus(Qt::MouseFocusReason);
    // Moves focus away as if by Tab, which makes from lose focus.
    to->setFocus(Qt::TabFocusReason);
    QTest::qWait(20); // the lost-focus handler runs once the focus has moved
}

QStringList FloorWindowTest::inputTexts(FloorWindow& w)
{
    QStringList texts;
    // Whole boxes then decimal boxes, locked HPC boxes included, so a reload must restore the
    // derived values too.
    for (IntBox name : kWholeBoxes) texts << box(w, name)->text();
    for (hpcapp::NumericBox* decimal : decimalBoxes(w)) texts << decimal->text();
    return texts;
}

void FloorWindowTest::startsAsAnEmptyMidSpan()
{
    FloorWindow& w = open(1);
    QCOMPARE(w.objectName(), QStringLiteral("frmSolaio"));
    QVERIFY(named<QRadioButton>(w, "optCampata")->isChecked() && !named<QRadioButton>(w, "optAppoggi")->isChecked());
    QVERIFY(!named<QCheckBox>(w, "ckRinforzo")->isChecked());
    QVERIFY(named<QRadioButton>(w, "optFC3")->isChecked());
    QVERIFY(!box(w, IntBox::hR)->isEnabled());
    // The disabled hR box shows this pale background.
    QCOMPARE(box(w, IntBox::hR)->palette().color(QPalette::Base), QColor(238, 243, 250));
    QCOMPARE(named<QLabel>(w, "LABZONA")->text(), QStringLiteral("Zona Tesa"));
    QVERIFY(named<hpcapp::Picture>(w, "Image5")->isVisible() && !named<hpcapp::Picture>(w, "Image1")->isVisible());
    QVERIFY(!named<hpcapp::BorderedPanel>(w, "asxPanel18")->isVisible());
    QVERIFY(!named<hpcapp::BorderedPanel>(w, "asxPanel13")->isVisible() &&
            !named<hpcapp::BorderedPanel>(w, "asxPanel15")->isVisible());
    QVERIFY(!named<QLabel>(w, "Label68")->isVisible());
    // Printing is visible in Italian but disabled until a calculation succeeds.
    QVERIFY(named<QAction>(w, "Stampa")->isVisible() && !named<QAction>(w, "Stampa")->isEnabled());
    for (hpcapp::ResultField* r : resultFields(w)) QCOMPARE(r->text(), QString());
    for (hpcapp::NumericBox* decimal : decimalBoxes(w)) QCOMPARE(decimal->text(), QString());
    // Neither Escape nor Enter in a box closes the window or starts a calculation.
    QTest::keyClick(box(w, IntBox::b), Qt::Key_Return);
    // Enter and Escape in a box cause neither a beep nor a close.
    QTest::keyClick(box(w, IntBox::b), Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QCOMPARE(dialogs->beeps, 0);
    // Enter on the focused button presses it: the empty form fails the input check.
    named<QPushButton>(w, "pCalcola")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(named<QPushButton>(w, "pCalcola"), Qt::Key_Return);
    // The single beep comes from the input check refusing the empty form.
    QCOMPARE(dialogs->beeps, 1);
}

void FloorWindowTest::keyFiltersOfTheBoxes()
{
    FloorWindow& w = open(1);
    QTest::keyClicks(box(w, IntBox::b), "1-2a.5");
    // The whole-number box drops the sign, the letter and the point, keeping 1, 2 and 5.
    QCOMPARE(box(w, IntBox::b)->text(), QStringLiteral("125"));
    QTest::keyClicks(box(w, DecBox::fcm), ".2-5.5");
    // The leading point is not kept, the sign is dropped, and the later point appears as the
    // session's comma.
    QCOMPARE(box(w, DecBox::fcm)->text(), QStringLiteral("25,5"));
    QApplication::clipboard()->setText(QStringLiteral("-999"));
    QTest::keySequence(box(w, DecBox::Bs), QKeySequence::Paste); // a sign refuses the pasted text whole
    QCOMPARE(box(w, DecBox::Bs)->text(), QString());
    // The refusal is explained in the status bar.
    QCOMPARE(named<hpcapp::BorderedPanel>(w, "asxPanel8")->caption(),
             QStringLiteral("Attenzione! Questo campo accetta solo numeri positivi (cifre e virgola decimale)."));
    QApplication::clipboard()->setText(QStringLiteral("999"));
    QTest::keySequence(box(w, DecBox::Bs), QKeySequence::Paste);
    QCOMPARE(box(w, DecBox::Bs)->text(), QStringLiteral("999"));
    // The HPC values are locked.
    named<QCheckBox>(w, "ckRinforzo")->click();
    QVERIFY(box(w, DecBox::fck)->isReadOnly());
    QTest::keyClicks(box(w, DecBox::fck), "9");
    QCOMPARE(box(w, DecBox::fck)->text(), QStringLiteral("70"));
}

// clang-format off
void FloorWindowTest::sectionAndToppingSwitches_data()
{
    QTest::addColumn<bool>("support");
    QTest::addColumn<bool>("topping");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QStringList>("hpc"); // in the order of kHpcBoxes
    // The values shown with a topping ticked, in the order of kHpcBoxes.
    const QStringList presets{"1,5", "70", "38000", "0,825", "8,5", "39,67", "5,67", "0,712"};
    // Without a topping, every HPC box stays empty.
    QTest::newRow("mid-span") << false << false << "Zona Tesa" << QStringList{"", "", "", "", "", "", "", ""};
    QTest::newRow("mid-span, topping") << false << true << "Zona Tesa" << presets;
    QTest::newRow("support") << true << false << "Zona Compressa" << QStringList{"", "", "", "", "", "", "", ""};
    QTest::newRow("support, topping") << true << true << "Zona Compressa" << presets;
}
// clang-format on

void FloorWindowTest::sectionAndToppingSwitches()
{
    QFETCH(bool, support);
    QFETCH(bool, topping);
    QFETCH(QString, zone);
    QFETCH(QStringList, hpc);
    FloorWindow& w = open(1);
    if (support) named<QRadioButton>(w, "optAppoggi")->click();
    if (topping) named<QCheckBox>(w, "ckRinforzo")->click();
    QCOMPARE(named<QRadioButton>(w, "optAppoggi")->isChecked(), support);
    QCOMPARE(named<QRadioButton>(w, "optCampata")->isChecked(), !support);
    QCOMPARE(named<QLabel>(w, "LABZONA")->text(), zone);
    QCOMPARE(named<hpcapp::Picture>(w, "Image1")->isVisible(), support);
    QCOMPARE(named<hpcapp::Picture>(w, "Image5")->isVisible(), !support);
    QCOMPARE(box(w, IntBox::hR)->isEnabled(), topping);
    QCOMPARE(box(w, IntBox::hR)->text(), QString());
    QStringList shown;
    for (DecBox name : kHpcBoxes) shown << box(w, name)->text();
    QCOMPARE(shown, hpc);
    // Unticking empties the switched boxes but keeps the factor and the stress-block values.
    if (topping) {
        named<QCheckBox>(w, "ckRinforzo")->click();
        QStringList after;
        for (DecBox name : kHpcBoxes) after << box(w, name)->text();
        QCOMPARE(after, (QStringList{"1,5", "", "", "0,825", "", "", "", "0,712"}));
        QVERIFY(!box(w, IntBox::hR)->isEnabled());
    }
    // Back to mid-span: the scheme follows.
    named<QRadioButton>(w, "optCampata")->click();
    QCOMPARE(named<QLabel>(w, "LABZONA")->text(), QStringLiteral("Zona Tesa"));
    QVERIFY(named<hpcapp::Picture>(w, "Image5")->isVisible());
}

// clang-format off
void FloorWindowTest::thinToppingQuestion_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("questionsAfterTwoLeaves");
    // After No, the focus goes back to hR and the next leave asks again. After Yes, the question
    // is not repeated.
    QTest::newRow("No: asked again") << false << 2;
    QTest::newRow("Yes: never again") << true << 1;
}
// clang-format on

void FloorWindowTest::thinToppingQuestion()
{
    QFETCH(bool, answer);
    QFETCH(int, questionsAfterTwoLeaves);
    FloorWindow& w = open(3);
    named<QCheckBox>(w, "ckRinforzo")->click();
    box(w, IntBox::hR)->setText("8");
    // Two answers queued, one for each question that could come up.
    dialogs->answers = {answer, answer};
    leave(box(w, IntBox::b), box(w, IntBox::hs)); // any whole-number box losing the focus
    QCOMPARE(dialogs->count(hpc::MessageKind::Question), 1);
    // Italian in every language.
    QVERIFY(QString::fromStdString(dialogs->messages[0].text).startsWith("Attenzione è consigliato uno spessore"));
    // QTRY because the focus moves only after the answer has been handled.
    if (!answer) QTRY_VERIFY(box(w, IntBox::hR)->hasFocus());
    leave(box(w, IntBox::hs), box(w, IntBox::cover));
    QCOMPARE(dialogs->count(hpc::MessageKind::Question), questionsAfterTwoLeaves);
}

void FloorWindowTest::thickToppingWarnedOnce()
{
    FloorWindow& w = open(2);
    named<QCheckBox>(w, "ckRinforzo")->click();
    // Both 45 and 50 exceed the 40 mm named in the warning, yet only the first leave warns.
    box(w, IntBox::hR)->setText("45");
    leave(box(w, IntBox::hR), box(w, IntBox::b));
    box(w, IntBox::hR)->setText("50");
    leave(box(w, IntBox::hR), box(w, IntBox::b));
    QCOMPARE(dialogs->messages.size(), size_t(1));
    // Unlike the thin-topping question, this warning is in the interface language, here Spanish.
    QVERIFY(QString::fromStdString(dialogs->messages[0].text).startsWith("¡Atención! Con un espesor mayor de 40 mm"));
}

void FloorWindowTest::strengthInformationPanel()
{
    FloorWindow& w = open(2);
    // fcm typed before the panel opens, to show that opening alone does not overwrite it.
    box(w, DecBox::fcm)->setText("30");
    // Label7 index 4 opens the strength panel and turns red while the panel is open.
    QTest::mouseClick(named<hpcapp::ClickableLabel>(w, "Label7", 4), Qt::LeftButton);
    QVERIFY(named<hpcapp::BorderedPanel>(w, "asxPanel18")->isVisible());
    QCOMPARE(named<hpcapp::ClickableLabel>(w, "Label7", 4)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Opening before choosing keeps fcm and FC as typed.
    QCOMPARE(box(w, DecBox::fcm)->text(), QStringLiteral("30"));
    QVERIFY(!named<QRadioButton>(w, "optFC1")->isChecked() && named<QRadioButton>(w, "optFC3")->isChecked());
    QVERIFY(!named<hpcapp::ClickableLabel>(w, "Label7", 8)->isVisible());
    chooseEntry(named<QComboBox>(w, "Combo1"), 4); // C25/30
    // The chosen class shows Rck with two decimals and the comma.
    QCOMPARE(named<hpcapp::ResultField>(w, "txRck(0)")->text(), QStringLiteral("33,00"));
    QVERIFY(named<hpcapp::ClickableLabel>(w, "Label7", 8)->isVisible());
    QCOMPARE(named<QComboBox>(w, "Combo2")->count(), 2); // Spanish grades B400, B500
    chooseEntry(named<QComboBox>(w, "Combo2"), 1);
    QCOMPARE(named<hpcapp::ResultField>(w, "txACC(1)")->text(), QStringLiteral("434,78"));
    // Command2 closes the panel and copies the chosen values into fcm and fym. The label goes back
    // to its closed colour.
    named<QPushButton>(w, "Command2")->click();
    QVERIFY(!named<hpcapp::BorderedPanel>(w, "asxPanel18")->isVisible());
    QCOMPARE(box(w, DecBox::fcm)->text(), QStringLiteral("33,00"));
    QCOMPARE(box(w, DecBox::fym)->text(), QStringLiteral("434,78"));
    QCOMPARE(named<hpcapp::ClickableLabel>(w, "Label7", 4)->palette().color(QPalette::WindowText),
             QColor(43, 109, 166));
}

// clang-format off
void FloorWindowTest::calculateShowsWhatTheBatchCalculatorPrints_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("language");
    QTest::addColumn<char>("separator");
    // Two rows per example project: Italian with comma and English with point.
    for (const auto& entry : fs::directory_iterator(HPC_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".hpcf") continue;
        const QString name = QString::fromStdString(entry.path().filename().string());
        QTest::newRow(qPrintable(name + " it ,")) << name << 1 << ',';
        QTest::newRow(qPrintable(name + " en .")) << name << 3 << '.';
    }
}
// clang-format on

void FloorWindowTest::calculateShowsWhatTheBatchCalculatorPrints()
{
    QFETCH(QString, project);
    QFETCH(int, language);
    QFETCH(char, separator);
    const fs::path file = fs::path(HPC_EXAMPLES_DIR) / project.toStdString();
    FloorWindow& w = open(static_cast<std::int16_t>(language), separator);
    // The queued name answers the open-file dialog.
    dialogs->fileNames.push_back(QString::fromStdString(file.string()));
    named<QAction>(w, "Apri")->trigger();
    named<QPushButton>(w, "pCalcola")->click();

    QTemporaryDir batchDir;
    hpc::cli::BatchOptions options;
    options.json = true;
    options.decimalSeparator = separator;
    options.language = static_cast<std::int16_t>(language);
    // The batch run writes its domain files into its own temporary folder, away from the window's
    // data folder.
    options.domainDir = batchDir.path().toStdString();
    const auto report = nlohmann::json::parse(hpc::cli::runFloorFile(file, options).text);
    const auto& display = report.at("display");
    int compared = 0;
    for (int i = 0; i < hpc::floor::kResultCount; ++i) {
        const char* name = hpc::floor::resultName(ResultId(i));
        if (!display.contains(name)) continue; // topping results without a topping
        QCOMPARE(result(w, ResultId(i))->text(), QString::fromStdString(display.at(name).get<std::string>()));
        QVERIFY2(!result(w, ResultId(i))->text().isEmpty(), name);
        ++compared;
    }
    const bool topping = named<QCheckBox>(w, "ckRinforzo")->isChecked();
    // Without a topping, exactly 9 result names appear in the batch display.
    QCOMPARE(compared, topping ? hpc::floor::kResultCount : 9);
    if (topping)
        for (DecBox name : {DecBox::fFcd, DecBox::fFtd}) // reported under the box's name
            QCOMPARE(box(w, name)->text(), QString::fromStdString(display.at(boxRef(name).name())));
    QVERIFY(dialogs->messages.empty());
    QCOMPARE(report.at("messages").size(), size_t(0));
    // Printing is offered in Italian and neither shown nor enabled in English.
    QCOMPARE(named<QAction>(w, "Stampa")->isEnabled(), language != 3);
    QCOMPARE(named<QAction>(w, "Stampa")->isVisible(), language != 3);
    for (const char* canvas : {"Picture1", "Picture2", "Picture3"}) {
        const auto* c = named<hpcapp::SketchCanvas>(w, canvas);
        // The section and both neutral-axis drawings are shown and hold items.
        QVERIFY(c->isVisible());
        QVERIFY(!c->items().empty());
    }
    QVERIFY(named<QLabel>(w, "Label16")->isVisible() && named<QLabel>(w, "Label38")->isVisible());
}

void FloorWindowTest::missingInputsTurnTheStatusBarYellow()
{
    FloorWindow& w = open(3);
    typeWorkedStrip(w);
    // With Afinf cleared, the check beeps once, reports in yellow and moves focus to that box.
    box(w, IntBox::Afinf)->clear();
    named<QPushButton>(w, "pCalcola")->click();
    QCOMPARE(dialogs->beeps, 1);
    QCOMPARE(named<hpcapp::BorderedPanel>(w, "asxPanel8")->caption(),
             QStringLiteral("Attenzione! E' necessario valorizzare tutti i campi richiesti."));
    QCOMPARE(named<hpcapp::BorderedPanel>(w, "asxPanel8")->backgroundColour(), hpc::colours::yellow);
    QTRY_VERIFY(box(w, IntBox::Afinf)->hasFocus());
    for (hpcapp::ResultField* r : resultFields(w)) QCOMPARE(r->text(), QString());
    // A text that is not a number stops the check too.
    box(w, IntBox::Afinf)->setText("157");
    // A lone comma counts as not a number.
    box(w, DecBox::fcm)->setText(",");
    named<QPushButton>(w, "pCalcola")->click();
    QCOMPARE(named<hpcapp::BorderedPanel>(w, "asxPanel8")->backgroundColour(), hpc::colours::yellow);
    QTRY_VERIFY(box(w, DecBox::fcm)->hasFocus());
}

// A slab width of 0 is not checked at mid-span: the analysis runs, every drawing
// reports its division by zero, and the results stay in their boxes.
// After "Calcola" on the topped mid-span strip, every change of the inputs
// takes the results away until the next "Calcola": the boxes, the neutral-axis
// drawings and the report.
// clang-format off
void FloorWindowTest::resultsGoWithTheirInputs_data()
{
    QTest::addColumn<QString>("change");
    for (const char* change :
         {"untick the topping", "type into hs", "type into fym", "Appoggi", "FC 1.2", "input check failed"})
        QTest::newRow(change) << change;
}
// clang-format on

void FloorWindowTest::resultsGoWithTheirInputs()
{
    QFETCH(QString, change);
    FloorWindow& w = open(1);
    dialogs->fileNames.push_back(QStringLiteral(HPC_EXAMPLES_DIR "/floor-midspan-topping.hpcf"));
    named<QAction>(w, QStringLiteral("Apri"))->trigger();
    named<QPushButton>(w, QStringLiteral("pCalcola"))->click();
    // Preconditions: calculated, printable, and the neutral-axis drawing shown.
    QVERIFY(!result(w, ResultId::momentStrengthened)->text().isEmpty());
    QVERIFY(named<QAction>(w, QStringLiteral("Stampa"))->isEnabled());
    QVERIFY(named<hpcapp::SketchCanvas>(w, "Picture3")->isVisible());

    auto click = [&w](const char* name) { QTest::mouseClick(named<QAbstractButton>(w, name), Qt::LeftButton); };
    if (change == "untick the topping")
        click("ckRinforzo");
    else if (change == "type into hs")
        QTest::keyClicks(box(w, IntBox::hs), "5");
    else if (change == "type into fym")
        QTest::keyClick(box(w, DecBox::fym), Qt::Key_Backspace);
    else if (change == "Appoggi")
        click("optAppoggi");
    else if (change == "FC 1.2")
        click("optFC2");
    else if (change == "input check failed") {
        box(w, IntBox::hs)->setText(QString()); // not typed: only the check sees it
        named<QPushButton>(w, QStringLiteral("pCalcola"))->click();
    }

    // Every result box must be empty after the change, each named on failure.
    for (hpcapp::ResultField* field : resultFields(w))
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    QVERIFY(!named<QAction>(w, QStringLiteral("Stampa"))->isEnabled());
    QVERIFY(!named<hpcapp::SketchCanvas>(w, "Picture2")->isVisible());
    QVERIFY(!named<hpcapp::SketchCanvas>(w, "Picture3")->isVisible());
}

// The right-hand "X*" of a slab as wide as the canvas allows is not cut by the
// canvas edge: no red pixel in the canvas's last columns.
void FloorWindowTest::axisLabelsShowWholeInTheirCanvas()
{
    FloorWindow& w = open(1);
    dialogs->fileNames.push_back(QStringLiteral(HPC_EXAMPLES_DIR "/floor-midspan-topping.hpcf"));
    named<QAction>(w, QStringLiteral("Apri"))->trigger();
    named<QPushButton>(w, QStringLiteral("pCalcola"))->click();
    for (const char* name : {"Picture2", "Picture3"}) {
        const QImage image = named<hpcapp::SketchCanvas>(w, name)->grab().toImage();
        // Counts red pixels in the last column. The threshold is looser than isRed, so antialiased
        // text counts too.
        int redAtTheEdge = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(image.width() - 1, y);
            redAtTheEdge += c.red() > 200 && c.green() < 120 && c.blue() < 120;
        }
        QVERIFY2(redAtTheEdge == 0, name);
    }
}

// A caption longer than the status bar is shortened in the middle, and the
// whole caption is the bar's tooltip.
void FloorWindowTest::longStatusCaptionShowsWholeAsTooltip()
{
    FloorWindow& w = open(1);
    auto* bar = named<hpcapp::BorderedPanel>(w, "asxPanel8");
    const QString caption =
        QStringLiteral("Relazione salvata in /home/utente/Documenti/") + QString(200, QLatin1Char('x'));
    bar->setCaption(caption);
    // The bar is rendered before its tooltip is read.
    bar->grab();
    QCOMPARE(bar->toolTip(), caption);
    bar->setCaption(QStringLiteral("breve"));
    bar->grab();
    // A caption that fits leaves no tooltip.
    QVERIFY(bar->toolTip().isEmpty());
}

void FloorWindowTest::drawingErrorLeavesTheResultsAndOtherDrawings()
{
    FloorWindow& w = open(1);
    typeWorkedStrip(w);
    named<QPushButton>(w, "pCalcola")->click();
    QVERIFY(!result(w, ResultId::momentExisting)->text().isEmpty());
    QVERIFY(dialogs->messages.empty());
    // A slab of no width, which no drawing can scale, is refused before the
    // calculation: no drawing is left half done beside results.
    box(w, DecBox::Bs)->setText("0");
    named<QPushButton>(w, "pCalcola")->click();
    // Refused without a dialog: focus goes to Bs, and the earlier results and neutral-axis drawing
    // are removed.
    QVERIFY(dialogs->messages.empty());
    QTRY_VERIFY(box(w, DecBox::Bs)->hasFocus());
    QVERIFY(result(w, ResultId::momentExisting)->text().isEmpty());
    QVERIFY(!named<hpcapp::SketchCanvas>(w, "Picture2")->isVisible());
    QVERIFY(w.isVisible());
}

// A mid-span project with a zero slab width: the section drawing fails when the
// project is opened, and the input check refuses the slab at "Calcola". The
// window shows the messages hpc-calc lists for the same file, in the same order.
void FloorWindowTest::drawingErrorsAsTheBatchCalculatorReportsThem()
{
    const QString path = dir->filePath("zero-slab.hpcf");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One value per line with CRLF endings, the format the window's Open reads.
        f.write("False\r\n 1 \r\n100\r\n40\r\n20\r\n157\r\n100\r\n25\r\n430\r\n200\r\n0\r\n40\r\n"
                "False\r\nFalse\r\nTrue\r\n");
    }
    FloorWindow& w = open(1);
    dialogs->fileNames.push_back(path);
    named<QAction>(w, "Apri")->trigger();
    named<QPushButton>(w, "pCalcola")->click();
    QStringList shown;
    // Messages in the order the window showed them.
    for (const hpc::Message& m : dialogs->messages) shown << QString::fromStdString(m.text);

    hpc::cli::BatchOptions options;
    options.json = true;
    options.language = 1;
    options.domainDir = dir->path().toStdString();
    const auto report = nlohmann::json::parse(hpc::cli::runFloorFile(path.toStdString(), options).text);
    QStringList listed;
    for (const auto& m : report.at("messages"))
        if (m.at("kind") != "status") listed << QString::fromStdString(m.at("text").get<std::string>());
    QCOMPARE(shown, listed);
    // The division by zero is reported only once, on opening.
    QCOMPARE(shown.count(QStringLiteral("Division by zero")), 1);
}

void FloorWindowTest::canvasClickOnAnEmptyFormReportsTheErrors()
{
    FloorWindow& w = open(1);
    // On the empty form the click attempts the section drawing and reports each failure.
    QTest::mouseClick(named<hpcapp::SketchCanvas>(w, "Picture1"), Qt::LeftButton);
    QVERIFY(dialogs->messages.size() >= 2);
    QCOMPARE(dialogs->messages.front().text, std::string("Type mismatch"));
    QCOMPARE(dialogs->messages.back().text, std::string("Division by zero"));
    QVERIFY(named<hpcapp::SketchCanvas>(w, "Picture1")->items().empty());
    // With inputs, the click redraws the section without calculating.
    dialogs->messages.clear();
    typeWorkedStrip(w);
    QTest::mouseClick(named<hpcapp::SketchCanvas>(w, "Picture1"), Qt::LeftButton);
    QVERIFY(dialogs->messages.empty());
    QVERIFY(!named<hpcapp::SketchCanvas>(w, "Picture1")->items().empty());
    // The click draws but does not calculate, so the results stay empty.
    QCOMPARE(result(w, ResultId::momentExisting)->text(), QString());
}

void FloorWindowTest::saveAndReopen()
{
    FloorWindow& a = open(1);
    named<QRadioButton>(a, "optAppoggi")->click();
    named<QCheckBox>(a, "ckRinforzo")->click();
    typeWorkedStrip(a);
    // A decimal comma must survive the save and the reload.
    box(a, DecBox::fcm)->setText("25,5");
    box(a, IntBox::hR)->setText("40");
    named<QRadioButton>(a, "optFC2")->click();
    named<QPushButton>(a, "pCalcola")->click();
    // Given without extension; the saved file gets .hpcf added.
    const QString base = dir->filePath("solaio1");
    dialogs->fileNames.push_back(base);
    named<QAction>(a, "Salva")->trigger();
    QVERIFY(QFileInfo::exists(base + ".hpcf"));
    QCOMPARE(dialogs->fileRequests.back().title, QStringLiteral("Salva"));
    QVERIFY(dialogs->fileRequests.back().filter.contains("*.hpcf"));
    const QStringList saved = inputTexts(a);

    // Opening a second window destroys a, which is not used after this.
    FloorWindow& b = open(1);
    dialogs->fileNames.push_back(base + ".hpcf");
    named<QAction>(b, "Apri")->trigger();
    QCOMPARE(inputTexts(b), saved);
    QVERIFY(named<QRadioButton>(b, "optAppoggi")->isChecked() && named<QCheckBox>(b, "ckRinforzo")->isChecked() &&
            named<QRadioButton>(b, "optFC2")->isChecked());
    QCOMPARE(named<QLabel>(b, "LABZONA")->text(), QStringLiteral("Zona Compressa"));
    QVERIFY(named<QLabel>(b, "LabNomeFile")->isVisible() && named<QLabel>(b, "Label68")->isVisible());
    // The file name is shown without extension and padded with a space on each side.
    QCOMPARE(named<QLabel>(b, "LabNomeFile")->text(), QStringLiteral(" solaio1 "));
    // Opened, not calculated: the section only, no results, no axes, no report yet.
    for (hpcapp::ResultField* r : resultFields(b))
        if (r != result(b, ResultId::fcd) && r != result(b, ResultId::fyd)) QCOMPARE(r->text(), QString());
    QVERIFY(!named<hpcapp::SketchCanvas>(b, "Picture1")->items().empty());
    QVERIFY(!named<hpcapp::BorderedPanel>(b, "asxPanel13")->isVisible() &&
            !named<hpcapp::BorderedPanel>(b, "asxPanel15")->isVisible());
    QVERIFY(!named<QAction>(b, "Stampa")->isEnabled());
    QVERIFY(dialogs->messages.empty());
}

// clang-format off
void FloorWindowTest::refusedProjectFilesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // "missing": no such file
    // The missing sentinel means no file is written for this row.
    QTest::newRow("missing") << "none.hpcf" << QByteArray("missing");
    // A beam/column project with the .hpc extension.
    QTest::newRow("beam/column project") << "trave.hpc" << QByteArray("False\r\n 0 \r\n300\r\n500\r\n30\r\n");
    QTest::newRow("truncated") << "corto.hpcf" << QByteArray("False\r\n 1 \r\n100\r\n40\r\n");
    QTest::newRow("not a number") << "testo.hpcf"
                                  << QByteArray("False\r\n 0 \r\nabc\r\n40\r\n20\r\n157\r\n100\r\n25\r\n430\r\n200\r\n500\r\n"
                                                "\r\nFalse\r\nFalse\r\nTrue\r\n");
}
// clang-format on

void FloorWindowTest::refusedProjectFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = dir->filePath(name);
    if (bytes != "missing") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    FloorWindow& w = open(1);
    typeWorkedStrip(w);
    named<QPushButton>(w, "pCalcola")->click();
    const QStringList before = inputTexts(w);
    const QString moment = result(w, ResultId::momentExisting)->text();
    dialogs->fileNames.push_back(path);
    named<QAction>(w, "Apri")->trigger();
    // One message naming the refused file; inputs, results and the project caption stay as they
    // were.
    QCOMPARE(dialogs->messages.size(), size_t(1));
    QVERIFY(QString::fromStdString(dialogs->messages[0].text).contains(name));
    QCOMPARE(inputTexts(w), before);
    QCOMPARE(result(w, ResultId::momentExisting)->text(), moment);
    QVERIFY(!named<QLabel>(w, "Label68")->isVisible());
}

void FloorWindowTest::cancelledOpenEmptiesTheLabel()
{
    FloorWindow& w = open(1);
    // No file name is queued, so the save dialog is cancelled.
    named<QAction>(w, "Salva")->trigger(); // cancelled: nothing written
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
    typeWorkedStrip(w);
    named<QPushButton>(w, "pCalcola")->click();
    named<QAction>(w, "Apri")->trigger(); // cancelled: the current inputs are reloaded, the results emptied
    QVERIFY(named<QLabel>(w, "LabNomeFile")->isVisible());
    QCOMPARE(named<QLabel>(w, "LabNomeFile")->text(), QString());
    QCOMPARE(result(w, ResultId::momentExisting)->text(), QString());
    // The typed inputs are kept.
    QCOMPARE(box(w, IntBox::b)->text(), QStringLiteral("100"));
}

// clang-format off
void FloorWindowTest::languageTexts_data()
{
    QTest::addColumn<int>("language");
    // Calculate button, mid-span option, module switch, project caption, hs tooltip, results header,
    // axis caption, zone caption
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("printVisible");
    QTest::addColumn<QStringList>("steelGrades");
    const QStringList italianSteel{"B450C", "FeB 44k", "FeB38k", "FeB32k"};
    const QStringList italian{"Calcola",   "Campata",   "&Passa a Pilastro/Trave", " Progetto:", "Altezza della soletta",
                              "Sezione NON Rinforzata", "Esistente", "Zona Tesa"};
    // With no language chosen, the window uses the Italian texts.
    QTest::newRow("none chosen") << 0 << italian << true << italianSteel;
    QTest::newRow("Italian") << 1 << italian << true << italianSteel;
    QTest::newRow("Spanish") << 2
                             << QStringList{"Cálculo",   "Centro de Vano",  "&Ir a Viga  Pilar", " Proyecto:",
                                            "Canto Ala", "Sección Inicial", "Previa",           "Zona Tracionada"}
                             << true << QStringList{"B400", "B500"};
    // English hides printing and keeps the Italian steel grades.
    QTest::newRow("English") << 3
                             << QStringList{"Calculation", "Mid-Span",             "Go &to Beams and Columns",
                                            "File",        "Slab Heigth",          "Unreinforced Section",
                                            "Existing",    "Tensile Area"}
                             << false << italianSteel;
}
// clang-format on

void FloorWindowTest::languageTexts()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    QFETCH(bool, printVisible);
    QFETCH(QStringList, steelGrades);
    FloorWindow& w = open(static_cast<std::int16_t>(language));
    QCOMPARE(named<QPushButton>(w, "pCalcola")->text(), texts[0]);
    QCOMPARE(named<QRadioButton>(w, "optCampata")->text(), texts[1]);
    QCOMPARE(named<QAction>(w, "PilTra")->text(), texts[2]);
    QCOMPARE(named<QLabel>(w, "Label68")->text(), texts[3]);
    QCOMPARE(box(w, IntBox::hs)->toolTip(), texts[4]);
    QCOMPARE(named<hpcapp::BorderedPanel>(w, "asxPanel11")->caption(), texts[5]);
    QCOMPARE(named<QLabel>(w, "Label16")->text(), texts[6]);
    QCOMPARE(named<QLabel>(w, "LABZONA")->text(), texts[7]);
    QCOMPARE(named<QAction>(w, "Stampa")->isVisible(), printVisible);
    const auto* steel = named<QComboBox>(w, "Combo2");
    QStringList grades;
    for (int i = 0; i < steel->count(); ++i) grades << steel->itemText(i);
    QCOMPARE(grades, steelGrades);
    // The tooltips of the section options stay Italian.
    QCOMPARE(named<QRadioButton>(w, "optCampata")->toolTip(), QStringLiteral("Momento che tende le fibre inferiori"));
    QCOMPARE(named<QRadioButton>(w, "optAppoggi")->toolTip(), QStringLiteral("Momento che tende le fibre superiori"));
}

// clang-format off
void FloorWindowTest::missingDocumentsAndWebSite_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("dataSheet");
    QTest::addColumn<QString>("site");
    QTest::newRow("none chosen") << 0 << "" << "" << "";
    QTest::newRow("Italian") << 1 << "guida.pdf" << "tdsFloor.pdf" << "/it/";
    QTest::newRow("Spanish") << 2 << "guidaENG.pdf" << "tdsFloor-Es.pdf" << "/es/";
    QTest::newRow("English") << 3 << "guidaENG.pdf" << "tdsFloor-Eng.pdf" << "/en/";
}
// clang-format on

void FloorWindowTest::missingDocumentsAndWebSite()
{
    QFETCH(int, language);
    QFETCH(QString, guide);
    QFETCH(QString, dataSheet);
    QFETCH(QString, site);
    FloorWindow& w = open(static_cast<std::int16_t>(language));
    named<QAction>(w, "Guida")->trigger();
    QTest::mouseClick(named<hpcapp::Picture>(w, "Image4"), Qt::LeftButton);
    // Image3 opens the web site of the language.
    QTest::mouseClick(named<hpcapp::Picture>(w, "Image3"), Qt::LeftButton);
    // The documents are not shipped with the tests: each is reported by its name.
    QStringList missing;
    for (const hpc::Message& m : dialogs->messages) missing << QString::fromStdString(m.text);
    // No language: no message and nothing opened.
    if (guide.isEmpty()) {
        QVERIFY(missing.isEmpty());
        QVERIFY(dialogs->opened.empty());
        return;
    }
    // Guide first, then data sheet, in the order of the clicks.
    QCOMPARE(missing.size(), 2);
    QVERIFY(missing[0].contains(guide));
    QVERIFY(missing[1].contains(dataSheet));
    // Only the site is opened, its URL ending in the language's path.
    QCOMPARE(dialogs->opened.size(), size_t(1));
    QVERIFY(dialogs->opened[0].toString().endsWith(site));
    QVERIFY(dialogs->opened[0].host().endsWith("orvane.example"));
}

void FloorWindowTest::pilTraAsksForTheOtherModule()
{
    FloorWindow& w = open(1);
    // No switch is asked for until PilTra is triggered; triggering it also hides the window.
    QVERIFY(!w.switchRequested());
    named<QAction>(w, "PilTra")->trigger();
    QVERIFY(w.switchRequested());
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(FloorWindowTest)
#include "test_floor_window.moc"
