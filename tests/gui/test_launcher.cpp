// Start-up: the remembered language, the launcher's choices and the module
// switch, walked through the real windows.

#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "ScriptedDialogs.h"
#include "app/beamcolumn/BeamColumnWindow.h"
#include "app/floor/FloorWindow.h"
#include "app/shell/IntroWindow.h"
#include "app/shell/NamedWidgets.h"
#include "app/shell/NumericBox.h"
#include "app/shell/StartupSequence.h"
#include "app/shell/Twips.h"
#include "session/Startup.h"

using hpcapp::named;
namespace fs = std::filesystem;
using hpcapp::IntroWindow;
using hpcapp::beamcolumn::BeamColumnWindow;

namespace {
// System language ids handed to the startup sequence. The Italian id comes from the session
// library, so rows that expect Italian follow its definition. The other id is used where the
// system is not Italian.
constexpr int kItalianSystem = hpc::kItalianLanguageId;
constexpr int kEnglishSystem = 2057;

// Casts the window given to a script step to the type the step expects. On a mismatch it logs the
// object name of the window that actually arrived and returns null, so a wrong window order shows
// up in the log before the step uses the pointer.
template <typename W>
W* as(QWidget* w)
{
    auto* typed = qobject_cast<W*>(w);
    // The widget itself may be null, so its name is read only when there is one.
    if (!typed) qWarning() << "unexpected window" << (w ? w->objectName() : QString());
    return typed;
}
} // namespace

// init() gives each test a fresh temporary data directory, scripted dialogs and session. The
// startup tests drive the whole sequence through runStartupSequence; the launcher tests build an
// IntroWindow directly and work its widgets.
class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole run, before init() for the first test.
    void initTestCase() { hpcapp::loadResources(); }
    void init();
    void startLanguage_data();
    void startLanguage();
    void unreadableLanguageFileStopsBeforeAnyWindow();
    void closingTheLauncherEndsTheProgram();
    void beamColumnBoxOpensTheWindow();
    void moduleSwitchReopensTheLastModuleWithEmptyInputs();
    void flagsRewriteTheFileAndTheTexts_data();
    void flagsRewriteTheFileAndTheTexts();
    void keyboardChoosesLanguageAndModule();
    void floorBoxChoosesTheFloorModule();
    void moduleSwitchBothWaysGivesFreshWindows();
    void infoShowsThePanelOfTheLanguage();

