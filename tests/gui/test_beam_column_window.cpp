// The beam/column window driven through its widgets: switches, thin-jacket
// questions, presets, "Calcola" against the batch calculator, project files and
// the texts of each language.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ScriptedDialogs.h"
#include "app/beamcolumn/BeamColumnWindow.h"
#include "app/beamcolumn/HelpWindow.h"
#include "app/shell/BorderedPanel.h"
#include "app/shell/Documents.h"
#include "app/shell/NamedWidgets.h"
#include "app/shell/NumericBox.h"
#include "app/shell/Pictures.h"
#include "app/shell/SketchCanvas.h"
#include "cli/Batch.h"

using hpcapp::named;
namespace fs = std::filesystem;
using hpc::beamcolumn::DecBox;
using hpc::beamcolumn::IntBox;
using hpc::beamcolumn::ResultId;
using hpcapp::beamcolumn::BeamColumnWindow;

namespace {

// The jacket boxes (thicknesses b1, b2, h1, h2 and the beam's slab depth), and
// the three thicknesses that copy b1 on a symmetric jacket.
constexpr IntBox kJacketBoxes[] = {IntBox::b1, IntBox::b2, IntBox::h1, IntBox::h2, IntBox::slab};
// kJacketBoxes gives the order of the digits in the "editable" strings of
// memberTypeAndJacketSwitches_data: b1, b2, h1, h2, slab. kMirroredBoxes are the three thicknesses
// that take b1's value when the jacket is symmetric.
constexpr IntBox kMirroredBoxes[] = {IntBox::b2, IntBox::h1, IntBox::h2};

// Looks up a numeric box by its IntBox or DecBox name, so one helper serves both kinds of box.
template <typename Name>
hpcapp::NumericBox* box(const QObject& w, Name name)
{
    return named<hpcapp::NumericBox>(w, name);
}

// Fills several whole-number boxes, in the order given, with setText rather than key presses.
void typeWholeNumbers(const QObject& w, std::initializer_list<std::pair<IntBox, const char*>> texts)
{
    for (const auto& [name, text] : texts) box(w, name)->setText(QString::fromUtf8(text));
}

// The texts of the boxes a project file stores.
QStringList storedTexts(const QObject& w)
{
    // Collects twelve whole-number texts and then three decimal texts. saveAndReopen compares
    // these lists before saving and after reopening, so both calls have to use this same order.
    QStringList texts;
    for (IntBox name : {IntBox::b, IntBox::H, IntBox::cover, IntBox::Afinf, IntBox::Afsup, IntBox::stirrupDiameter,
                        IntBox::stirrupSpacing, IntBox::b1, IntBox::b2, IntBox::h1, IntBox::h2, IntBox::slab})
        texts << box(w, name)->text();
    for (DecBox name : {DecBox::fcm, DecBox::fym, DecBox::Nsd}) texts << box(w, name)->text();
    return texts;
}

} // namespace

// Drives one BeamColumnWindow per test through its widgets. init gives each test a new temporary
// folder and a new set of scripted dialogs, open() builds the window on them, and cleanup destroys
// the window.
class BeamColumnWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Loads the resources once, before the first test opens a window.
    void initTestCase() { hpcapp::loadResources(); }
    void init();
    // Destroys the window after each test, before the next init replaces the folder and the
    // dialogs it was built with.
    void cleanup() { window.reset(); }
    void startsAsAnEmptyBeam();
    void memberTypeAndJacketSwitches_data();
    void memberTypeAndJacketSwitches();
    void memberChangeEmptiesAxialLoadAndTopJacket();
    void thinJacketQuestions_data();
    void thinJacketQuestions();
    void symmetricJacketCopiesB1OnLeavingABox();
    void presets_data();
    void presets();
    void calculateShowsWhatTheBatchCalculatorPrints_data();
    void calculateShowsWhatTheBatchCalculatorPrints();
    void missingInputsTurnTheStatusBarYellow();
    void resultsGoWithTheirInputs_data();
    void resultsGoWithTheirInputs();
    void wholeNumberBoxSaysWhatItRefuses_data();
    void wholeNumberBoxSaysWhatItRefuses();
    void canvasClickOnAnEmptyFormReportsTheErrors();
    void saveAndReopen();
    void saveWritesTheProjectsOwnFile_data();
    void saveWritesTheProjectsOwnFile();
    void guideWithoutAPdfProgramSaysWhereItIs();
    void cancelledDialogs();
    void keyboard();
    void notANumberStopsTheCalculation();
    void symmetricProjectReopensAsTyped();
    void languageTexts_data();
    void languageTexts();
    void coverRemovalHelp_data();
    void coverRemovalHelp();
    void guideDataSheetAndWebSite_data();
    void guideDataSheetAndWebSite();

private:
    // Builds a new window for the given language and decimal separator and replaces any window the
    // test already had.
    BeamColumnWindow& open(std::int16_t language, char separator = ',');
    // Moves the focus from one box to another so that the first box gets a real lost-focus event.
    void leave(hpcapp::NumericBox* from, hpcapp::NumericBox* to);

    // Order matters. Members are destroyed in reverse order, so window goes before session and
    // dialogs, which it was built from.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    // Set again to defaults by each open(), so a second window in the same test starts from a
    // clean session.
    hpc::Session session;
    std::unique_ptr<BeamColumnWindow> window;
};

// Fresh folder and fresh scripted dialogs for each test, so saved files, queued answers, recorded
// messages and beeps do not carry over from an earlier test.
void BeamColumnWindowTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<ScriptedDialogs>();
}

