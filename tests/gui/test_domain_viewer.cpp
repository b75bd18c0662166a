// The interaction-domain viewer rendered offscreen: where the curves and the
// marker land, the "N" label beside the M axis, faulty domain files, the texts
// of each language, the workbook export and its failures, and the opening from
// the beam/column window.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "ScriptedDialogs.h"
#include "app/reports/OdtPageNumbers.h"
#include "app/shell/NamedWidgets.h"
#include "support/AnalysisRecords.h"
#include "app/beamcolumn/BeamColumnWindow.h"
#include "app/domainview/DomainViewer.h"
#include "app/shell/NumericBox.h"
#include "app/shell/SketchCanvas.h"
#include "app/shell/Twips.h"
#include "interaction/DomainChart.h"

using hpcapp::named;
namespace fs = std::filesystem;
using hpcapp::domainview::DomainViewer;

namespace {

// A lens from pure tension nt to pure compression nc, its peak moment mMax at
// the middle of the N range.
hpc::DomainTable lens(double nt, double nc, double mMax)
{
    std::array<hpc::DomainPoint, hpc::kDomainSweepPoints> sweep{};
    for (int k = 0; k < hpc::kDomainSweepPoints; ++k) {
        const double u = k / 100.0;
        sweep[static_cast<std::size_t>(k)] = {nt + u * (nc - nt), mMax * std::sin(u * M_PI)};
    }
    return hpc::assembleDomain(nt, nc, sweep);
}

bool isBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }
bool isBlack(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }

} // namespace

class DomainViewerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void curvesLandWhereTheScalesPutThem();
    void oneMarkerAfterTwoRedraws();
    void axisLabelFollowsTheMAxis();
    void texts_data();
    void texts();
    void faultyDomainFiles_data();
    void faultyDomainFiles();
    void exportWritesANewWorkbookAndOpensIt();
    void exportFailures();
    void openedFromTheBeamColumnWindow();

private:
    DomainViewer& open(std::int16_t language = hpc::Italian, std::uint8_t showStrengthened = 1);
    QImage canvasImage();
    QPoint toPixel(double x_twips, double y_twips) const;
    bool anyNear(const QImage& image, QPoint centre, bool (*test)(QRgb)) const;

    fs::path folder;
    fs::path exportFolder;
    hpc::Session session;
    ScriptedDialogs dialogs;
    std::unique_ptr<DomainViewer> viewer;
};