private:
    int runStartupSequence(std::vector<std::function<void(QWidget*)>> steps, int systemLanguage = kEnglishSystem);
    // The language file lives in the per-test temporary directory, which is also session.dataDir,
    // so the sequence and these helpers see the same file.
    fs::path languageFile() const { return fs::path(dir->path().toStdString()) / "L.txt"; }
    // Binary mode, so the "\r\n" endings in the test data reach the file unchanged.
    void writeLanguageFile(const std::string& bytes) { std::ofstream(languageFile(), std::ios::binary) << bytes; }
    std::string readLanguageFile() const
    {
        // Reads back the raw bytes; if the file cannot be opened the stream fails and the result
        // is an empty string.
        std::ifstream in(languageFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Held by pointer so init() can replace them before every test, dropping the previous test's
    // directory and dialogs.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    // Reset in init(); its ui points into dialogs, so dialogs must be replaced together with it.
    hpc::Session session;
    // Object names of the windows the script steps received, in order, copied out of the
    // ModalScript after each run.
    QStringList seen;
};

void LauncherTest::init()
{
    // The directory is created first because session.dataDir is taken from its path.
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<ScriptedDialogs>();
    session = hpc::Session{};
    session.dataDir = dir->path().toStdString();
    session.ui = dialogs.get();
}

int LauncherTest::runStartupSequence(std::vector<std::function<void(QWidget*)>> steps, int systemLanguage)
{
    // The script lives for the whole call, and each window the sequence shows is handed to its
    // next step. Its record must be copied out before it goes out of scope.
    ModalScript script(std::move(steps));
    const int status =
        hpcapp::runStartupSequence(session, *dialogs, {session.dataDir, session.dataDir}, systemLanguage);
    seen = script.seen;
    return status;
}

// clang-format off
void LauncherTest::startLanguage_data()
{
    // "missing" is a marker: startLanguage writes no file for that row.
    QTest::addColumn<QByteArray>("contents"); // "missing": no file
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("beamColumnCaption");
    QTest::addColumn<QByteArray>("fileAfter");
    // The captions as centred lines: product name, then the module.
    const QString italian = QStringLiteral("Strativ HPC\nTravi e Pilastri");
    // A stored non-zero choice wins over the system language, and the file is left as it was.
    QTest::newRow("chosen English kept") << QByteArray("3\r\n") << kItalianSystem << 3
                                         << "Strativ HPC\nBeams and Columns" << QByteArray("3\r\n");
    QTest::newRow("chosen Spanish kept") << QByteArray("2\r\n") << kEnglishSystem << 2
                                         << "Strativ HPC\nViga y Pilar" << QByteArray("2\r\n");
    // With 0 on an Italian system the language becomes 1 and is written back, so "0\r\n" becomes
    // "1\r\n".
    QTest::newRow("0 on an Italian system")
        << QByteArray("0\r\n") << kItalianSystem << 1 << italian << QByteArray("1\r\n");
    // Elsewhere the language stays 0, yet the captions are the same Italian text as for language
    // 1.
    QTest::newRow("0 elsewhere: built-in Italian captions")
        << QByteArray("0\r\n") << kEnglishSystem << 0 << italian << QByteArray("0\r\n");
    // Without a file the sequence creates one holding the resolved language.
    QTest::newRow("missing file is created")
        << QByteArray("missing") << kEnglishSystem << 0 << italian << QByteArray("0\r\n");
    QTest::newRow("missing file on an Italian system")
        << QByteArray("missing") << kItalianSystem << 1 << italian << QByteArray("1\r\n");
}
// clang-format on

void LauncherTest::startLanguage()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, system);
    QFETCH(int, language);
    QFETCH(QString, beamColumnCaption);
    QFETCH(QByteArray, fileAfter);
    if (contents != "missing") writeLanguageFile(contents.toStdString());
    QString caption;
    // The single step reads the caption and then closes the launcher; with no module chosen, that
    // ends the run.
    const int status = runStartupSequence({[&](QWidget* w) {
                                              auto* launcher = as<IntroWindow>(w);
                                              caption = launcher->beamColumnBox->text();
                                              QTest::mouseClick(launcher->closeButton, Qt::LeftButton);
                                          }},
                                          system);
    QCOMPARE(status, 0);
    QCOMPARE(session.language, language);
    QCOMPARE(caption, beamColumnCaption);
    QCOMPARE(QByteArray::fromStdString(readLanguageFile()), fileAfter);
    // None of these paths may show a message box.
    QVERIFY(dialogs->messages.empty());
}

void LauncherTest::unreadableLanguageFileStopsBeforeAnyWindow()
{
    // A directory at the file's path makes the read fail even though the path exists.
    fs::create_directory(languageFile()); // exists, cannot be read as a file
    const int status = runStartupSequence({});
    QCOMPARE(status, 1);
    // The failure ends the sequence with status 1 before any window, so no step runs.
    QVERIFY(seen.isEmpty());
    QCOMPARE(dialogs->messages.size(), size_t(1));
    // Only the prefix is checked, not the text after it.
    QVERIFY(QString::fromStdString(dialogs->messages[0].text).startsWith("[Index 1001] Errore n. 75: "));
}

void LauncherTest::closingTheLauncherEndsTheProgram()
{
    writeLanguageFile("1\r\n");
    QCOMPARE(
        runStartupSequence({[](QWidget* w) { QTest::mouseClick(as<IntroWindow>(w)->closeButton, Qt::LeftButton); }}),
        0);
    QCOMPARE(seen, QStringList{"frmIntro"});
}

void LauncherTest::beamColumnBoxOpensTheWindow()
{
    writeLanguageFile("1\r\n");
    // The second step closes the beam-column window; seen then shows that no further window
    // followed.
    runStartupSequence({[](QWidget* w) { QTest::mouseClick(as<IntroWindow>(w)->beamColumnBox, Qt::LeftButton); },
                        [](QWidget* w) { w->close(); }});
    QCOMPARE(seen, (QStringList{"frmIntro", "frmRingrosso"}));
}