BeamColumnWindow& BeamColumnWindowTest::open(std::int16_t language, char separator)
{
    // Resets every session field first, so nothing set by an earlier open() in the same test
    // carries over.
    session = hpc::Session{};
    session.language = language;
    session.decimalSeparator = separator;
    // Files the window writes, such as SdF.txt after a column calculation, go into the test's
    // temporary folder.
    session.dataDir = dir->path().toStdString();
    session.ui = dialogs.get();
    // make_unique runs first, so the new window exists before the assignment deletes the old one.
    // References to the old window must not be used after this line.
    window = std::make_unique<BeamColumnWindow>(hpcapp::ModuleContext{session, *dialogs, session.dataDir});
    window->show();
    window->activateWindow();
    // The result is not checked, so a slow exposure does not fail the test here.
    [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(window.get());
    return *window;
}

void BeamColumnWindowTest::leave(hpcapp::NumericBox* from, hpcapp::NumericBox* to)
{
    // Giving the focus to from first means the next line takes it away with a Tab reason, the way
    // a user leaving the box would.
    from->setFocus(Qt::MouseFocusReason);
    to->setFocus(Qt::TabFocusReason);
    // Waits 20 ms so the lost-focus handler can run before the caller checks its effects.
    QTest::qWait(20); // the lost-focus handler runs once the focus has moved
}

// A window opened in Italian (language 1) has to start as an empty beam: axial load locked, jacket
// panel disabled, jacket boxes empty, view and print unavailable, FC3 chosen.
void BeamColumnWindowTest::startsAsAnEmptyBeam()
{
    BeamColumnWindow& w = open(1);
    QVERIFY(named<QRadioButton>(w, QStringLiteral("optTrave"))->isChecked());
    QVERIFY(!box(w, DecBox::Nsd)->isEnabled());
    // Locked boxes have this pale blue-grey base colour, and editable ones are white (see
    // memberTypeAndJacketSwitches).
    QCOMPARE(box(w, DecBox::Nsd)->palette().color(QPalette::Base), QColor(238, 243, 250));
    QVERIFY(!named<hpcapp::BorderedPanel>(w, QStringLiteral("asxPanel3"))->isEnabled());
    for (IntBox name : kJacketBoxes) QCOMPARE(box(w, name)->text(), QString());
    QVERIFY(!named<QPushButton>(w, QStringLiteral("pVisualizza"))->isEnabled());
    QVERIFY(!named<QAction>(w, QStringLiteral("Stampa"))->isEnabled());
    QVERIFY(named<QRadioButton>(w, QStringLiteral("optFC3"))->isChecked());
    QCOMPARE(named<QLabel>(w, QStringLiteral("labtitolo"))->text(), QStringLiteral("Trave"));
    QVERIFY(named<hpcapp::Picture>(w, QStringLiteral("Image2"))->isVisible() &&
            !named<hpcapp::Picture>(w, QStringLiteral("Image1"))->isVisible());
    // There is no sketch until something has been calculated or opened.
    QVERIFY(!named<hpcapp::SketchCanvas>(w, QStringLiteral("Picture1"))->isVisible());
    // Neither Escape nor Enter in a box closes the window or starts a calculation.
    QTest::keyClick(box(w, IntBox::b), Qt::Key_Return);
    QTest::keyClick(box(w, IntBox::b), Qt::Key_Escape);
    QVERIFY(w.isVisible());
    // Zero beeps shows that Return did not run the input check, which beeps on an empty form (see
    // missingInputsTurnTheStatusBarYellow).
    QCOMPARE(dialogs->beeps, 0);
}

// clang-format off
void BeamColumnWindowTest::memberTypeAndJacketSwitches_data()
{
    // The click names are mapped to radio buttons and checkboxes in the test method.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("editable"); // kJacketBoxes, then the axial load
    // One digit per kJacketBoxes entry, then a space and the axial load box. "0" is locked and "1"
    // is editable.
    QTest::newRow("form load") << QStringList{} << "00000 0";
    // A jacket on a beam: b1, b2, h1 and the slab depth open, h2 stays locked, and the axial load
    // stays locked.
    QTest::newRow("jacket on a beam") << QStringList{"rinforzo"} << "11101 0";
    // On a column h2 opens instead of the slab depth, and the axial load opens too. Clicking
    // column then jacket in the next row gives the same result.
    QTest::newRow("jacket then column") << QStringList{"rinforzo", "pilastro"} << "11110 1";
    QTest::newRow("column then jacket") << QStringList{"pilastro", "rinforzo"} << "11110 1";
    // With a symmetric jacket only b1 stays editable, because b2, h1 and h2 copy it.
    QTest::newRow("symmetric column") << QStringList{"pilastro", "rinforzo", "check2"} << "10000 1";
    // Clicking Check2 twice brings the beam back to its plain jacket pattern.
    QTest::newRow("symmetric off again on a beam") << QStringList{"rinforzo", "check2", "check2"} << "11101 0";
    // A second click on the jacket locks every jacket box again, but the axial load stays open
    // because the member is still a column.
    QTest::newRow("jacket off again") << QStringList{"pilastro", "rinforzo", "rinforzo"} << "00000 1";
}
// clang-format on

void BeamColumnWindowTest::memberTypeAndJacketSwitches()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, editable);
    BeamColumnWindow& w = open(1);
    // A name not listed below is skipped without effect.
    for (const QString& c : clicks) {
        if (c == "pilastro")
            named<QRadioButton>(w, QStringLiteral("optPilastro"))->click();
        else if (c == "trave")
            named<QRadioButton>(w, QStringLiteral("optTrave"))->click();
        else if (c == "rinforzo")
            named<QCheckBox>(w, QStringLiteral("ckRinforzo"))->click();
        else if (c == "check2")
            named<QCheckBox>(w, QStringLiteral("Check2"))->click();
    }
    QString actual;
    // Builds, for example, "11101 0" for a jacket on a beam.
    for (IntBox name : kJacketBoxes) actual += box(w, name)->isEnabled() ? '1' : '0';
    actual += box(w, DecBox::Nsd)->isEnabled() ? " 1" : " 0";
    QCOMPARE(actual, editable);
    // Five is the number of kJacketBoxes entries. Each box's colour has to match its digit: white
    // for editable, blue-grey for locked.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(box(w, kJacketBoxes[i])->palette().color(QPalette::Base),
                 editable[i] == '1' ? QColor(Qt::white) : QColor(238, 243, 250));
    // Ticking the jacket fills six material boxes with preset values written with the session's
    // comma. Without the jacket they are empty.
    const bool jacket = named<QCheckBox>(w, QStringLiteral("ckRinforzo"))->isChecked();
    const std::pair<DecBox, const char*> presets[] = {{DecBox::fck, "70"},       {DecBox::Ec, "38000"},
                                                      {DecBox::density, "2500"}, {DecBox::fFtk, "8,5"},
                                                      {DecBox::lambda, "0,75"},  {DecBox::eta, "0,90"}};
    for (const auto& [name, text] : presets)
        QCOMPARE(box(w, name)->text(), jacket ? QString::fromUtf8(text) : QString());
}

// Changing a jacketed column back into a beam empties the axial load and h2, which a beam does not
// use. b1 keeps its value, and the sketch is hidden.
void BeamColumnWindowTest::memberChangeEmptiesAxialLoadAndTopJacket()
{
    BeamColumnWindow& w = open(1);
    named<QRadioButton>(w, QStringLiteral("optPilastro"))->click();
    named<QCheckBox>(w, QStringLiteral("ckRinforzo"))->click();
    box(w, DecBox::Nsd)->setText("1200");
    box(w, IntBox::h2)->setText("40");
    box(w, IntBox::b1)->setText("40");
    named<QRadioButton>(w, QStringLiteral("optTrave"))->click();
    QCOMPARE(box(w, DecBox::Nsd)->text(), QString());
    QCOMPARE(box(w, IntBox::h2)->text(), QString());
    QCOMPARE(box(w, IntBox::b1)->text(), QStringLiteral("40"));
    QVERIFY(!named<hpcapp::SketchCanvas>(w, QStringLiteral("Picture1"))->isVisible());
}

// clang-format off
void BeamColumnWindowTest::thinJacketQuestions_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("jacketAfter"); // b1, b2, h1
    QTest::addColumn<bool>("focusOnH1"); // false: focus left where the user put it
    // With b1 at 5 and h1 at 3 (both under 10 mm) and b2 at 20, two Nos mean two questions. The
    // thin boxes are emptied, and the focus goes back to h1.
    QTest::newRow("No empties the box and puts the focus back")
        << 1 << QList<bool>{false, false} << 2 << QStringList{"", "20", ""} << true;
    // One Yes accepts the thin jacket. The thin values stay, and the second lost focus asks
    // nothing.
    QTest::newRow("Yes once, then no more questions")
        << 1 << QList<bool>{true} << 1 << QStringList{"5", "20", "3"} << false;
    // Language 0 asks nothing and keeps every value.
    QTest::newRow("no language chosen: no question") << 0 << QList<bool>{} << 0 << QStringList{"5", "20", "3"} << false;
}
// clang-format on