void DomainViewerTest::init()
{
    folder = fs::temp_directory_path() / ("hpc-viewer-" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    exportFolder = folder / "documents";
    fs::create_directories(exportFolder);
    hpc::writeDomainFile(folder / "data" / "SdF.txt", lens(-1000, 3000, 400), ',');
    hpc::writeDomainFile(folder / "data" / "SdP.txt", lens(-2000, 6000, 800), ',');
    dialogs = ScriptedDialogs{};
    session = hpc::Session{',', hpc::Italian, folder / "data", &dialogs};
}

void DomainViewerTest::cleanup()
{
    viewer.reset();
    fs::remove_all(folder);
}

DomainViewer& DomainViewerTest::open(std::int16_t language, std::uint8_t showStrengthened)
{
    session.language = language;
    viewer = std::make_unique<DomainViewer>(session, dialogs, exportFolder);
    viewer->showStrengthened = showStrengthened;
    viewer->show();
    QCoreApplication::processEvents();
    return *viewer;
}

QImage DomainViewerTest::canvasImage() { return viewer->Picture1->grab().toImage(); }

QPoint DomainViewerTest::toPixel(double x, double y) const
{
    const QWidget* c = viewer->Picture1;
    return {static_cast<int>(std::lround(x * c->width() / hpc::kDomainCanvasWidth)),
            static_cast<int>(std::lround(y * c->height() / hpc::kDomainCanvasHeight))};
}

// Lines are a few pixels wide and antialiased: look around the exact point.
bool DomainViewerTest::anyNear(const QImage& image, QPoint centre, bool (*test)(QRgb)) const
{
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (image.valid(centre.x() + dx, centre.y() + dy) && test(image.pixel(centre.x() + dx, centre.y() + dy)))
                return true;
    return false;
}

// N from -2000 (left margin) to 6000 kN (right margin), M up to 800 kNm (top
// margin): the strengthened peak (2000; 800) touches the top margin, the
// existing peak (1000; 400) lies halfway up.
void DomainViewerTest::curvesLandWhereTheScalesPutThem()
{
    open();
    const QImage image = canvasImage();
    const double sx = (hpc::kDomainCanvasWidth - 400) / 8000, x0 = 200 + 2000 * sx;
    const double yAxis = hpc::kDomainCanvasHeight / 2, sy = (yAxis - 200) / 800;
    QVERIFY(anyNear(image, toPixel(x0 + 2000 * sx, 200), isBlack));
    QVERIFY(anyNear(image, toPixel(x0 + 1000 * sx, yAxis - 400 * sy), isBlue));
    QVERIFY(anyNear(image, toPixel(x0 + 1000 * sx, yAxis + 400 * sy), isBlue));
    QVERIFY(!anyNear(image, toPixel(x0 + 1000 * sx, yAxis - 600 * sy), isBlue));
    // Without the jacket the existing domain alone fills the box.
    open(hpc::Italian, 0);
    const QImage alone = canvasImage();
    const double sxAlone = (hpc::kDomainCanvasWidth - 400) / 4000;
    QVERIFY(anyNear(alone, toPixel(200 + 2000 * sxAlone, 200), isBlue));
    QVERIFY(!anyNear(alone, toPixel(x0 + 2000 * sx, 200), isBlack));
}

void DomainViewerTest::oneMarkerAfterTwoRedraws()
{
    DomainViewer& w = open();
    const double sx = (hpc::kDomainCanvasWidth - 400) / 8000, x0 = 200 + 2000 * sx;
    const double yAxis = hpc::kDomainCanvasHeight / 2, sy = (yAxis - 200) / 800;
    // At first the boxes are empty: the marker (radius 100 twips) sits at the origin.
    QVERIFY(anyNear(canvasImage(), toPixel(x0 + 100, yAxis - 40), isRed));
    w.txX->setText(QStringLiteral("4000"));
    w.txY->setText(QStringLiteral("-300"));
    QTest::mouseClick(w.viewButton, Qt::LeftButton);
    w.txX->setText(QStringLiteral("500"));
    w.txY->setText(QStringLiteral("600"));
    QTest::mouseClick(w.viewButton, Qt::LeftButton);
    const QImage image = canvasImage();
    QVERIFY(anyNear(image, toPixel(x0 + 500 * sx, yAxis - 600 * sy), isBlack));
    QVERIFY(anyNear(image, toPixel(x0 + 500 * sx + 100, yAxis - 600 * sy), isRed));
    QVERIFY(!anyNear(image, toPixel(x0 + 4000 * sx, yAxis + 300 * sy), isBlack));
    QVERIFY(!anyNear(image, toPixel(x0 + 4000 * sx + 100, yAxis + 300 * sy), isRed));
    QVERIFY(!anyNear(image, toPixel(x0 + 100, yAxis - 40), isRed));
    // 600 t = 400 sin(pi (500 t + 1000) / 4000) at t = 0.5625.
    QCOMPARE(w.existingFactorLabel->text(), QStringLiteral("Sezione non rinforzata: \u03bb = 0,56 (NON verificata)"));
    QVERIFY(w.strengthenedFactorLabel->text().endsWith(QStringLiteral("(verificata)")));
}

void DomainViewerTest::axisLabelFollowsTheMAxis()
{
    DomainViewer& w = open(hpc::Italian, 0);
    // N from -1000 to 3000 kN: the M axis a quarter of the way across.
    const double x0 = 200 + (hpc::kDomainCanvasWidth - 400) / 4;
    QCOMPARE(w.nAxisLabel->x(), hpcapp::px(static_cast<int>(x0 + 200)));
    QCOMPARE(w.mAxisLabel->pos(), QPoint(hpcapp::px(1560), hpcapp::px(120)));
    w.showStrengthened = true;
    QTest::mouseClick(w.viewButton, Qt::LeftButton);
    QCOMPARE(w.nAxisLabel->x(), hpcapp::px(static_cast<int>(200 + (hpc::kDomainCanvasWidth - 400) / 4 + 200)));
}

void DomainViewerTest::texts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions"); // title, VERIFICA, export, redraw
    QTest::addColumn<QString>("existingLine");
    QTest::addColumn<QString>("strengthenedLine");
    QTest::newRow("Italian") << 1
                             << QStringList{"Dominio di Interazione", "VERIFICA", "Apri in .xls", "VISUALIZZA"}
                             << "Sezione non rinforzata: \u03bb = 1,33 (verificata)"
                             << "Sezione rinforzata: \u03bb = 2,66 (verificata)";
    QTest::newRow("Spanish") << 2
                             << QStringList{"Dominio de Interacción", "Verificación", "Abrir .xls", "Mostrar"}
                             << "Sección no reforzada: \u03bb = 1,33 (verificada)"
                             << "Sección reforzada: \u03bb = 2,66 (verificada)";
    QTest::newRow("English") << 3 << QStringList{"Interaction Domain", "Verify", "Open .xls", "Show"}
                             << "Unstrengthened section: \u03bb = 1,33 (verified)"
                             << "Strengthened section: \u03bb = 2,66 (verified)";
}