void LauncherTest::moduleSwitchReopensTheLastModuleWithEmptyInputs()
{
    writeLanguageFile("1\r\n");
    // A marker value: if the last step never runs, the comparison with an empty string fails.
    QString widthAfterSwitch = QStringLiteral("not reopened");
    runStartupSequence(
        {[](QWidget* w) { QTest::mouseClick(as<IntroWindow>(w)->beamColumnBox, Qt::LeftButton); },
         [](QWidget* w) {
             auto* window = as<BeamColumnWindow>(w);
             // A non-empty width, so an empty one after the switch shows a new window rather than
             // the old one.
             named<hpcapp::NumericBox>(*window, hpc::beamcolumn::IntBox::b)->setText(QStringLiteral("300"));
             // This action leads back to the launcher, as the next step expects.
             named<QAction>(*window, QStringLiteral("Solaio"))->trigger();
         },
         // Closing the launcher without a choice reopens the module chosen last.
         [](QWidget* w) { QTest::mouseClick(as<IntroWindow>(w)->closeButton, Qt::LeftButton); },
         [&](QWidget* w) {
             widthAfterSwitch = named<hpcapp::NumericBox>(*as<BeamColumnWindow>(w), hpc::beamcolumn::IntBox::b)->text();
             w->close();
         }});
    // Launcher, beam-column window, launcher again, then the beam-column window reopened from the
    // last choice.
    QCOMPARE(seen, (QStringList{"frmIntro", "frmRingrosso", "frmIntro", "frmRingrosso"}));
    QCOMPARE(widthAfterSwitch, QString());
}

// clang-format off
void LauncherTest::flagsRewriteTheFileAndTheTexts_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QString>("floorCaption");
    // Only Italian adds the module line "Solai" under the floor caption; Spanish and English show
    // the product line alone.
    QTest::newRow("Italiano") << 1 << QByteArray("1\r\n") << "Strativ HPC Floor\nSolai";
    QTest::newRow("Español") << 2 << QByteArray("2\r\n") << "Strativ HPC Floor";
    QTest::newRow("English") << 3 << QByteArray("3\r\n") << "Strativ HPC Floor";
}
// clang-format on

void LauncherTest::keyboardChoosesLanguageAndModule()
{
    writeLanguageFile("0\r\n");
    hpc::Modulo modulo = hpc::Modulo::None;
    // The launcher reports the chosen module through modulo, which the test checks afterwards.
    IntroWindow launcher(session, modulo, *dialogs);
    launcher.show();
    launcher.activateWindow();
    // Keys go to the focused widget, so the test waits for the window to be exposed before
    // pressing any.
    QVERIFY(QTest::qWaitForWindowExposed(&launcher));
    // Focus starts on the Italian flag so the tab order is checked from a known point.
    launcher.italianFlag->setFocus(Qt::TabFocusReason);
    // Tab walks the flags and the module boxes in order; Space and Enter activate.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), launcher.spanishFlag);
    // Space on a flag picks its language at once; 2 is Spanish here.
    QTest::keyClick(launcher.spanishFlag, Qt::Key_Space);
    QCOMPARE(session.language, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Two tabs from the Spanish flag reach the beam-column box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), launcher.beamColumnBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), launcher.floorBox);
    // Return on the floor box picks Floor and hides the launcher.
    QTest::keyClick(launcher.floorBox, Qt::Key_Return);
    QCOMPARE(modulo, hpc::Modulo::Floor);
    QVERIFY(!launcher.isVisible());
}

void LauncherTest::flagsRewriteTheFileAndTheTexts()
{
    QFETCH(int, flag);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QString, floorCaption);
    writeLanguageFile("0\r\n");
    hpc::Modulo modulo = hpc::Modulo::None;
    IntroWindow launcher(session, modulo, *dialogs);
    launcher.show();
    // Index 0 is unused, so flags[flag] lines up with the language ids 1 to 3.
    hpcapp::Picture* flags[] = {nullptr, launcher.italianFlag, launcher.spanishFlag, launcher.englishFlag};
    QTest::mouseClick(flags[flag], Qt::LeftButton);
    QCOMPARE(session.language, flag);
    QCOMPARE(QByteArray::fromStdString(readLanguageFile()), fileAfter);
    QCOMPARE(launcher.floorCaption->text(), floorCaption);
    // The caption label covers its box exactly, which is how centring is checked.
    QCOMPARE(launcher.floorCaption->geometry(), launcher.floorBox->geometry()); // centred in its box
    // One affiliation panel per language, and only the one at flag - 1 is visible; for example,
    // flag 2 shows affiliations[1].
    for (int i = 0; i < 3; ++i) QCOMPARE(launcher.affiliations[i]->isVisible(), i == flag - 1);
}