void BeamColumnWindowTest::thinJacketQuestions()
{
    QFETCH(int, language);
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    QFETCH(QStringList, jacketAfter);
    QFETCH(bool, focusOnH1);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(language));
    named<QCheckBox>(w, QStringLiteral("ckRinforzo"))->click();
    // The scripted dialogs answer the questions with these values, in order.
    for (bool a : answers) dialogs->answers.push_back(a);
    // setText puts the values in without key events. The check only runs when leave() below causes
    // a lost focus.
    box(w, IntBox::b1)->setText("5");
    box(w, IntBox::b2)->setText("20");
    box(w, IntBox::h1)->setText("3");
    // The lost focus comes from box b, not from the jacket boxes, so the thin-jacket check has to
    // look at the jacket whichever box was left.
    leave(box(w, IntBox::b), box(w, IntBox::H));
    // QTRY_VERIFY polls because the focus may return to h1 only after the question has been
    // handled.
    if (focusOnH1) QTRY_VERIFY(box(w, IntBox::h1)->hasFocus());
    // The first lost focus has to be cleared first, then this second one checks what happens next.
    leave(box(w, IntBox::H), box(w, IntBox::cover)); // a second lost focus: after a Yes nothing more is asked
    QCOMPARE(dialogs->count(hpc::MessageKind::Question), questions);
    if (questions > 0)
        QCOMPARE(dialogs->messages[0].text, std::string("Attenzione è consigliato uno spessore minimo di Strativ HPC "
                                                        "non inferiore a 10 mm. Continuare con questo spessore?"));
    const IntBox typed[] = {IntBox::b1, IntBox::b2, IntBox::h1};
    for (int i = 0; i < 3; ++i) QCOMPARE(box(w, typed[i])->text(), jacketAfter[i]);
}

// On a symmetric jacketed column, leaving b1 copies its value into b2, h1 and h2.
void BeamColumnWindowTest::symmetricJacketCopiesB1OnLeavingABox()
{
    BeamColumnWindow& w = open(1);
    named<QRadioButton>(w, QStringLiteral("optPilastro"))->click();
    named<QCheckBox>(w, QStringLiteral("ckRinforzo"))->click();
    named<QCheckBox>(w, QStringLiteral("Check2"))->click();
    box(w, IntBox::b1)->setText("40");
    leave(box(w, IntBox::b1), box(w, IntBox::b));
    for (IntBox name : kMirroredBoxes) QCOMPARE(box(w, name)->text(), QStringLiteral("40"));
}

// clang-format off
void BeamColumnWindowTest::presets_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<char>("separator");
    // concreteClass and steelGrade are item indices in Combo1 and Combo2. The Spanish steel list
    // differs from the others (see languageTexts_data), so index 1 there is B500.
    QTest::addColumn<int>("concreteClass");
    QTest::addColumn<int>("steelGrade");
    QTest::addColumn<QString>("fcm");
    QTest::addColumn<QString>("fym");
    // The expected values use the row's decimal separator and always have two decimals, for
    // example "33,00" with a comma and "33.00" with a point.
    QTest::newRow("C25/30 and B450C, comma") << 1 << ',' << 4 << 0 << "33,00"
                                             << "391,30";
    QTest::newRow("C25/30 and B450C, point, English") << 3 << '.' << 4 << 0 << "33.00"
                                                      << "391.30";
    QTest::newRow("C35/45 and B500 in Spanish") << 2 << ',' << 8 << 1 << "43,00"
                                                << "416,67";
    QTest::newRow("C8/10 and FeB32k, point") << 1 << '.' << 0 << 3 << "16.00"
                                             << "273.91";
}
// clang-format on

void BeamColumnWindowTest::presets()
{
    QFETCH(int, language);
    QFETCH(char, separator);
    QFETCH(int, concreteClass);
    QFETCH(int, steelGrade);
    QFETCH(QString, fcm);
    QFETCH(QString, fym);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(language), separator);
    box(w, DecBox::fcm)->setText("30");
    box(w, DecBox::fym)->setText("450");
    // FC2 is chosen here to show that taking presets switches to FC1 at the end.
    named<QRadioButton>(w, QStringLiteral("optFC2"))->click();
    // Opening the panel, or closing it, before choosing keeps fcm, fym and FC as typed.
    QTest::mouseClick(named<hpcapp::ClickableLabel>(w, "Label7", 8), Qt::LeftButton);
    QVERIFY(named<hpcapp::BorderedPanel>(w, QStringLiteral("asxPanel18"))->isVisible());
    named<QPushButton>(w, QStringLiteral("Command2"))->click();
    // Opens the panel again so the choices below are made while it is shown.
    QTest::mouseClick(named<hpcapp::ClickableLabel>(w, "Label7", 8), Qt::LeftButton);
    QCOMPARE(box(w, DecBox::fcm)->text(), QStringLiteral("30"));
    QCOMPARE(box(w, DecBox::fym)->text(), QStringLiteral("450"));
    QVERIFY(named<QRadioButton>(w, QStringLiteral("optFC2"))->isChecked());

    // activated is emitted directly because in Qt only a user's choice emits it. setCurrentIndex
    // would not emit it.
    emit named<QComboBox>(w, QStringLiteral("Combo1"))->activated(concreteClass);
    emit named<QComboBox>(w, QStringLiteral("Combo2"))->activated(steelGrade);
    // The panel's own fields show the derived values before Command2 copies them into the main
    // boxes.
    QCOMPARE(named<hpcapp::ResultField>(w, QStringLiteral("txRck(0)"))->text(), fcm);
    QCOMPARE(named<hpcapp::ResultField>(w, QStringLiteral("txACC(1)"))->text(), fym);
    // Labels 9 and 10 of the Label7 group appear once both a class and a grade have been chosen.
    QVERIFY(named<hpcapp::ClickableLabel>(w, "Label7", 9)->isVisible() &&
            named<hpcapp::ClickableLabel>(w, "Label7", 10)->isVisible());
    // Closing after a choice, unlike closing at 395, copies fcm and fym and selects FC1.
    named<QPushButton>(w, QStringLiteral("Command2"))->click();
    QVERIFY(!named<hpcapp::BorderedPanel>(w, QStringLiteral("asxPanel18"))->isVisible());
    QCOMPARE(box(w, DecBox::fcm)->text(), fcm);
    QCOMPARE(box(w, DecBox::fym)->text(), fym);
    QVERIFY(named<QRadioButton>(w, QStringLiteral("optFC1"))->isChecked());
}

// clang-format off
void BeamColumnWindowTest::calculateShowsWhatTheBatchCalculatorPrints_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("language");
    QTest::addColumn<char>("separator");
    // Five example projects, each in Italian with a comma and in English with a point: ten rows in
    // all.
    for (const char* project :
         {"column-jacket.hpc", "column-jacket-cover-removal.hpc", "worked-column.hpc", "beam-jacket.hpc", "beam.hpc"}) {
        QTest::addRow("%s, Italian, comma", project) << project << 1 << ',';
        QTest::addRow("%s, English, point", project) << project << 3 << '.';
    }
}
// clang-format on

