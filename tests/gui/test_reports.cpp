// The calculation reports as the user receives them: the description rendered
// into a QTextDocument (read back paragraph by paragraph and cell by cell), the
// document and PDF files with their names, and the beam/column window's
// "Stampa" with its status bar and messages.

#include <QAction>
#include <QBuffer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>
#include <filesystem>

#include "ScriptedDialogs.h"
#include "app/beamcolumn/BeamColumnWindow.h"
#include "app/reports/OdtPageNumbers.h"
#include "app/reports/PrintCommand.h"
#include "app/reports/ReportFiles.h"
#include "app/reports/ReportRendering.h"
#include "app/shell/BorderedPanel.h"
#include "app/shell/NamedWidgets.h"
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "interaction/DomainChart.h"
#include "interaction/DomainLock.h"
#include "reports/BeamColumnReport.h"
#include "reports/FloorReport.h"
#include "reports/ReportMessages.h"

using hpcapp::named;
namespace fs = std::filesystem;
using namespace hpc::reports;

namespace {

// Opens an example project and calculates it, as "Apri" and "Calcola" do.
template <typename Form>
Form calculated(const QString& project, std::int16_t language, const QString& dataDir)
{
    // The recording user interface collects any messages, so calculating the example never opens a
    // dialog during the test.
    hpc::RecordingUserInterface ui;
    const hpc::Session session{',', language, dataDir.toStdString(), &ui};
    // HPC_EXAMPLES_DIR must be defined by the build. The project name is looked up relative to
    // that folder.
    const fs::path file = fs::path(HPC_EXAMPLES_DIR) / project.toStdString();
    Form form;
    // The form is first set up as an empty window would be, and only then loaded from the file.
    formLoad(form, session);
    // If the file fails to load, the form comes back uncalculated. The comparisons made on its
    // report then fail instead of the helper stopping the test.
    if (!loadProjectFile(form, file.string(), session)) return form;
    openProject(form, "", file.parent_path(), session);
    calculate(form, session);
    return form;
}

// The .hpcf extension chooses the floor form and floor report. Every other name is treated as a
// beam/column project.
ReportDocument exampleReport(const QString& project, std::int16_t language, const QString& dataDir)
{
    if (project.endsWith(QLatin1String(".hpcf")))
        return floorReport(calculated<hpc::floor::FloorForm>(project, language, dataDir), language, ',');
    return beamColumnReport(calculated<hpc::beamcolumn::BeamColumnForm>(project, language, dataDir), language, ',',
                            dataDir.toStdString());
}

// The cursor selects from the cell's first to its last position. Line separators from soft breaks
// are turned into '\n', so a multi-line cell compares equal to the description's text.
QString cellText(const QTextTableCell& cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar::LineSeparator, QLatin1Char('\n'));
}

// The paragraphs outside tables and the tables, in document order.
struct ReadBack {
    QStringList paragraphs;
    std::vector<QTextTable*> tables;
};

// Only the root frame's direct children are walked. A table shows up as a child frame and is not
// entered, so the paragraphs inside its cells never reach the paragraphs list.
ReadBack readBack(QTextDocument& document)
{
    ReadBack out;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextTable* table = qobject_cast<QTextTable*>(it.currentFrame()))
            out.tables.push_back(table);
        else if (it.currentBlock().isValid())
            out.paragraphs << it.currentBlock().text();
    }
    return out;
}

// The lines the description writes outside tables, in order; a drawing of
// the annex is one picture on a line of its own.
QStringList expectedLines(const ReportDocument& report)
{
    QStringList lines;
    for (const ReportBlock& block : report.blocks) {
        // An inline image is stored in a block's text as the object replacement character, so each
        // drawing is expected as that single character.
        if (std::holds_alternative<SectionDrawing>(block)) lines << QString(QChar::ObjectReplacementCharacter);
        // Text runs are split at '\n' and blank lines are dropped. Comparing the result with
        // nonBlank of the rendered paragraphs lets spacing paragraphs differ without failing the
        // test.
        if (const auto* run = std::get_if<TextRun>(&block))
            for (const QString& line : QString::fromStdString(run->text).split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty()) lines << line;
    }
    return lines;
}