void LauncherTest::floorBoxChoosesTheFloorModule()
{
    session.language = 3;
    // Starts at BeamColumn so the comparison proves the click changed it.
    hpc::Modulo modulo = hpc::Modulo::BeamColumn;
    IntroWindow launcher(session, modulo, *dialogs);
    launcher.show();
    // Clicking the caption label that lies over the floor box picks Floor, like the box itself.
    QTest::mouseClick(launcher.floorCaption, Qt::LeftButton);
    QCOMPARE(modulo, hpc::Modulo::Floor);
    QVERIFY(!launcher.isVisible());
    QVERIFY(dialogs->messages.empty());
}

void LauncherTest::infoShowsThePanelOfTheLanguage()
{
    hpc::Modulo modulo = hpc::Modulo::None;
    IntroWindow launcher(session, modulo, *dialogs);
    launcher.show();
    // The panel shown depends on session.language at click time, so the test changes it between
    // clicks; language 0 shows no panel.
    session.language = 0;
    QTest::mouseClick(launcher.infoLink, Qt::LeftButton);
    QVERIFY(!launcher.italianInfo->isVisible() && !launcher.Picture3->isVisible() && !launcher.Picture2->isVisible());
    session.language = 3;
    QTest::mouseClick(launcher.infoLink, Qt::LeftButton);
    QVERIFY(launcher.Picture2->isVisible());
    QTest::mouseClick(launcher.Picture2, Qt::LeftButton); // only the Italian panel hides on a click
    QVERIFY(launcher.Picture2->isVisible());
    // A second click on the link hides the English panel again.
    QTest::mouseClick(launcher.infoLink, Qt::LeftButton);
    QVERIFY(!launcher.Picture2->isVisible());
    session.language = 1;
    QTest::mouseClick(launcher.infoLink, Qt::LeftButton);
    QVERIFY(launcher.italianInfo->isVisible());
    // The Italian panel, unlike Picture2, hides when clicked.
    QTest::mouseClick(launcher.italianInfo, Qt::LeftButton);
    QVERIFY(!launcher.italianInfo->isVisible());
}

void LauncherTest::moduleSwitchBothWaysGivesFreshWindows()
{
    using hpcapp::floor::FloorWindow;
    writeLanguageFile("1\r\n");
    QStringList floorAfterSwitch;
    QString beamWidth = QStringLiteral("not opened");
    runStartupSequence({[](QWidget* w) { QTest::mouseClick(as<IntroWindow>(w)->floorCaption, Qt::LeftButton); },
                        [](QWidget* w) {
                            auto* window = as<FloorWindow>(w);
                            // The appoggi option and the rinforzo box are changed from their
                            // starting state; the last step checks that the reopened window does
                            // not keep them.
                            named<QRadioButton>(*window, "optAppoggi")->click();
                            named<QCheckBox>(*window, "ckRinforzo")->click();
                            named<hpcapp::NumericBox>(*window, hpc::floor::IntBox::b)->setText(QStringLiteral("120"));
                            // This action switches to the launcher, from which the beam-column
                            // window is chosen.
                            named<QAction>(*window, "PilTra")->trigger();
                        },
                        [](QWidget* w) { QTest::mouseClick(as<IntroWindow>(w)->beamColumnBox, Qt::LeftButton); },
                        [&](QWidget* w) {
                            auto* window = as<BeamColumnWindow>(w);
                            // Read before anything is typed, so an empty value shows the beam
                            // window also opens empty.
                            beamWidth = named<hpcapp::NumericBox>(*window, hpc::beamcolumn::IntBox::b)->text();
                            named<QAction>(*window, QStringLiteral("Solaio"))->trigger();
                        },
                        [](QWidget* w) { QTest::mouseClick(as<IntroWindow>(w)->floorBox, Qt::LeftButton); },
                        [&](QWidget* w) {
                            auto* window = as<FloorWindow>(w);
                            floorAfterSwitch
                                << named<hpcapp::NumericBox>(*window, hpc::floor::IntBox::b)->text()
                                << (named<QRadioButton>(*window, "optCampata")->isChecked() ? "mid" : "sup")
                                << (named<QCheckBox>(*window, "ckRinforzo")->isChecked() ? "topped" : "plain");
                            w->close();
                        }});
    // Launcher and module window alternate: floor, beam-column, then floor again.
    QCOMPARE(seen, (QStringList{"frmIntro", "frmSolaio", "frmIntro", "frmRingrosso", "frmIntro", "frmSolaio"}));
    QCOMPARE(beamWidth, QString());
    // Empty width, campata selected and rinforzo unchecked: the starting state, not the values set
    // before the switch.
    QCOMPARE(floorAfterSwitch, (QStringList{"", "mid", "plain"}));
}

QTEST_MAIN(LauncherTest)
#include "test_launcher.moc"