void BeamColumnWindowTest::calculateShowsWhatTheBatchCalculatorPrints()
{
    QFETCH(QString, project);
    QFETCH(int, language);
    QFETCH(char, separator);
    // HPC_EXAMPLES_DIR comes from the build and points at the example projects.
    const fs::path file = fs::path(HPC_EXAMPLES_DIR) / project.toStdString();
    BeamColumnWindow& w = open(static_cast<std::int16_t>(language), separator);
    // This path is the answer the scripted dialogs give to the "Apri" file request.
    dialogs->fileNames.push_back(QString::fromStdString(file.string()));
    named<QAction>(w, QStringLiteral("Apri"))->trigger();
    QElapsedTimer clock;
    clock.start();
    named<QPushButton>(w, QStringLiteral("pCalcola"))->click();
    // The time is only logged. No limit is checked.
    qInfo("Calcola on %s: %lld ms", qPrintable(project), static_cast<long long>(clock.elapsed()));

    // The batch calculator gets its own folder for domains, so it cannot produce the SdF.txt that
    // the window is checked for below.
    QTemporaryDir batchDir;
    hpc::cli::BatchOptions options;
    // JSON output with the same separator and language as the window, so the display strings can
    // be compared exactly.
    options.json = true;
    options.decimalSeparator = separator;
    options.language = static_cast<std::int16_t>(language);
    options.domainDir = batchDir.path().toStdString();
    const auto report = nlohmann::json::parse(hpc::cli::runBeamColumnFile(file, options).text);
    const auto& display = report.at("display");
    // The batch report has one display entry per result field of the window.
    QCOMPARE(display.size(), size_t(hpc::beamcolumn::kResultCount));
    for (int i = 0; i < hpc::beamcolumn::kResultCount; ++i) {
        const char* name = hpc::beamcolumn::resultName(ResultId(i));
        // Each window field is matched to the report entry with the same resultName, so a wrong
        // value shows which result it is.
        QCOMPARE(named<hpcapp::ResultField>(w, hpc::beamcolumn::resultName(ResultId(i)))->text(),
                 QString::fromStdString(display.at(name).get<std::string>()));
    }
    QVERIFY(named<hpcapp::SketchCanvas>(w, QStringLiteral("Picture1"))->isVisible());
    QVERIFY(!named<hpcapp::SketchCanvas>(w, QStringLiteral("Picture1"))->items().empty());
    const bool column = named<QRadioButton>(w, QStringLiteral("optPilastro"))->isChecked();
    // The view button is enabled only after a column is calculated, never a beam.
    QCOMPARE(named<QPushButton>(w, QStringLiteral("pVisualizza"))->isEnabled(), column);
    // Printing is enabled after a calculation in every language except English (3), where
    // languageTexts also finds it hidden.
    QCOMPARE(named<QAction>(w, QStringLiteral("Stampa"))->isEnabled(), language != 3);
    // A column calculation writes SdF.txt into the session's data folder, and a beam calculation
    // does not.
    QCOMPARE(fs::exists(session.dataDir / "SdF.txt"), column);
}

// In English (3), "Calcola" on an empty form beeps once and shows an Italian notice on a yellow
// status bar. The focus goes to b.
void BeamColumnWindowTest::missingInputsTurnTheStatusBarYellow()
{
    BeamColumnWindow& w = open(3);
    named<QPushButton>(w, QStringLiteral("pCalcola"))->click();
    QCOMPARE(dialogs->beeps, 1);
    QCOMPARE(named<hpcapp::BorderedPanel>(w, QStringLiteral("asxPanel8"))->caption(),
             QStringLiteral("Attenzione! E' necessario valorizzare tutti i campi richiesti."));
    QCOMPARE(named<hpcapp::BorderedPanel>(w, QStringLiteral("asxPanel8"))->backgroundColour(), hpc::colours::yellow);
    // QTRY_VERIFY polls because the focus may move to b only after the click has been handled.
    QTRY_VERIFY(box(w, IntBox::b)->hasFocus());
    // Typing into a decimal box drops the notice of the last "Calcola" with its
    // results: the status bar is empty and back to its normal colour.
    QTest::keyClicks(box(w, DecBox::fcm), "25");
    QCOMPARE(box(w, DecBox::fcm)->text(), QStringLiteral("25"));
    QCOMPARE(named<hpcapp::BorderedPanel>(w, QStringLiteral("asxPanel8"))->caption(), QString());
    QCOMPARE(named<hpcapp::BorderedPanel>(w, QStringLiteral("asxPanel8"))->backgroundColour(), hpc::colours::statusBar);
}

// True when any text item of the sketch reads "X" or "X*". resultsGoWithTheirInputs uses it to
// tell whether calculated labels are still drawn.
static bool sketchShowsNeutralAxis(const QObject& w)
{
    const auto& items = named<hpcapp::SketchCanvas>(w, QStringLiteral("Picture1"))->items();
    return std::any_of(items.begin(), items.end(), [](const hpc::SketchItem& item) {
        const auto* text = std::get_if<hpc::SketchText>(&item);
        return text && (text->text == "X" || text->text == "X*");
    });
}

// After "Calcola" on the jacketed column, every change of the inputs takes the
// results away until the next "Calcola": the boxes, the neutral axes of the
// sketch, the domains and the report.
// clang-format off
void BeamColumnWindowTest::resultsGoWithTheirInputs_data()
{
    // Each row is named after the single change it makes to the calculated column.
    QTest::addColumn<QString>("change");
    for (const char* change : {"untick the jacket", "type into b", "type into fcm", "delete from NSd", "beam",
                               "FC 1.2", "cover removal", "symmetric jacket", "input check failed"})
        QTest::newRow(change) << change;
}
// clang-format on

void BeamColumnWindowTest::resultsGoWithTheirInputs()
{
    // Each row opens the jacketed column example, calculates it, and then makes one change. After
    // any change, every result, print, view and the sketch's X labels have to be gone.
    QFETCH(QString, change);
    BeamColumnWindow& w = open(1);
    dialogs->fileNames.push_back(QStringLiteral(HPC_EXAMPLES_DIR "/column-jacket.hpc"));
    named<QAction>(w, QStringLiteral("Apri"))->trigger();
    named<QPushButton>(w, QStringLiteral("pCalcola"))->click();
    // txMRd2 having a value shows that the calculation produced results before the change is made.
    QVERIFY(!named<hpcapp::ResultField>(w, "txMRd2")->text().isEmpty());
    QVERIFY(named<QAction>(w, QStringLiteral("Stampa"))->isEnabled());
    QVERIFY(named<QPushButton>(w, QStringLiteral("pVisualizza"))->isEnabled());
    QVERIFY(sketchShowsNeutralAxis(w));

    // A real mouse click, so each control reacts as it would to the user.
    auto click = [&w](const char* name) { QTest::mouseClick(named<QAbstractButton>(w, name), Qt::LeftButton); };
    if (change == "untick the jacket")
        click("ckRinforzo");
    else if (change == "type into b")
        QTest::keyClicks(box(w, IntBox::b), "5");
    else if (change == "type into fcm")
        QTest::keyClicks(box(w, DecBox::fcm), "5");
    else if (change == "delete from NSd")
        QTest::keyClick(box(w, DecBox::Nsd), Qt::Key_Backspace);
    else if (change == "beam")
        click("optTrave");
    else if (change == "FC 1.2")
        click("optFC2");
    else if (change == "cover removal")
        click("Check1");
    else if (change == "symmetric jacket")
        click("Check2");
    else if (change == "input check failed") {
        box(w, IntBox::H)->setText(QString()); // not typed: only the check sees it
        // The input check fails on the empty H, and that too has to clear the earlier results.
        named<QPushButton>(w, QStringLiteral("pCalcola"))->click();
    }

    // The failure message names the result field that kept its value.
    for (int i = 0; i < hpc::beamcolumn::kResultCount; ++i)
        QVERIFY2(named<hpcapp::ResultField>(w, hpc::beamcolumn::resultName(ResultId(i)))->text().isEmpty(),
                 hpc::beamcolumn::resultName(ResultId(i)));
    QVERIFY(!named<QAction>(w, QStringLiteral("Stampa"))->isEnabled());
    QVERIFY(!named<QPushButton>(w, QStringLiteral("pVisualizza"))->isEnabled());
    QVERIFY(!sketchShowsNeutralAxis(w));
}