void DomainViewerTest::texts()
{
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    QFETCH(QString, existingLine);
    QFETCH(QString, strengthenedLine);
    DomainViewer& w = open(static_cast<std::int16_t>(language));
    QCOMPARE(w.windowTitle(), captions[0]);
    QCOMPARE(w.checkCaption->text(), captions[1]);
    QCOMPARE(w.exportButton->text(), captions[2]);
    QCOMPARE(w.viewButton->text(), captions[3]);
    QCOMPARE(w.txX->toolTip(), QStringLiteral("Inserire il valore dello sforzo normale di progetto"));
    QVERIFY(w.existingFactorLabel->text().isEmpty() && w.strengthenedFactorLabel->text().isEmpty());
    w.txX->setText(QStringLiteral("-750"));
    QTest::mouseClick(w.viewButton, Qt::LeftButton);
    QCOMPARE(w.existingFactorLabel->text(), existingLine);
    QCOMPARE(w.strengthenedFactorLabel->text(), strengthenedLine);
    w.txX->clear();
    QTest::mouseClick(w.viewButton, Qt::LeftButton);
    QVERIFY(w.existingFactorLabel->text().isEmpty() && w.strengthenedFactorLabel->text().isEmpty());
}

void DomainViewerTest::faultyDomainFiles_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("error");
    QTest::newRow("short") << QString(QStringLiteral("      100,00        1,00\r\n")).repeated(204)
                           << "Input past end of file";
    QTest::newRow("not a number") << QStringLiteral("        abc        1,00\r\n") +
                                         QString(QStringLiteral("      100,00        1,00\r\n")).repeated(204)
                                  << "Type mismatch";
    QTest::newRow("no extent") << QString(QStringLiteral("        0,00        0,00\r\n")).repeated(205)
                               << "Division by zero";
}

void DomainViewerTest::faultyDomainFiles()
{
    QFETCH(QString, content);
    QFETCH(QString, error);
    std::ofstream(folder / "data" / "SdF.txt", std::ios::binary) << content.toStdString();
    DomainViewer& w = open(hpc::Italian, 0);
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QCOMPARE(dialogs.messages[0].kind, hpc::MessageKind::Error);
    QCOMPARE(QString::fromStdString(dialogs.messages[0].text), error);
    QVERIFY(w.Picture1->items().empty());
    QVERIFY(w.isVisible());
    // The window stays usable: a good file draws on the next press.
    hpc::writeDomainFile(folder / "data" / "SdF.txt", lens(-1000, 3000, 400), ',');
    QTest::mouseClick(w.viewButton, Qt::LeftButton);
    QVERIFY(!w.Picture1->items().empty());
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
}

void DomainViewerTest::exportWritesANewWorkbookAndOpensIt()
{
    DomainViewer& w = open();
    QTest::mouseClick(w.exportButton, Qt::LeftButton);
    QTest::mouseClick(w.exportButton, Qt::LeftButton);
    QCOMPARE(dialogs.opened.size(), std::size_t(2));
    QVERIFY(dialogs.opened[0] != dialogs.opened[1]);
    for (const QUrl& url : dialogs.opened) {
        const fs::path file = url.toLocalFile().toStdString();
        QCOMPARE(file.parent_path(), exportFolder);
        QVERIFY(file.filename().string().rfind("Domini M-N ", 0) == 0);
        QVERIFY(fs::file_size(file) > 1000);
        // Numbers with a point whatever the C library's locale (the suite also
        // runs under it_IT.UTF-8 and es_ES.UTF-8, where printf writes a comma).
        QFile workbook(url.toLocalFile());
        QVERIFY(workbook.open(QIODevice::ReadOnly));
        const QByteArray package = workbook.readAll();
        for (const char* member : {"xl/worksheets/sheet1.xml", "xl/charts/chart1.xml"}) {
            const std::optional<QByteArray> xml = hpcapp::reports::packageMember(package, member);
            QVERIFY2(xml.has_value(), member);
            QVERIFY2(!QString::fromUtf8(*xml).contains(QRegularExpression(QStringLiteral(">-?\\d+,\\d"))), member);
        }
        const std::optional<QByteArray> sheet = hpcapp::reports::packageMember(package, "xl/worksheets/sheet1.xml");
        QVERIFY(sheet && QString::fromUtf8(*sheet).contains(QRegularExpression(QStringLiteral("<v>-?\\d+\\.\\d+</v>"))));
    }
    QCOMPARE(std::distance(fs::directory_iterator(exportFolder), fs::directory_iterator()), 2);
    QVERIFY(dialogs.messages.empty());
    // Nothing on the desktop opens it: the user is told where it is.
    dialogs.desktopOpens = false;
    QTest::mouseClick(w.exportButton, Qt::LeftButton);
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(dialogs.messages[0].text)
                .contains(dialogs.opened.back().toLocalFile()));
}