// Keeps only the paragraphs that contain something other than whitespace, preserving their order.
QStringList nonBlank(const QStringList& paragraphs)
{
    QStringList out;
    for (const QString& p : paragraphs)
        if (!p.trimmed().isEmpty()) out << p;
    return out;
}

} // namespace

// Every test gets a fresh temporary folder and fresh scripted dialogs from init. Reports are built
// from the calculated example projects.
class ReportsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void documentHoldsTheDescription_data();
    void documentHoldsTheDescription();
    void tablesKeepTheirWidthsAndPagesBreakBeforeHeadings();
    void annexShowsTheDomainsOfAColumnOnly_data();
    void annexShowsTheDomainsOfAColumnOnly();
    void filesGetUniqueNamesAndAreWholePdfAndOdt();
    void aFailedWriteLeavesNothingAndSaysWhy();
    void printWritesOpensAndTellsWhere_data();
    void printWritesOpensAndTellsWhere();
    void printWithoutAProgramToOpenSaysWhereTheFilesAre();
    void pageStyleIsAddedOnlyToAPackageItCanRead();

private:
    // This is replaced in each init, so the previous test's folder is deleted together with its
    // files.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
};

// Resources are loaded once, before any test renders a report or opens a window.
void ReportsTest::initTestCase() { hpcapp::loadResources(); }

void ReportsTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<ScriptedDialogs>();
    // The documents folder of a user whose home is the test's own folder.
    qputenv("HOME", dir->path().toUtf8());
    // The folder is created in advance so that it already exists when a report is written into it.
    QDir(dir->path()).mkpath(QStringLiteral("Documents"));
}

// Dropping the dialogs after each test clears the messages, opened files and scripted answers they
// recorded.
void ReportsTest::cleanup() { dialogs.reset(); }

// clang-format off
void ReportsTest::documentHoldsTheDescription_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstCell");
    // The last column is the text of the first table's top-left cell, trailing space included.
    QTest::newRow("beam, Italian") << "beam-jacket.hpc" << 1
                                   << "SEZIONE IN C.A. RINFORZATA CON STRATIV HPC® della Orvane S.p.A."
                                   << "Base ";
    QTest::newRow("column, Spanish") << "column-jacket.hpc" << 2
                                     << "REFUERZO DE SECCIÓN DE H.A. CON STRATIV HPC® de Orvane"
                                     << "Base ";
    QTest::newRow("column, Italian") << "column-jacket.hpc" << 1
                                     << "SEZIONE IN C.A. RINFORZATA CON STRATIV HPC® della Orvane S.p.A."
                                     << "Base ";
    QTest::newRow("floor mid-span, Italian")
        << "floor-midspan-topping.hpcf" << 1 << "SOLAIO IN C.A. RINFORZATO CON STRATIV HPC® Floor della Orvane S.p.A."
        << "Base Anima ";
    QTest::newRow("floor support, Spanish")
        << "floor-support-topping.hpcf" << 2 << "REFUERZO DE FORJADO DE H.A. CON STRATIV HPC® Floor de Orvane"
        << "Ancho del alma ";
}
// clang-format on

void ReportsTest::documentHoldsTheDescription()
{
    QFETCH(QString, project);
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, firstCell);
    // The language code is cast to the std::int16_t that sessions and reports take.
    const ReportDocument report = exampleReport(project, static_cast<std::int16_t>(language), dir->path());
    QTextDocument document;
    hpcapp::reports::renderReport(report, document, hpcapp::reports::kOdfUnits);
    ReadBack back = readBack(document);

    // The first paragraph outside any table must be the report's title.
    QCOMPARE(back.paragraphs.first(), title);
    QCOMPARE(nonBlank(back.paragraphs), expectedLines(report));
    const auto tables = report.tables();
    QCOMPARE(back.tables.size(), tables.size());
    // This compares the row's expected text against the rendered first cell, independently of the
    // cell-by-cell loop that follows.
    QCOMPARE(cellText(back.tables[0]->cellAt(0, 0)), firstCell);
    // Description tables number their rows and columns from 1 while QTextTable numbers them from
    // 0, hence r - 1 and c - 1. A picture cell reads back as the single replacement character.
    for (std::size_t t = 0; t < tables.size(); ++t) {
        QCOMPARE(back.tables[t]->rows(), tables[t]->rows);
        QCOMPARE(back.tables[t]->columns(), tables[t]->columns);
        for (int r = 1; r <= tables[t]->rows; ++r)
            for (int c = 1; c <= tables[t]->columns; ++c) {
                const TableCell& expected = tables[t]->cell(r, c);
                const QString shown = cellText(back.tables[t]->cellAt(r - 1, c - 1));
                if (expected.picture)
                    QCOMPARE(shown, QString(QChar::ObjectReplacementCharacter));
                else
                    QCOMPARE(shown, QString::fromStdString(expected.text));
            }
    }
    // The schematic of the jacket or topping, and the annex drawings, are pictures.
    QVERIFY(
        !document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("report-picture:section-1"))).isNull());
}