// Whatever is typed or pasted into a whole-number box that is not a digit is
// refused, and the status bar says so in the user's language.
// clang-format off
void BeamColumnWindowTest::wholeNumberBoxSaysWhatItRefuses_data()
{
    QTest::addColumn<int>("language");
    // true types into fcm, and false into Afinf, the bar area.
    QTest::addColumn<bool>("decimal"); // into fcm, else into the bar area
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("hint");
    const QString it = QStringLiteral("Attenzione! Questo campo accetta solo numeri interi (senza virgola, punto o lettere).");
    const QString es = QStringLiteral("¡Atención! Este campo solo acepta números enteros (sin coma, punto ni letras).");
    const QString en = QStringLiteral("Attention! This box accepts whole numbers only (no comma, point or letters).");
    // Typed keys are refused one by one, so the digits stay and only the point is dropped:
    // "226.19" becomes "22619".
    QTest::newRow("Italian, 226.19 typed") << 1 << false << false << "226.19" << "22619" << it;
    // The comma is refused too, even though it is the decimal separator: "308,0" becomes "3080".
    QTest::newRow("Spanish, 308,0 typed") << 2 << false << false << "308,0" << "3080" << es;
    // A paste that holds any refused character is dropped as a whole, so the box stays empty.
    QTest::newRow("English, 226.19 pasted") << 3 << false << true << "226.19" << "" << en;
    QTest::newRow("Italian, 12a.b,5- pasted") << 1 << false << true << "12a.b,5-" << "" << it;
    // Only digits are pasted, so the text is kept and the status bar stays empty.
    QTest::newRow("Italian, 226 pasted") << 1 << false << true << "226" << "226" << "";
    // The decimal box refuses a pasted exponent as a whole and shows its own notice about positive
    // numbers.
    QTest::newRow("Italian, fcm 2e5 pasted")
        << 1 << true << true << "2e5" << ""
        << "Attenzione! Questo campo accetta solo numeri positivi (cifre e virgola decimale).";
    // A typed minus sign is dropped, and the digits after it are kept.
    QTest::newRow("Spanish, fcm -25 typed") << 2 << true << false << "-25" << "25"
                                            << "¡Atención! Este campo solo acepta números positivos (cifras y coma decimal).";
}
// clang-format on

void BeamColumnWindowTest::wholeNumberBoxSaysWhatItRefuses()
{
    QFETCH(int, language);
    QFETCH(bool, decimal);
    QFETCH(bool, paste);
    QFETCH(QString, incoming);
    QFETCH(QString, expected);
    QFETCH(QString, hint);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(language));
    hpcapp::NumericBox* area = decimal ? box(w, DecBox::fcm) : box(w, IntBox::Afinf);
    area->setFocus();
    if (paste) {
        QApplication::clipboard()->setText(incoming);
        // The paste goes through the key sequence, so the box's own paste handling runs and not
        // only setText.
        QTest::keySequence(area, QKeySequence::Paste);
    } else {
        QTest::keyClicks(area, incoming);
    }
    QCOMPARE(area->text(), expected);
    const auto* status = named<hpcapp::BorderedPanel>(w, QStringLiteral("asxPanel8"));
    QCOMPARE(status->caption(), hint);
    // The yellow colour is only checked when a notice is expected.
    if (!hint.isEmpty()) QCOMPARE(status->backgroundColour(), hpc::colours::yellow);
}

// Clicking the sketch of an empty Italian form reports "Division by zero" as the last message. The
// canvas is shown but stays empty.
void BeamColumnWindowTest::canvasClickOnAnEmptyFormReportsTheErrors()
{
    BeamColumnWindow& w = open(1);
    QTest::mouseClick(named<hpcapp::SketchCanvas>(w, QStringLiteral("Picture1")), Qt::LeftButton);
    QVERIFY(!dialogs->messages.empty());
    QCOMPARE(dialogs->messages.back().text, std::string("Division by zero"));
    QVERIFY(named<hpcapp::SketchCanvas>(w, QStringLiteral("Picture1"))->isVisible());
    QVERIFY(named<hpcapp::SketchCanvas>(w, QStringLiteral("Picture1"))->items().empty());
}

void BeamColumnWindowTest::saveAndReopen()
{
    BeamColumnWindow& a = open(1);
    named<QRadioButton>(a, QStringLiteral("optPilastro"))->click();
    named<QCheckBox>(a, QStringLiteral("ckRinforzo"))->click();
    typeWholeNumbers(a, {{IntBox::b, "300"},
                         {IntBox::H, "500"},
                         {IntBox::cover, "30"},
                         {IntBox::Afinf, "603"},
                         {IntBox::Afsup, "402"},
                         {IntBox::stirrupDiameter, "8"},
                         {IntBox::stirrupSpacing, "200"},
                         {IntBox::b1, "40"},
                         {IntBox::b2, "30"},
                         {IntBox::h1, "40"},
                         {IntBox::h2, "20"}});
    box(a, DecBox::fcm)->setText("25,5");
    box(a, DecBox::fym)->setText("430");
    box(a, DecBox::Nsd)->setText("1200,5");
    named<QRadioButton>(a, QStringLiteral("optFC2"))->click();
    named<QCheckBox>(a, QStringLiteral("Check1"))->click();
    // The name is given without an extension. The file has to appear with ".hpc" added.
    const QString base = dir->filePath("trave1");
    dialogs->fileNames.push_back(base);
    named<QAction>(a, QStringLiteral("Salva"))->trigger();
    QVERIFY(QFileInfo::exists(base + ".hpc"));
    QCOMPARE(dialogs->fileRequests.back().title, QStringLiteral("Salva"));
    // Read from window a before open() below replaces it. a must not be used after that.
    const QStringList saved = storedTexts(a);

    BeamColumnWindow& b = open(1);
    dialogs->fileNames.push_back(base + ".hpc");
    named<QAction>(b, QStringLiteral("Apri"))->trigger();
    QCOMPARE(storedTexts(b), saved);
    QVERIFY(named<QRadioButton>(b, QStringLiteral("optPilastro"))->isChecked() &&
            named<QCheckBox>(b, QStringLiteral("ckRinforzo"))->isChecked() &&
            named<QRadioButton>(b, QStringLiteral("optFC2"))->isChecked());
    QVERIFY(named<QCheckBox>(b, QStringLiteral("Check1"))->isChecked() &&
            !named<QCheckBox>(b, QStringLiteral("Check2"))->isChecked());
    QVERIFY(named<QLabel>(b, QStringLiteral("LabNomeFile"))->isVisible() &&
            named<QLabel>(b, QStringLiteral("Label68"))->isVisible());
    // The label shows the file name without its extension, with a space on each side.
    QCOMPARE(named<QLabel>(b, QStringLiteral("LabNomeFile"))->text(), QStringLiteral(" trave1 "));
    QVERIFY(named<hpcapp::SketchCanvas>(b, QStringLiteral("Picture1"))->isVisible());
    // Opening a file shows the sketch but gives no results, so the view button stays disabled.
    QVERIFY(!named<QPushButton>(b, QStringLiteral("pVisualizza"))->isEnabled());
}

