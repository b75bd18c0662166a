// Inputs that were not saved are never lost without asking: closing the window,
// switching module and opening another project ask "save the changes?" when the
// inputs changed since the last open, save or fresh start, and nothing when they
// did not. Also the command-line start that opens a project in its window.

#include <QAction>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "ScriptedDialogs.h"
#include "app/beamcolumn/BeamColumnWindow.h"
#include "app/floor/FloorWindow.h"
#include "app/shell/AppDialogs.h"
#include "app/shell/NamedWidgets.h"
#include "app/shell/NumericBox.h"
#include "app/shell/StartupSequence.h"
#include "session/LanguageFile.h"

using hpcapp::SaveChoice;

namespace {

// Action is stored in the data table as an int, so each row casts it in and out; Answer::None is
// used only for rows whose inputs are unchanged, where no question may be asked.
enum class Action { Close, Switch, Open };
// SaveDialogCancelled answers the question with Save and then gives the save-as dialog an empty
// file name, which must stop the action the way Cancel does.
enum class Answer { None, Save, SaveDialogCancelled, Discard, Cancel };

// Both module windows seen the same way.
struct WindowUnderTest {
    std::unique_ptr<QDialog> window;
    // The box is looked up by name on each call, so after an open it still finds the window's
    // current box.
    std::function<hpcapp::NumericBox*()> widthBox; // of the section
    std::function<void()> switchModule;
    std::function<void()> openProject;
    std::function<bool()> switchRequested;
    QString extension; // of its project files
    QString example; // a project of its module
};

// Finds a descendant by object name and returns null when none matches; the callers dereference
// the result directly.
template <typename T>
T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromUtf8(name));
}

// Builds one of the two module windows on the shared session and scripted dialogs, with the
// window's data directory taken from the session. The window is created with new and handed to the
// unique_ptr, so it is destroyed when the row ends.
WindowUnderTest makeWindow(bool floor, hpc::Session& session, ScriptedDialogs& dialogs)
{
    WindowUnderTest t;
    const QString examples = QStringLiteral(HPC_EXAMPLES_DIR);
    QDialog* w = nullptr;
    if (floor) {
        auto* window = new hpcapp::floor::FloorWindow({session, dialogs, session.dataDir});
        t.switchRequested = [window] { return window->switchRequested(); };
        t.widthBox = [window] { return hpcapp::named<hpcapp::NumericBox>(*window, hpc::floor::IntBox::b); };
        t.extension = QStringLiteral(".hpcf");
        t.example = examples + QStringLiteral("/floor-midspan-topping.hpcf");
        w = window;
    } else {
        auto* window = new hpcapp::beamcolumn::BeamColumnWindow({session, dialogs, session.dataDir});
        t.switchRequested = [window] { return window->switchRequested(); };
        t.widthBox = [window] { return hpcapp::named<hpcapp::NumericBox>(*window, hpc::beamcolumn::IntBox::b); };
        t.extension = QStringLiteral(".hpc");
        t.example = examples + QStringLiteral("/column-jacket.hpc");
        w = window;
    }
    t.window.reset(w);
    // Each window's switch action is named after the other module: from the floor window it is
    // "PilTra", from the beam/column window it is "Solaio". The lambdas hold the raw pointer, so
    // they are valid only while t.window lives.
    t.switchModule = [w, floor] { child<QAction>(w, floor ? "PilTra" : "Solaio")->trigger(); };
    t.openProject = [w] { child<QAction>(w, "Apri")->trigger(); };
    return t;
}

} // namespace

class UnsavedInputsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { hpcapp::loadResources(); }
    void init();
    void askedOnlyWhenChanged_data();
    void askedOnlyWhenChanged();
    void commandLineOpensTheRightWindow_data();
    void commandLineOpensTheRightWindow();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    hpc::Session session;
};

// Runs before every row, so each row gets a fresh temporary directory, a fresh dialog script with
// empty queues and counters, and a reset session.
void UnsavedInputsTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<ScriptedDialogs>();
    session = hpc::Session{};
    session.language = 1;
    session.decimalSeparator = ',';
    // Data files the windows write go into the temporary directory and vanish with it.
    session.dataDir = dir->path().toStdString();
    // The session keeps a raw pointer to the dialogs owned by this test, so the dialogs are
    // recreated before this line runs again.
    session.ui = dialogs.get();
}