void DomainViewerTest::exportFailures()
{
    DomainViewer& w = open();
    // A documents folder that is gone: reported, nothing opened.
    fs::remove_all(exportFolder);
    QTest::mouseClick(w.exportButton, Qt::LeftButton);
    QCOMPARE(dialogs.count(hpc::MessageKind::Error), 1);
    QVERIFY(dialogs.opened.empty());
    // A workbook that cannot take its name once written (a folder is there):
    // reported, and its temporary file is gone.
    fs::create_directories(exportFolder / "taken.xlsx" / "inside");
    fs::path taken = exportFolder / "taken.xlsx";
    QCOMPARE(hpcapp::domainview::exportDomainWorkbook(session, true, taken, hpcapp::domainview::WorkbookName::Replace),
             hpcapp::domainview::ExportOutcome::Failed);
    QCOMPARE(dialogs.count(hpc::MessageKind::Error), 2);
    QCOMPARE(std::distance(fs::directory_iterator(exportFolder), fs::directory_iterator()), 1);
    fs::remove_all(exportFolder / "taken.xlsx");
    // A short domain file: its error, no workbook.
    std::ofstream(folder / "data" / "SdP.txt", std::ios::binary) << "      100,00        1,00\r\n";
    dialogs.messages.clear();
    QTest::mouseClick(w.exportButton, Qt::LeftButton);
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QCOMPARE(dialogs.messages[0].text, std::string("Input past end of file"));
    QCOMPARE(std::distance(fs::directory_iterator(exportFolder), fs::directory_iterator()), 0);
    // Without "SdF.txt" nothing happens.
    fs::remove(folder / "data" / "SdF.txt");
    dialogs.messages.clear();
    QTest::mouseClick(w.exportButton, Qt::LeftButton);
    QVERIFY(dialogs.messages.empty() && dialogs.opened.empty());
}

void DomainViewerTest::openedFromTheBeamColumnWindow()
{
    hpcapp::beamcolumn::BeamColumnWindow window({session, dialogs, exportFolder});
    window.show();
    named<QRadioButton>(window, QStringLiteral("optPilastro"))->click();
    named<QCheckBox>(window, QStringLiteral("ckRinforzo"))->click();
    using hpc::beamcolumn::DecBox;
    using hpc::beamcolumn::IntBox;
    using namespace hpc::beamcolumn::fixtures;
    const auto type = [&](auto box, const char* text) {
        named<hpcapp::NumericBox>(window, box)->setText(QString::fromUtf8(text));
    };
    for (const auto& [box, text] : kWorkedWholeBoxes) type(box, text);
    for (const IntBox box : {IntBox::b1, IntBox::b2, IntBox::h1, IntBox::h2}) type(box, "50");
    type(DecBox::fcm, kWorkedFcm);
    type(DecBox::fym, kWorkedFym);
    named<hpcapp::NumericBox>(window, DecBox::Nsd)->setText(QStringLiteral("1500"));
    named<QPushButton>(window, QStringLiteral("pCalcola"))->click();
    QVERIFY(named<QPushButton>(window, QStringLiteral("pVisualizza"))->isEnabled());
    named<hpcapp::SketchCanvas>(window, QStringLiteral("Picture1"))->setItems({});
    int rinforzo = -1;
    QString existingLine, sizingBefore, sizingAfter;
    ModalScript script({[&](QWidget* modal) {
        auto* v = qobject_cast<DomainViewer*>(modal);
        QVERIFY(v);
        rinforzo = v->showStrengthened;
        v->txX->setText(QStringLiteral("1500"));
        v->txY->setText(QStringLiteral("450"));
        QTest::mouseClick(v->viewButton, Qt::LeftButton);
        existingLine = v->existingFactorLabel->text();
        sizingBefore = v->thicknessLabel->text();
        v->txY->setText(QStringLiteral("700"));
        QTest::mouseClick(v->viewButton, Qt::LeftButton);
        sizingAfter = v->thicknessLabel->text();
        v->close();
    }});
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("pVisualizza")), Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(rinforzo, 1);
    QVERIFY(existingLine.endsWith(QStringLiteral("(NON verificata)")));
    // Inside the strengthened domain no thickness is proposed; outside it is.
    QVERIFY(sizingBefore.isEmpty());
    QVERIFY2(sizingAfter.startsWith(QStringLiteral("Spessore minimo del ringrosso per questo punto: ")),
             qPrintable(sizingAfter));
    QVERIFY(!named<hpcapp::SketchCanvas>(window, QStringLiteral("Picture1"))->items().empty()); // drawn again
}

QTEST_MAIN(DomainViewerTest)
#include "test_domain_viewer.moc"