// "Salva" on a project that has a file writes it again without a dialog; a new
// project gets the dialog with a name proposed; Ctrl+Shift+S always asks. The
// dialogs are titled in the interface language.
// clang-format off
void BeamColumnWindowTest::saveWritesTheProjectsOwnFile_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("openTitle");
    QTest::addColumn<QString>("saveTitle");
    QTest::addColumn<QString>("newName");
    QTest::newRow("Italian") << 1 << "Apri" << "Salva" << "Progetto.hpc";
    QTest::newRow("Spanish") << 2 << "Abrir" << "Guardar" << "Proyecto.hpc";
    QTest::newRow("English") << 3 << "Open" << "Save" << "Project.hpc";
}
// clang-format on

void BeamColumnWindowTest::saveWritesTheProjectsOwnFile()
{
    QFETCH(int, language);
    QFETCH(QString, openTitle);
    QFETCH(QString, saveTitle);
    QFETCH(QString, newName);
    // The example is copied so that saving writes over a copy in the temporary folder, never over
    // the example itself.
    const QString project = dir->filePath(QStringLiteral("column.hpc"));
    QVERIFY(QFile::copy(QStringLiteral(HPC_EXAMPLES_DIR "/column-jacket.hpc"), project));
    // Makes the copy writable by its owner, so writing back over it can succeed whatever
    // permissions the example file has.
    QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner);

    // A new project: the dialog, with a name proposed.
    BeamColumnWindow& fresh = open(static_cast<std::int16_t>(language));
    named<QAction>(fresh, QStringLiteral("Salva"))->trigger();
    // The scripted dialogs are new for each test, so exactly one request means the new project got
    // a save dialog.
    QCOMPARE(dialogs->fileRequests.size(), std::size_t(1));
    QCOMPARE(dialogs->fileRequests.back().title, saveTitle);
    // The proposed name is in the interface language, for example "Proyecto.hpc" in Spanish.
    QCOMPARE(dialogs->fileRequests.back().suggestedName, newName);

    // An opened project: written back where it came from, no dialog.
    BeamColumnWindow& w = open(static_cast<std::int16_t>(language));
    dialogs->fileNames.push_back(project);
    named<QAction>(w, QStringLiteral("Apri"))->trigger();
    QCOMPARE(dialogs->fileRequests.back().title, openTitle);
    // The request count after "Apri". Saving with Ctrl+S must not add to it.
    const std::size_t requests = dialogs->fileRequests.size();
    box(w, IntBox::b)->setText(QStringLiteral("320"));
    QTest::keySequence(&w, QKeySequence::Save);
    QCOMPARE(dialogs->fileRequests.size(), requests);
    QFile written(project);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Line endings are normalised, and the third line (index 2) of the written file has to hold
    // the new width of b, "320".
    QCOMPARE(QString::fromLatin1(written.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n')).value(2),
             QStringLiteral("320"));

    // Save as: the dialog again, proposing the project's file.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(dialogs->fileRequests.size(), requests + 1);
    QCOMPARE(dialogs->fileRequests.back().suggestedName, project);
}

// With no program for PDF files the guide cannot open: the user learns where it is.
void BeamColumnWindowTest::guideWithoutAPdfProgramSaysWhereItIs()
{
    // The program folder holds an empty guida.pdf, and desktopOpens = false makes the scripted
    // attempt to open it fail.
    QTemporaryDir program;
    QFile guide(program.filePath(QStringLiteral("guida.pdf")));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.close();
    hpcapp::setProgramFolder(program.path());
    dialogs->desktopOpens = false;
    BeamColumnWindow& w = open(1);
    QTest::keyClick(&w, Qt::Key_F1);
    // The program folder is reset before the checks, so a failing comparison does not leave it set
    // for later tests.
    hpcapp::setProgramFolder({});
    // One attempt to open the guide was made, and then one message gives the guide's full path
    // with native separators.
    QCOMPARE(dialogs->opened.size(), std::size_t(1));
    QCOMPARE(dialogs->messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(dialogs->messages[0].text),
             QStringLiteral("Nessun programma disponibile per aprire il documento. Il documento si trova in:\n%1")
                 .arg(QDir::toNativeSeparators(QFileInfo(guide).canonicalFilePath())));
}

void BeamColumnWindowTest::cancelledDialogs()
{
    BeamColumnWindow& w = open(1);
    // No file name is queued, so the save dialog is cancelled and the temporary folder stays
    // empty.
    named<QAction>(w, QStringLiteral("Salva"))->trigger(); // cancelled: nothing written
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
    named<QAction>(w, QStringLiteral("Apri"))
        ->trigger(); // cancelled: the label shows an empty name, results are emptied
    QVERIFY(named<QLabel>(w, QStringLiteral("LabNomeFile"))->isVisible());
    QCOMPARE(named<QLabel>(w, QStringLiteral("LabNomeFile"))->text(), QString());
    QVERIFY(!named<QPushButton>(w, QStringLiteral("pVisualizza"))->isEnabled());

    // After a calculation, a cancelled "Apri" leaves no result of it on display.
    dialogs->fileNames.push_back(QStringLiteral(HPC_EXAMPLES_DIR "/column-jacket.hpc"));
    named<QAction>(w, QStringLiteral("Apri"))->trigger();
    named<QPushButton>(w, QStringLiteral("pCalcola"))->click();
    // StaffeEq(11) is one of the labels the calculation shows.
    QVERIFY(named<hpcapp::ClickableLabel>(w, QStringLiteral("StaffeEq(11)"))->isVisible());
    // This "Apri" is cancelled again, because the only queued name was used at 734.
    named<QAction>(w, QStringLiteral("Apri"))->trigger();
    for (int i = 0; i < hpc::beamcolumn::kResultCount; ++i)
        QCOMPARE(named<hpcapp::ResultField>(w, hpc::beamcolumn::resultName(ResultId(i)))->text(), QString());
    QVERIFY(!named<hpcapp::ClickableLabel>(w, QStringLiteral("StaffeEq(11)"))->isVisible());
}