// clang-format off
void UnsavedInputsTest::askedOnlyWhenChanged_data()
{
    QTest::addColumn<bool>("floor");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn"); // the window closes, switches or opens the project
    QTest::addColumn<bool>("saved"); // the inputs are in the saved file afterwards
    const std::pair<Action, const char*> actions[] = {
        {Action::Close, "close"}, {Action::Switch, "switch"}, {Action::Open, "open"}};
    const struct {
        Answer answer;
        const char* name;
        bool goesOn, saved;
    } answers[] = {
        {Answer::Save, "Save", true, true},
        {Answer::SaveDialogCancelled, "Save, dialog cancelled", false, false},
        {Answer::Discard, "Discard", true, false},
        {Answer::Cancel, "Cancel", false, false},
    };
    // 2 modules × 3 actions × (1 unchanged + 4 changed answers) gives 30 rows. An unchanged row
    // scripts no answer, expects the action to go on, and expects nothing saved.
    for (bool floor : {false, true}) {
        const char* module = floor ? "floor" : "beam/column";
        for (const auto& [action, actionName] : actions) {
            QTest::addRow("%s, %s, unchanged", module, actionName)
                << floor << int(action) << false << int(Answer::None) << true << false;
            for (const auto& a : answers)
                QTest::addRow("%s, %s, changed, %s", module, actionName, a.name)
                    << floor << int(action) << true << int(a.answer) << a.goesOn << a.saved;
        }
    }
}
// clang-format on