void ReportsTest::tablesKeepTheirWidthsAndPagesBreakBeforeHeadings()
{
    const ReportDocument report = exampleReport(QStringLiteral("column-jacket.hpc"), 1, dir->path());
    QTextDocument document;
    // Widths are given in points and the print units convert them to pixels. For example, the
    // first column's 200 points is expected as 200 × pixelsPerPoint.
    const hpcapp::reports::LayoutUnits units = hpcapp::reports::printUnits();
    const double ppp = units.pixelsPerPoint;
    hpcapp::reports::renderReport(report, document, units);
    const ReadBack back = readBack(document);
    const QList<QTextLength> widths = back.tables[0]->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 3);
    QCOMPARE(widths[0].rawValue(), 200 * ppp);
    QCOMPARE(widths[1].rawValue(), 45 * ppp);
    QCOMPARE(widths[2].rawValue(), 35 * ppp);
    // The first table is also expected to leave 6 points below it, in the same units.
    QCOMPARE(back.tables[0]->format().bottomMargin(), 6 * ppp);

    QStringList startingAPage;
    // Every block in the document is walked, table cells included, and each block set to begin a
    // new page is collected.
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) startingAPage << b.text();
    // Exactly these three headings start pages, and they appear in this order.
    QCOMPARE(startingAPage, (QStringList{QStringLiteral(" INTERVENTO DI RINFORZO "), QStringLiteral("CALCOLO"),
                                         QStringLiteral("Allegato: sezione e dominio di interazione")}));
}

// clang-format off
void ReportsTest::annexShowsTheDomainsOfAColumnOnly_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("drawings");
    QTest::newRow("column, Italian") << "column-jacket.hpc" << 1 << "Allegato: sezione e dominio di interazione" << 2;
    QTest::newRow("column, Spanish") << "worked-column.hpc" << 2 << "Anexo: sección y dominio de interacción" << 2;
    // A beam's annex holds only the section drawing, while a column's annex adds its interaction
    // domain, giving two drawings.
    QTest::newRow("beam") << "beam-jacket.hpc" << 1 << "Allegato: sezione" << 1;
}
// clang-format on

void ReportsTest::annexShowsTheDomainsOfAColumnOnly()
{
    QFETCH(QString, project);
    QFETCH(int, language);
    QFETCH(QString, heading);
    QFETCH(int, drawings);
    const ReportDocument report = exampleReport(project, static_cast<std::int16_t>(language), dir->path());
    // The annex heading must be the last text the description writes.
    QCOMPARE(QString::fromStdString(report.texts().back()), heading);
    const auto count = std::count_if(report.blocks.begin(), report.blocks.end(),
                                     [](const ReportBlock& b) { return std::holds_alternative<SectionDrawing>(b); });
    QCOMPARE(static_cast<int>(count), drawings);
    // The domain chart keeps the viewer's canvas, twice as wide as the section sketch.
    if (drawings == 2) QCOMPARE(std::get<SectionDrawing>(report.blocks.back()).width_twips, hpc::kDomainCanvasWidth);
}