void BeamColumnWindowTest::keyboard()
{
    BeamColumnWindow& w = open(1);
    auto* beamButton = named<QRadioButton>(w, QStringLiteral("optTrave"));
    auto* columnButton = named<QRadioButton>(w, QStringLiteral("optPilastro"));
    // Tab enters each option group at its selected button only.
    QCOMPARE(beamButton->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(columnButton->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(named<QRadioButton>(w, QStringLiteral("optFC3"))->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(named<QRadioButton>(w, QStringLiteral("optFC1"))->focusPolicy(), Qt::ClickFocus);
    // Space on the selected member type changes nothing; an arrow moves within the group.
    beamButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(beamButton, Qt::Key_Space);
    QVERIFY(beamButton->isChecked());
    // The Right arrow checks the column button, which opens the axial load and moves the Tab stop
    // to it.
    QTest::keyClick(beamButton, Qt::Key_Right);
    QVERIFY(columnButton->isChecked());
    QVERIFY(box(w, DecBox::Nsd)->isEnabled()); // the column's axial load
    QCOMPARE(columnButton->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(beamButton->focusPolicy(), Qt::ClickFocus);
    // Enter on a focused button presses it; in a box it does nothing.
    auto* calculateButton = named<QPushButton>(w, QStringLiteral("pCalcola"));
    // Return in a box must not start a calculation: still no beep.
    QTest::keyClick(box(w, IntBox::b), Qt::Key_Return);
    QCOMPARE(dialogs->beeps, 0);
    calculateButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(calculateButton, Qt::Key_Return);
    // Return on the focused "Calcola" presses it. The single beep comes from the input check on
    // the empty form.
    QCOMPARE(dialogs->beeps, 1); // the input check ran: nothing typed
}

void BeamColumnWindowTest::notANumberStopsTheCalculation()
{
    BeamColumnWindow& w = open(3);
    dialogs->fileNames.push_back(QStringLiteral(HPC_EXAMPLES_DIR "/beam.hpc"));
    named<QAction>(w, QStringLiteral("Apri"))->trigger();
    // Several separators make fcm unreadable as a number. "Calcola" has to stop with an English
    // notice and put the focus on fcm, without a message box and without results.
    box(w, DecBox::fcm)->setText(QStringLiteral("2,5,5,1"));
    named<QPushButton>(w, QStringLiteral("pCalcola"))->click();
    QCOMPARE(named<hpcapp::BorderedPanel>(w, QStringLiteral("asxPanel8"))->caption(),
             QStringLiteral("Attention! The selected field does not hold a valid number."));
    QVERIFY(box(w, DecBox::fcm)->hasFocus());
    QVERIFY(dialogs->messages.empty());
    QCOMPARE(named<hpcapp::ResultField>(w, QStringLiteral("txMRd"))->text(), QString());
}

// Saves a symmetric jacketed column in which only b1 was typed. The file is then opened over the
// same window, still set to symmetric, and then in a new window. Both times b2, h1 and h2 have to
// show 40, stay locked, and open without any message.
void BeamColumnWindowTest::symmetricProjectReopensAsTyped()
{
    BeamColumnWindow& w = open(1);
    named<QRadioButton>(w, QStringLiteral("optPilastro"))->click();
    named<QCheckBox>(w, QStringLiteral("ckRinforzo"))->click();
    named<QCheckBox>(w, QStringLiteral("Check2"))->click();
    typeWholeNumbers(w, {{IntBox::b, "300"},
                         {IntBox::H, "500"},
                         {IntBox::cover, "40"},
                         {IntBox::Afinf, "804"},
                         {IntBox::Afsup, "804"},
                         {IntBox::stirrupDiameter, "8"},
                         {IntBox::stirrupSpacing, "200"},
                         {IntBox::b1, "40"}});
    box(w, DecBox::fcm)->setText(QStringLiteral("25"));
    box(w, DecBox::fym)->setText(QStringLiteral("430"));
    box(w, DecBox::Nsd)->setText(QStringLiteral("1200"));
    const QString file = dir->filePath(QStringLiteral("sym.hpc"));
    dialogs->fileNames.push_back(file);
    named<QAction>(w, QStringLiteral("Salva"))->trigger();
    // On the first pass the file opens over the window that saved it. On the second pass it opens
    // in a new window.
    for (bool reopenedOverTicked : {true, false}) {
        if (!reopenedOverTicked) open(1);
        // Taken from window on each pass, because open(1) has replaced the window that w refers
        // to.
        BeamColumnWindow& v = *window;
        dialogs->fileNames.push_back(file);
        named<QAction>(v, QStringLiteral("Apri"))->trigger();
        QVERIFY(dialogs->messages.empty());
        for (IntBox name : kMirroredBoxes) {
            QCOMPARE(box(v, name)->text(), QStringLiteral("40"));
            QVERIFY(!box(v, name)->isEnabled());
        }
    }
}

// clang-format off
void BeamColumnWindowTest::languageTexts_data()
{
    QTest::addColumn<int>("language");
    // Language 0 shows Italian texts except for an empty picture title. Only English hides
    // printing and uses "File" as the project caption.
    QTest::addColumn<QStringList>("texts"); // calculateButton, beamOption, pictureTitle, projectCaption, stirrup-spacing tooltip, panel
    QTest::addColumn<bool>("printVisible");
    QTest::addColumn<QStringList>("steelGrades");
    // The Italian steel grades are also used for language 0 and for English. Only Spanish has its
    // own list.
    const QStringList italianSteel{"B450C", "FeB 44k", "FeB38k", "FeB32k"};
    QTest::newRow("none chosen")
        << 0 << QStringList{"Calcola", "Trave", "", " Progetto:", "Passo delle staffe", "Sezione NON Rinforzata"}
        << true << italianSteel;
    QTest::newRow("Italian")
        << 1 << QStringList{"Calcola", "Trave", "Trave", " Progetto:", "Passo delle staffe", "Sezione NON Rinforzata"}
        << true << italianSteel;
    QTest::newRow("Spanish") << 2 << QStringList{"Cálculo",        "Viga", "Viga", " Proyecto:", "Separación entre estribos",
                                                 "Sección Inicial"}
                             << true << QStringList{"B400", "B500"};
    QTest::newRow("English") << 3 << QStringList{"Calculation",         "Beam", "Beam", "File", "Sapcing of Stirrups",
                                                 "Unreinforced Section"}
                             << false << italianSteel;
}
// clang-format on

void BeamColumnWindowTest::languageTexts()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    QFETCH(bool, printVisible);
    QFETCH(QStringList, steelGrades);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(language));
    QCOMPARE(named<QPushButton>(w, QStringLiteral("pCalcola"))->text(), texts[0]);
    QCOMPARE(named<QRadioButton>(w, QStringLiteral("optTrave"))->text(), texts[1]);
    // Each entry of the menu bar answers to an Alt+letter of its own.
    QStringList menu;
    // The menu texts carry their Alt letters after "&", and each language's list is checked in
    // full.
    for (const QAction* entry : w.findChild<QMenuBar*>()->actions()) menu << entry->text();
    const QStringList expectedMenu =
        language == 2
            ? QStringList{"&Abrir", "&Guardar", "&Ir a forjados", "G&uìa", "I&mprimir", "A&cciones de cálculo"}
        : language == 3 ? QStringList{"&Open", "&Save", "&Go to Floor", "G&uide", "&Print", "&Design actions"}
                        : QStringList{"&Apri", "&Salva", "&Passa a Solaio", "&Guida", "S&tampa", "A&zioni di progetto"};
    QCOMPARE(menu, expectedMenu);
    // The print shortcut is Ctrl+P whatever the language.
    QCOMPARE(named<QAction>(w, QStringLiteral("Stampa"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(named<QLabel>(w, QStringLiteral("labtitolo"))->text(), texts[2]);
    QCOMPARE(named<QLabel>(w, QStringLiteral("Label68"))->text(), texts[3]);
    QCOMPARE(box(w, IntBox::stirrupSpacing)->toolTip(), texts[4]);
    QCOMPARE(w.findChild<hpcapp::BorderedPanel*>("asxPanel11")->caption(), texts[5]);
    QCOMPARE(named<QAction>(w, QStringLiteral("Stampa"))->isVisible(), printVisible);
    QStringList grades;
    for (int i = 0; i < named<QComboBox>(w, QStringLiteral("Combo2"))->count(); ++i)
        grades << named<QComboBox>(w, QStringLiteral("Combo2"))->itemText(i);
    QCOMPARE(grades, steelGrades);
    // Tooltips without a translation stay Italian.
    QCOMPARE(named<hpcapp::ClickableLabel>(w, "Label7", 8)->toolTip(), QStringLiteral("Clicca per Info"));
}

// clang-format off
void BeamColumnWindowTest::coverRemovalHelp_data()
{
    // textStart is the expected start of the help text, and empty means no text. picture is the
    // only picture expected to be shown.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("textStart");
    QTest::addColumn<QString>("picture");
    // With no language chosen, the help has no text but still shows the Italian picture.
    QTest::newRow("none chosen: design state") << 0 << ""
                                               << "ImagITA";
    QTest::newRow("Italian") << 1 << "Selezionando l'opzione 'Rimozione del Copriferro'"
                             << "ImagITA";
    // Spanish shows only its picture, without text.
    QTest::newRow("Spanish: picture only") << 2 << ""
                                           << "ImagESP";
    QTest::newRow("English") << 3 << "Selecting the option 'Cover Removing'"
                             << "ImagENG";
}
// clang-format on

void BeamColumnWindowTest::coverRemovalHelp()
{
    QFETCH(int, language);
    QFETCH(QString, textStart);
    QFETCH(QString, picture);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(language));
    QString text, shown;
    // When the help window opens, this step checks its type, reads its text, collects the names of
    // the visible pictures and closes it.
    ModalScript script({[&](QWidget* help) {
        QVERIFY(qobject_cast<hpcapp::beamcolumn::HelpWindow*>(help));
        text = named<QLabel>(*help, QStringLiteral("Label1"))->text();
        for (const char* name : {"ImagITA", "ImagESP", "ImagENG"})
            if (named<hpcapp::Picture>(*help, QString::fromUtf8(name))->isVisible()) shown += QString::fromUtf8(name);
        help->close();
    }});
    QTest::mouseClick(named<hpcapp::ClickableLabel>(w, QStringLiteral("Label44")),
                      Qt::LeftButton); // inside the locked jacket panel: no reaction
    // While the jacket is off its panel is locked, so the click opens no window.
    QVERIFY(script.seen.isEmpty());
    named<QCheckBox>(w, QStringLiteral("ckRinforzo"))->click();
    QTest::mouseClick(named<hpcapp::ClickableLabel>(w, QStringLiteral("Label44")),
                      Qt::LeftButton); // modal: returns once the script closed it
    // The script has recorded the help window's object name.
    QCOMPARE(script.seen, QStringList(QStringLiteral("frmHelp")));
    QVERIFY(textStart.isEmpty() ? text.isEmpty() : text.startsWith(textStart));
    QCOMPARE(shown, picture);
}

// clang-format off
void BeamColumnWindowTest::guideDataSheetAndWebSite_data()
{
    // An empty programFolder stands for an empty temporary folder, with no documents in it.
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("dataSheet");
    QTest::addColumn<QString>("site");
    const QString built = QStringLiteral(HPC_PROGRAM_DIR);
    // With no language chosen nothing is opened and no message is shown.
    QTest::newRow("built, none chosen") << built << 0 << "" << "" << "";
    // Italian gets guida.pdf and tds.pdf. Spanish and English share guidaENG.pdf but have data
    // sheets of their own.
    QTest::newRow("built, Italian") << built << 1 << "guida.pdf" << "tds.pdf" << "https://www.orvane.example/it/";
    QTest::newRow("built, Spanish") << built << 2 << "guidaENG.pdf" << "tds-Es.pdf" << "https://www.orvane.example/es/";
    QTest::newRow("built, English") << built << 3 << "guidaENG.pdf" << "tds-Eng.pdf" << "https://www.orvane.example/en/";
    // A program folder without its documents: each request is answered with a
    // message naming the missing file, never silently dropped.
    QTest::newRow("missing, Italian") << QString() << 1 << "guida.pdf" << "tds.pdf" << "https://www.orvane.example/it/";
}
// clang-format on

void BeamColumnWindowTest::guideDataSheetAndWebSite()
{
    QFETCH(QString, programFolder);
    QFETCH(int, language);
    QFETCH(QString, guide);
    QFETCH(QString, dataSheet);
    QFETCH(QString, site);
    QTemporaryDir empty;
    // HPC_PROGRAM_DIR is the built program folder with the documents. Otherwise an empty folder is
    // used.
    hpcapp::setProgramFolder(programFolder.isEmpty() ? empty.path() : programFolder);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(language));
    // Guide, data sheet and web site are requested in this order, and the opened list is checked
    // in the same order.
    named<QAction>(w, QStringLiteral("Guida"))->trigger();
    QTest::mouseClick(named<hpcapp::Picture>(w, QStringLiteral("Image4")), Qt::LeftButton);
    QTest::mouseClick(named<hpcapp::Picture>(w, QStringLiteral("Image3")), Qt::LeftButton);
    // Reset before the checks, so a failing check does not leave the program folder set.
    hpcapp::setProgramFolder({});
    QStringList missing;
    for (const auto& m : dialogs->messages) missing << QString::fromStdString(m.text);
    if (guide.isEmpty()) {
        QVERIFY(missing.isEmpty());
        QVERIFY(dialogs->opened.empty());
        return;
    }
    // Two messages name the missing guide and data sheet, but the web site still opens.
    if (programFolder.isEmpty()) {
        QCOMPARE(missing.size(), 2);
        QVERIFY(missing[0].contains(guide));
        QVERIFY(missing[1].contains(dataSheet));
        QCOMPARE(dialogs->opened, std::vector<QUrl>{QUrl(site)});
        return;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    QCOMPARE(dialogs->opened.size(), size_t(3));
    for (int i = 0; i < 2; ++i) {
        const QFileInfo opened(dialogs->opened[i].toLocalFile());
        QCOMPARE(opened.fileName(), i == 0 ? guide : dataSheet);
        // Each document has to come from the program folder itself, compared as canonical paths.
        QCOMPARE(opened.absolutePath(), QFileInfo(programFolder).canonicalFilePath());
        // Each document has to be a real file that is not empty.
        QVERIFY(opened.isFile() && opened.size() > 0);
    }
    QCOMPARE(dialogs->opened[2], QUrl(site));
}

QTEST_MAIN(BeamColumnWindowTest)
#include "test_beam_column_window.moc"