void UnsavedInputsTest::askedOnlyWhenChanged()
{
    QFETCH(bool, floor);
    QFETCH(int, action);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    WindowUnderTest t = makeWindow(floor, session, *dialogs);
    t.window->show();
    // The action must act on a shown window, because Close and Switch are judged by visibility.
    QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
    // Typing 275 into the width is what makes the inputs differ from the fresh start; unchanged
    // rows leave the window as it opened.
    if (changed) t.widthBox()->setText(QStringLiteral("275"));

    // For a floor row this is <tmp>/saved.hpcf, and for a beam/column row it is <tmp>/saved.hpc.
    const QString savedFile = dir->filePath(QStringLiteral("saved")) + t.extension;
    // Replies are consumed in the order the window asks for them: the choice for the save question
    // first, then the save-as file name.
    if (answer == int(Answer::Save) || answer == int(Answer::SaveDialogCancelled)) {
        dialogs->saveChoices.push_back(SaveChoice::Save);
        dialogs->fileNames.push_back(answer == int(Answer::Save) ? savedFile : QString());
    }
    if (answer == int(Answer::Discard)) dialogs->saveChoices.push_back(SaveChoice::Discard);
    if (answer == int(Answer::Cancel)) dialogs->saveChoices.push_back(SaveChoice::Cancel);
    // The example's name is queued after any save-as name, so the open dialog gets it only once
    // saving is done; when the action stops, this entry is never used.
    if (action == int(Action::Open)) dialogs->fileNames.push_back(t.example);

    switch (Action(action)) {
    case Action::Close: t.window->close(); break;
    case Action::Switch: t.switchModule(); break;
    case Action::Open: t.openProject(); break;
    }

    // Exactly one question when the inputs changed, and none when they did not.
    QCOMPARE(dialogs->saveQuestions, changed ? 1 : 0);
    if (changed) QCOMPARE(dialogs->saveQuestionText, QStringLiteral("Salvare le modifiche al progetto?"));
    // Only the Save answer writes the file; Discard, Cancel and a cancelled save-as dialog leave
    // no file.
    QCOMPARE(QFileInfo::exists(savedFile), saved);
    if (saved) {
        QFile file(savedFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The typed width must appear in the file on a line of its own, with CRLF line endings.
        QVERIFY(file.readAll().contains("\r\n275\r\n"));
    }
    // The width is read after the action; a closed window is only hidden, so its box is still
    // readable.
    const QString width = t.widthBox()->text();
    switch (Action(action)) {
    case Action::Close: QCOMPARE(!t.window->isVisible(), goesOn); break;
    case Action::Switch:
        // A switch that goes on both raises the window's request flag and hides the window.
        QCOMPARE(t.switchRequested(), goesOn);
        QCOMPARE(!t.window->isVisible(), goesOn);
        break;
    case Action::Open:
        // Opening another project keeps the window shown whether or not the open went on.
        QVERIFY(t.window->isVisible());
        // The example's width replaces the typed one only when the open went on.
        QCOMPARE(width != QStringLiteral("275") && !width.isEmpty(), goesOn);
        break;
    }
    if (!goesOn && changed) QCOMPARE(width, QStringLiteral("275")); // Cancel keeps everything as it was
}

// clang-format off
void UnsavedInputsTest::commandLineOpensTheRightWindow_data()
{
    // Each row gives the file passed on the command line, the object name of the window expected
    // to appear, and whether its inputs should load.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("readable");
    const QString examples = QStringLiteral(HPC_EXAMPLES_DIR);
    for (const char* name :
         {"beam.hpc", "beam-jacket.hpc", "column-jacket.hpc", "column-jacket-cover-removal.hpc", "worked-column.hpc"})
        QTest::newRow(name) << examples + "/" + name << "frmRingrosso" << true;
    for (const char* name : {"floor-midspan.hpcf", "floor-midspan-topping.hpcf", "floor-support.hpcf",
                             "floor-support-topping.hpcf", "floor-support-topping-60.hpcf"})
        QTest::newRow(name) << examples + "/" + name << "frmSolaio" << true;
    // A missing file still picks the beam/column window from its extension, but it must leave that
    // window empty and show one message.
    QTest::newRow("missing beam/column file") << "/nonexistent/progetto.hpc"
                                              << "frmRingrosso" << false;
    // The body copies beam.hpc under a .hpcf name before starting.
    QTest::newRow("not a floor project") << examples + "/beam.hpc"
                                         << "frmSolaio" << false;
}
// clang-format on

void UnsavedInputsTest::commandLineOpensTheRightWindow()
{
    QFETCH(QString, file);
    QFETCH(QString, window);
    QFETCH(bool, readable);
    QString opened = file;
    if (file.endsWith(QLatin1String("beam.hpc")) && window == QLatin1String("frmSolaio")) {
        // A beam/column project renamed as a floor project: refused by the floor window.
        opened = dir->filePath(QStringLiteral("renamed.hpcf"));
        QVERIFY(QFile::copy(file, opened));
    }
    // Storing language 3 before startup lets the check below prove that the startup reads the
    // remembered language.
    hpc::writeLanguageFile(std::filesystem::path(session.dataDir) / hpc::kLanguageFileName, 3);
    QString shown, width, label;
    // The script's one handler runs on the first modal window shown. It records its name, the
    // first whole-number box and the file-name label, then closes the window so the startup
    // sequence can return.
    ModalScript script({[&](QWidget* w) {
        shown = w->objectName();
        width = child<hpcapp::NumericBox>(w, "txInt(1)")->text();
        label = child<QLabel>(w, "LabNomeFile")->text();
        w->close();
    }});
    const int status = hpcapp::runStartupSequence(session, *dialogs, {session.dataDir, session.dataDir}, 0, opened);
    QCOMPARE(status, 0);
    // Exactly one modal window must be seen, which shows the module window opened directly.
    QCOMPARE(script.seen, QStringList{window}); // no launcher before it
    QCOMPARE(session.language, std::int16_t(3)); // the remembered language
    // An unreadable file produces exactly one message.
    QCOMPARE(dialogs->messages.size(), readable ? size_t(0) : size_t(1));
    QCOMPARE(!width.isEmpty(), readable); // an unreadable file leaves an empty window
    if (readable) QVERIFY(!label.isEmpty());
}

QTEST_MAIN(UnsavedInputsTest)
#include "test_unsaved_inputs.moc"