void ReportsTest::filesGetUniqueNamesAndAreWholePdfAndOdt()
{
    const ReportDocument report = exampleReport(QStringLiteral("floor-support-topping.hpcf"), 1, dir->path());
    // A fixed time makes the base name predictable, so only the uniqueness suffix differs between
    // the two writes.
    const QDateTime when(QDate(2026, 3, 4), QTime(9, 5, 7));
    QStringList written;
    // The same base name is written twice into the same folder. The second write must add " (2)"
    // instead of overwriting the first files.
    for (const QString& expected : {QStringLiteral("Relazione solaio 2026-03-04 09.05.07"),
                                    QStringLiteral("Relazione solaio 2026-03-04 09.05.07 (2)")}) {
        const QString base =
            hpcapp::reports::reportBaseName(QStringLiteral("Relazione"), QStringLiteral("solaio"), when);
        const auto files = hpcapp::reports::writeReportFiles(report, dir->path(), base);
        QVERIFY(std::holds_alternative<hpcapp::reports::WrittenReport>(files));
        const auto& paths = std::get<hpcapp::reports::WrittenReport>(files);
        QCOMPARE(QFileInfo(paths.documentPath).completeBaseName(), expected);
        QCOMPARE(QFileInfo(paths.pdfPath).completeBaseName(), expected);
        QFile pdf(paths.pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A whole PDF file starts with the "%PDF-" header.
        QVERIFY(pdf.read(5) == "%PDF-");
        QFile odt(paths.documentPath);
        QVERIFY(odt.open(QIODevice::ReadOnly));
        // An ODT is a zip package, so its first bytes are the zip "PK" signature.
        QVERIFY(odt.read(2) == "PK");
        written << QFileInfo(paths.documentPath).fileName() << QFileInfo(paths.pdfPath).fileName();
    }
    // Four file names are collected: an .odt and a .pdf from each of the two writes.
    QCOMPARE(written.size(), 4);
}

void ReportsTest::aFailedWriteLeavesNothingAndSaysWhy()
{
    // The folder is a file: nothing can be created in it.
    const QString notAFolder = dir->filePath(QStringLiteral("plain-file"));
    QFile blocker(notAFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Calculating the project in the test folder may leave the domain lock file there, which the
    // final check must ignore.
    auto form = calculated<hpc::beamcolumn::BeamColumnForm>(QStringLiteral("beam-jacket.hpc"), 1, dir->path());
    const hpc::Session session{',', hpc::Italian, dir->path().toStdString(), dialogs.get()};
    hpcapp::reports::printAction(form, session, *dialogs, notAFolder);
    // Exactly one error message is expected, saying in Italian that the report could not be
    // written to the folder.
    QCOMPARE(dialogs->messages.size(), std::size_t(1));
    QCOMPARE(dialogs->messages[0].kind, hpc::MessageKind::Error);
    QVERIFY(QString::fromStdString(dialogs->messages[0].text)
                .startsWith(QStringLiteral("Impossibile scrivere la relazione nella cartella ")));
    QVERIFY(dialogs->opened.empty());
    // The status caption stays empty, so the window does not announce a report that was never
    // written.
    QVERIFY(form.status.caption.empty());
    QStringList files = QDir(dir->path()).entryList(QDir::Files);
    files.removeAll(QString::fromLatin1(hpc::kDomainLockFile)); // the calculation's, not the report's
    // Only the blocking file remains, showing that no partial .odt or .pdf was left behind.
    QCOMPARE(files, QStringList{QStringLiteral("plain-file")});
}

// clang-format off
void ReportsTest::printWritesOpensAndTellsWhere_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Italian") << 1 << "Relazione pilastro "
                             << "Relazione salvata in %1: %2 (.odt e .pdf)";
    QTest::newRow("Spanish") << 2 << "Informe pilar "
                             << "Informe guardado en %1: %2 (.odt y .pdf)";
}
// clang-format on

void ReportsTest::printWritesOpensAndTellsWhere()
{
    QFETCH(int, language);
    QFETCH(QString, prefix);
    QFETCH(QString, caption);
    hpc::Session session{',', static_cast<std::int16_t>(language), dir->path().toStdString(), dialogs.get()};
    // The window gets the same scripted dialogs as the session, so its file chooser and file
    // opening are answered by the test.
    hpcapp::beamcolumn::BeamColumnWindow window({session, *dialogs, session.dataDir});
    window.show();
    // Printing stays disabled until a project has been opened and calculated.
    QVERIFY(!named<QAction>(window, QStringLiteral("Stampa"))->isEnabled());
    // The queued file name answers the open dialog that "Apri" shows next.
    dialogs->fileNames.push_back(QString::fromStdString((fs::path(HPC_EXAMPLES_DIR) / "column-jacket.hpc").string()));
    named<QAction>(window, QStringLiteral("Apri"))->trigger();
    named<QPushButton>(window, QStringLiteral("pCalcola"))->click();
    QVERIFY(named<QAction>(window, QStringLiteral("Stampa"))->isEnabled() &&
            named<QAction>(window, QStringLiteral("Stampa"))->isVisible());
    named<QAction>(window, QStringLiteral("Stampa"))->trigger();

    const QDir documents(dir->filePath(QStringLiteral("Documents")));
    // Sorting by name puts the .odt before the .pdf of the same base, which is what files[0] and
    // files[1] rely on.
    const QStringList files = documents.entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    QVERIFY(files[0].startsWith(prefix) && files[0].endsWith(QLatin1String(".odt")));
    QCOMPARE(QFileInfo(files[1]).completeBaseName(), QFileInfo(files[0]).completeBaseName());
    QCOMPARE(dialogs->opened.size(), std::size_t(1));
    // Only the .odt is handed to the desktop to open.
    QCOMPARE(dialogs->opened[0].toLocalFile(), documents.filePath(files[0]));
    // The status panel names the native path of the folder and the shared base name of the two
    // files.
    QCOMPARE(named<hpcapp::BorderedPanel>(window, QStringLiteral("asxPanel8"))->caption(),
             caption.arg(QDir::toNativeSeparators(documents.path()), QFileInfo(files[0]).completeBaseName()));
    QVERIFY(dialogs->messages.empty());
}

void ReportsTest::printWithoutAProgramToOpenSaysWhereTheFilesAre()
{
    // The scripted desktop now reports that nothing could open the file.
    dialogs->desktopOpens = false;
    auto form = calculated<hpc::floor::FloorForm>(QStringLiteral("floor-midspan-topping.hpcf"), 2, dir->path());
    QVERIFY(form.printEnabled);
    const hpc::Session session{',', hpc::Spanish, dir->path().toStdString(), dialogs.get()};
    hpcapp::reports::printAction(form, session, *dialogs, dir->path());
    const QStringList files =
        QDir(dir->path()).entryList({QStringLiteral("Informe forjado *")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    QCOMPARE(dialogs->messages.size(), std::size_t(1));
    QCOMPARE(dialogs->messages[0].kind, hpc::MessageKind::Info);
    const QString odt = QDir::toNativeSeparators(QDir(dir->path()).filePath(files[0]));
    const QString pdf = QDir::toNativeSeparators(QDir(dir->path()).filePath(files[1]));
    // When nothing can open the report, an information message lists the native paths of both
    // files, each on its own line.
    QCOMPARE(QString::fromStdString(dialogs->messages[0].text),
             QStringLiteral("No hay ningún programa disponible para abrir el informe. El informe se ha guardado "
                            "en:\n%1\n%2")
                 .arg(odt, pdf));
    QVERIFY(QString::fromStdString(form.status.caption).contains(QFileInfo(files[0]).completeBaseName()));
}

// The writer's package gains its page style once; anything else is left alone
// (the report is then written without page numbers rather than not at all).
void ReportsTest::pageStyleIsAddedOnlyToAPackageItCanRead()
{
    // A minimal one-paragraph document is written as ODF into memory, so the page-number step has
    // a real package to work on.
    QTextDocument document;
    document.setPlainText(QStringLiteral("Relazione"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(QTextDocumentWriter(&buffer, "ODF").write(&document));
    const std::optional<QByteArray> styled = hpcapp::reports::withPageNumbers(buffer.data());
    // The result must still be a zip package and must now contain a page-number field.
    QVERIFY(styled && styled->startsWith("PK\x03\x04") && styled->contains("<text:page-number"));
    // Because the ODF mimetype entry is stored uncompressed, its name and content appear as plain
    // bytes side by side.
    QVERIFY(styled->contains("mimetypeapplication/vnd.oasis.opendocument.text")); // first, stored
    // A package that already carries the page style gets no result, so the style is never added
    // twice.
    QVERIFY(!hpcapp::reports::withPageNumbers(*styled)); // styled already
    QVERIFY(!hpcapp::reports::withPageNumbers(QByteArray("not a package")));
    // Neither plain bytes nor a package cut in half can be read, so both get no result.
    QVERIFY(!hpcapp::reports::withPageNumbers(buffer.data().left(buffer.data().size() / 2)));
}

QTEST_MAIN(ReportsTest)
#include "test_reports.moc"
