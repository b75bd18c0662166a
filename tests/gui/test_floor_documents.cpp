// The floor window's "Guida" menu and product picture open the built guide and
// floor data sheet of the interface language.

#include <QAction>
#include <QtTest>

#include "ScriptedDialogs.h"
#include "app/floor/FloorWindow.h"
#include "app/shell/Documents.h"

// For each interface language, checks that the floor window's Guida menu item and its Image4
// picture open the guide and the data sheet from the build's program folder. Each row builds a
// session over a temporary data folder, with ScriptedDialogs recording the opened URLs. It points
// the program folder at the build directory for the two clicks, then compares the opened file
// names with the row, in click order. With no language chosen, nothing may be opened.
class FloorDocumentsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { hpcapp::loadResources(); }
    void guideAndDataSheet_data();
    void guideAndDataSheet();
};

// clang-format off
void FloorDocumentsTest::guideAndDataSheet_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("dataSheet");
    // No language chosen: neither click opens anything, and no message appears.
    QTest::newRow("none chosen") << 0 << ""
                                 << "";
    QTest::newRow("Italian") << 1 << "guida.pdf"
                             << "tdsFloor.pdf";
    // Spanish shares the English guide but has a data sheet of its own.
    QTest::newRow("Spanish") << 2 << "guidaENG.pdf"
                             << "tdsFloor-Es.pdf";
    QTest::newRow("English") << 3 << "guidaENG.pdf"
                             << "tdsFloor-Eng.pdf";
}
// clang-format on

void FloorDocumentsTest::guideAndDataSheet()
{
    QFETCH(int, language);
    QFETCH(QString, guide);
    QFETCH(QString, dataSheet);
    // Removed when the row ends, with anything written into it.
    QTemporaryDir data;
    ScriptedDialogs dialogs;
    hpc::Session session;
    session.language = static_cast<std::int16_t>(language);
    session.dataDir = data.path().toStdString();
    session.ui = &dialogs;
    const QString built = QStringLiteral(HPC_PROGRAM_DIR);
    // Documents are resolved from this folder only while the two clicks run.
    hpcapp::setProgramFolder(built);
    hpcapp::floor::FloorWindow window({session, dialogs, session.dataDir});
    window.show();
    window.findChild<QAction*>(QStringLiteral("Guida"))->trigger();
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("Image4")), Qt::LeftButton);
    // Cleared again so later rows do not inherit the build folder.
    hpcapp::setProgramFolder({});

    QVERIFY(dialogs.messages.empty());
    QStringList opened;
    for (const QUrl& url : dialogs.opened) {
        const QFileInfo file(url.toLocalFile());
        // Each file must sit in the build folder, compared with its link-resolved path.
        QCOMPARE(file.absolutePath(), QFileInfo(built).canonicalFilePath());
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(file.filePath()));
        opened << file.fileName();
    }
    // Guide first, then the data sheet, in the order of the two clicks.
    const QStringList expected = guide.isEmpty() ? QStringList() : QStringList{guide, dataSheet};
    QCOMPARE(opened, expected);
}

QTEST_MAIN(FloorDocumentsTest)
#include "test_floor_documents.moc"
