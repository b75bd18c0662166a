// The interaction-domain viewer rendered offscreen: where the curves and the
// marker land, the "N" label beside the M axis, domains that cannot be drawn,
// the domain files left alone, the texts of each language, the workbook export
// and its failures, and the opening from the beam/column window.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "ScriptedDialogs.h"
#include "app/beamcolumn/BeamColumnWindow.h"
#include "app/domainview/DomainViewer.h"
#include "app/reports/OdtPageNumbers.h"
#include "app/shell/NamedWidgets.h"
#include "app/shell/NumericBox.h"
#include "app/shell/SketchCanvas.h"
#include "app/shell/Twips.h"
#include "interaction/DomainChart.h"
#include "support/AnalysisRecords.h"
#include "support/LensDomain.h"

using hpcapp::named;
namespace fs = std::filesystem;
using hpcapp::domainview::DomainViewer;

namespace {

// Drives the domain viewer offscreen against a form holding two lens-shaped domains, and checks
// what it draws, labels and exports. init builds a fresh temporary folder, form and session for
// each test. open() then builds a viewer from them. Pixel checks turn twip positions into pixels
// with toPixel and probe a small square with anyNear and one of the three colour tests.
// ScriptedDialogs records messages and opened URLs instead of showing them, so the tests can count
// them. cleanup destroys the viewer before it removes the folder the viewer exports into. isBlue
// accepts strong blue with little red or green, which is the existing curve's colour in these
// checks.
bool isBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }
// Dark in all three channels: used for the strengthened curve and for the dot at the design point.
bool isBlack(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }
// Strong red with little green or blue: used for the circle drawn around the design point.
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
    void domainsThatCannotBeDrawn_data();
    void domainsThatCannotBeDrawn();
    void domainFilesAreNotRead();
    void exportWritesANewWorkbookAndOpensIt();
    void exportFailures();
    void openedFromTheBeamColumnWindow();

private:
    DomainViewer& open(std::int16_t language = hpc::Italian, bool showStrengthened = true);
    QImage canvasImage();
    // The viewer's controls by object name.
    QLineEdit* designN() const { return named<QLineEdit>(*viewer, QStringLiteral("txX")); }
    QLineEdit* designM() const { return named<QLineEdit>(*viewer, QStringLiteral("txY")); }
    QPushButton* viewButton() const { return named<QPushButton>(*viewer, QStringLiteral("pVisualizza")); }
    QPushButton* exportButton() const { return named<QPushButton>(*viewer, QStringLiteral("Command3")); }
    QLabel* label(const char* name) const { return named<QLabel>(*viewer, QString::fromUtf8(name)); }
    hpcapp::SketchCanvas* canvas() const { return named<hpcapp::SketchCanvas>(*viewer, QStringLiteral("Picture1")); }
    void redraw() { QTest::mouseClick(viewButton(), Qt::LeftButton); }
    QPoint toPixel(double x_twips, double y_twips) const;
    bool anyNear(const QImage& image, QPoint centre, bool (*test)(QRgb)) const;

    fs::path folder;
    // The tests count the entries of this folder, so only workbooks may land here.
    fs::path exportFolder;
    hpc::Session session;
    // The session keeps a pointer to this member (see init), so the session must not be used after
    // it is gone.
    ScriptedDialogs dialogs;
    hpc::beamcolumn::BeamColumnForm form; // the calculation whose domains the viewer shows
    // Replaced by each open() and reset in cleanup before the folder is removed.
    std::unique_ptr<DomainViewer> viewer;
};

void DomainViewerTest::init()
{
    // The process id keeps concurrent runs of the suite out of each other's folders.
    folder = fs::temp_directory_path() / ("hpc-viewer-" + std::to_string(QCoreApplication::applicationPid()));
    // Clears whatever an earlier run with the same process id left behind.
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    exportFolder = folder / "documents";
    fs::create_directories(exportFolder);
    form = hpc::beamcolumn::BeamColumnForm{};
    // The jacketed domain doubles the existing one in every direction: N from -2000 to 6000
    // instead of -1000 to 3000, and peak M 800 instead of 400. The pixel checks below rely on
    // this.
    form.domains.existing = hpc::testing::lensDomain(-1000, 3000, 400);
    form.domains.jacketed = hpc::testing::lensDomain(-2000, 6000, 800);
    dialogs = ScriptedDialogs{};
    // Comma as the decimal separator, so λ is expected as 1,33 or 0,56 in the labels.
    session = hpc::Session{',', hpc::Italian, folder / "data", &dialogs};
}

void DomainViewerTest::cleanup()
{
    viewer.reset();
    fs::remove_all(folder);
}

DomainViewer& DomainViewerTest::open(std::int16_t language, bool showStrengthened)
{
    // Both settings must be in place before the viewer is built, since each call replaces the
    // previous viewer with a new one.
    session.language = language;
    form.strengthenBox = showStrengthened;
    viewer = std::make_unique<DomainViewer>(session, dialogs, exportFolder, form);
    viewer->show();
    // Lets the show and the first paint finish before any test grabs pixels.
    QCoreApplication::processEvents();
    return *viewer;
}

// grab renders the canvas at its current widget size, so pixel positions follow its real width and
// height.
QImage DomainViewerTest::canvasImage() { return canvas()->grab().toImage(); }

// Scales twips linearly by widget size over the canvas's twip extent and rounds to the nearest
// pixel. For example, half of kDomainCanvasWidth lands at half the widget width.
QPoint DomainViewerTest::toPixel(double x, double y) const
{
    const QWidget* c = canvas();
    return {static_cast<int>(std::lround(x * c->width() / hpc::kDomainCanvasWidth)),
            static_cast<int>(std::lround(y * c->height() / hpc::kDomainCanvasHeight))};
}

// Lines are a few pixels wide and antialiased: look around the exact point.
bool DomainViewerTest::anyNear(const QImage& image, QPoint centre, bool (*test)(QRgb)) const
{
    // Searches a 5 x 5 square around the point. image.valid skips positions off the image, so
    // points on an edge never read outside it.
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
    // Margins of 200 twips on both sides leave kDomainCanvasWidth - 400 for the 8000 kN span from
    // -2000 to 6000. x0 is where N = 0 falls, 2000 kN right of the left margin.
    const double sx = (hpc::kDomainCanvasWidth - 400) / 8000, x0 = 200 + 2000 * sx;
    // The M axis runs across the middle. 800 kNm fills the half-height above it, less the 200-twip
    // top margin, so 400 kNm sits at yAxis - 400 sy, halfway up.
    const double yAxis = hpc::kDomainCanvasHeight / 2, sy = (yAxis - 200) / 800;
    QVERIFY(anyNear(image, toPixel(x0 + 2000 * sx, 200), isBlack));
    // The existing curve is mirrored about the N axis, so its peak shows both at +400 and at -400
    // kNm.
    QVERIFY(anyNear(image, toPixel(x0 + 1000 * sx, yAxis - 400 * sy), isBlue));
    QVERIFY(anyNear(image, toPixel(x0 + 1000 * sx, yAxis + 400 * sy), isBlue));
    // At N = 1000 the existing curve stops at 400 kNm, so 600 kNm straight above it must not be
    // blue.
    QVERIFY(!anyNear(image, toPixel(x0 + 1000 * sx, yAxis - 600 * sy), isBlue));
    // Without the jacket the existing domain alone fills the box.
    open(hpc::Italian, 0);
    const QImage alone = canvasImage();
    // Alone, the span is the 4000 kN from -1000 to 3000. The peak at N = 1000 lies 2000 kN from
    // the left end and touches the top margin.
    const double sxAlone = (hpc::kDomainCanvasWidth - 400) / 4000;
    QVERIFY(anyNear(alone, toPixel(200 + 2000 * sxAlone, 200), isBlue));
    // Where the jacketed peak was drawn before, nothing black remains.
    QVERIFY(!anyNear(alone, toPixel(x0 + 2000 * sx, 200), isBlack));
}

void DomainViewerTest::oneMarkerAfterTwoRedraws()
{
    open();
    const double sx = (hpc::kDomainCanvasWidth - 400) / 8000, x0 = 200 + 2000 * sx;
    const double yAxis = hpc::kDomainCanvasHeight / 2, sy = (yAxis - 200) / 800;
    // At first the boxes are empty: the marker (radius 100 twips) sits at the origin.
    QVERIFY(anyNear(canvasImage(), toPixel(x0 + 100, yAxis - 40), isRed));
    // First point (4000; -300), then (500; 600). Only the second may remain drawn.
    designN()->setText(QStringLiteral("4000"));
    designM()->setText(QStringLiteral("-300"));
    redraw();
    designN()->setText(QStringLiteral("500"));
    designM()->setText(QStringLiteral("600"));
    redraw();
    const QImage image = canvasImage();
    // The black dot sits at the design point and the red circle passes 100 twips to its right.
    QVERIFY(anyNear(image, toPixel(x0 + 500 * sx, yAxis - 600 * sy), isBlack));
    QVERIFY(anyNear(image, toPixel(x0 + 500 * sx + 100, yAxis - 600 * sy), isRed));
    // Neither the first point nor the initial marker at the origin survives the second redraw.
    QVERIFY(!anyNear(image, toPixel(x0 + 4000 * sx, yAxis + 300 * sy), isBlack));
    QVERIFY(!anyNear(image, toPixel(x0 + 4000 * sx + 100, yAxis + 300 * sy), isRed));
    QVERIFY(!anyNear(image, toPixel(x0 + 100, yAxis - 40), isRed));
    // 600 t = 400 sin(pi (500 t + 1000) / 4000) at t = 0.5625.
    QCOMPARE(label("LabSdF")->text(), QStringLiteral("Sezione non rinforzata: \u03bb = 0,56 (NON verificata)"));
    // By the same formula, the jacketed curve at N = 500 reaches 800 sin(pi (500 + 2000) / 8000) ≈
    // 665 kNm, above 600, so the point is judged inside.
    QVERIFY(label("LabSdP")->text().endsWith(QStringLiteral("(verificata)")));
}

void DomainViewerTest::axisLabelFollowsTheMAxis()
{
    // Without the jacket, only the existing domain sets the N scale.
    open(hpc::Italian, false);
    // N from -1000 to 3000 kN: the M axis a quarter of the way across.
    const double x0 = 200 + (hpc::kDomainCanvasWidth - 400) / 4;
    // Label1 sits 200 twips right of the M axis, converted to pixels with px.
    QCOMPARE(label("Label1")->x(), hpcapp::px(static_cast<int>(x0 + 200)));
    // Label2 stays at a fixed place whatever the domain.
    QCOMPARE(label("Label2")->pos(), QPoint(hpcapp::px(1560), hpcapp::px(120)));
    // From -2000 to 6000 kN with the jacketed domain: still a quarter.
    form.strengthenBox = true;
    redraw();
    QCOMPARE(label("Label1")->x(), hpcapp::px(static_cast<int>(200 + (hpc::kDomainCanvasWidth - 400) / 4 + 200)));
}

// clang-format off
void DomainViewerTest::texts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions"); // title, VERIFICA, export, redraw
    QTest::addColumn<QString>("existingLine");
    QTest::addColumn<QString>("strengthenedLine");
    // Only N = -750 is given, so the point lies on the N axis. The existing domain reaches -1000
    // kN there, giving 1000 / 750 ≈ 1.33, and the jacketed one reaches twice as far.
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
// clang-format on

void DomainViewerTest::texts()
{
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    QFETCH(QString, existingLine);
    QFETCH(QString, strengthenedLine);
    DomainViewer& w = open(static_cast<std::int16_t>(language));
    QCOMPARE(w.windowTitle(), captions[0]);
    QCOMPARE(label("Label3")->text(), captions[1]);
    QCOMPARE(exportButton()->text(), captions[2]);
    QCOMPARE(viewButton()->text(), captions[3]);
    // The N box's tooltip is the same Italian text in every row.
    QCOMPARE(designN()->toolTip(), QStringLiteral("Inserire il valore dello sforzo normale di progetto"));
    // No judgement is shown before the first redraw.
    QVERIFY(label("LabSdF")->text().isEmpty() && label("LabSdP")->text().isEmpty());
    designN()->setText(QStringLiteral("-750"));
    redraw();
    QCOMPARE(label("LabSdF")->text(), existingLine);
    QCOMPARE(label("LabSdP")->text(), strengthenedLine);
    // Clearing N and redrawing empties both lines again.
    designN()->clear();
    redraw();
    QVERIFY(label("LabSdF")->text().isEmpty() && label("LabSdP")->text().isEmpty());
}

// clang-format off
void DomainViewerTest::domainsThatCannotBeDrawn_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");
    // zeros keeps the value-initialised table, where every point is at zero and there is no N
    // extent to scale by.
    QTest::newRow("no extent") << "zeros" << "Division by zero";
    // flat has N extent but every moment is zero, so the M scale has nothing to divide by.
    QTest::newRow("no moment") << "flat" << "Division by zero";
    // A single NaN moment is reported as Overflow, not as a division by zero.
    QTest::newRow("not a number") << "nan" << "Overflow";
}
// clang-format on

void DomainViewerTest::domainsThatCannotBeDrawn()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    hpc::DomainTable existing{};
    if (fault == QLatin1String("flat")) existing = hpc::testing::lensDomain(-1000, 3000, 0);
    if (fault == QLatin1String("nan")) {
        existing = hpc::testing::lensDomain(-1000, 3000, 400);
        existing[7].M_kNm = std::numeric_limits<double>::quiet_NaN();
    }
    form.domains.existing = existing;
    DomainViewer& w = open(hpc::Italian, false);
    // Exactly one error dialog, nothing on the canvas, and the window still shown.
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QCOMPARE(dialogs.messages[0].kind, hpc::MessageKind::Error);
    QCOMPARE(QString::fromStdString(dialogs.messages[0].text), error);
    QVERIFY(canvas()->items().empty());
    QVERIFY(w.isVisible());
    // The window stays usable: a good domain draws on the next press.
    form.domains.existing = hpc::testing::lensDomain(-1000, 3000, 400);
    // The redraw uses the replaced domain, draws it, and shows no second message.
    redraw();
    QVERIFY(!canvas()->items().empty());
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
}

// The domains come from the calculation in memory: what lies in the data
// folder now (a later run's files, or damaged ones) is not read.
void DomainViewerTest::domainFilesAreNotRead()
{
    // A line that is not a number: if read, it would bring up a message.
    std::ofstream(folder / "data" / "SdF.txt", std::ios::binary) << "        abc        1,00\r\n";
    // A tiny domain, peak 8 kNm between -20 and 60 kN. It cannot hold (1000; 450), so a verified
    // strengthened line shows it was not used.
    hpc::writeDomainFile(folder / "data" / "SdP.txt", hpc::testing::lensDomain(-20, 60, 8), ',');
    open();
    designN()->setText(QStringLiteral("1000"));
    designM()->setText(QStringLiteral("450"));
    redraw();
    QVERIFY(dialogs.messages.empty());
    // From the calculation, the existing curve at N = 1000 reaches 400 sin(pi / 2) = 400, which is
    // below 450. The jacketed curve reaches 800 sin(3 pi / 8) ≈ 739, which is above it.
    QVERIFY(label("LabSdF")->text().endsWith(QStringLiteral("(NON verificata)")));
    QVERIFY(label("LabSdP")->text().endsWith(QStringLiteral(" (verificata)")));
    // The calculation's jacketed peak (2000; 800) on the top margin.
    const double sx = (hpc::kDomainCanvasWidth - 400) / 8000, x0 = 200 + 2000 * sx;
    QVERIFY(anyNear(canvasImage(), toPixel(x0 + 2000 * sx, 200), isBlack));
}

void DomainViewerTest::exportWritesANewWorkbookAndOpensIt()
{
    open();
    // Two presses in a row must produce two distinct workbooks, both opened.
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    QCOMPARE(dialogs.opened.size(), std::size_t(2));
    QVERIFY(dialogs.opened[0] != dialogs.opened[1]);
    for (const QUrl& url : dialogs.opened) {
        const fs::path file = url.toLocalFile().toStdString();
        QCOMPARE(file.parent_path(), exportFolder);
        // rfind with position 0 tests only for the prefix.
        QVERIFY(file.filename().string().rfind("Domini M-N ", 0) == 0);
        // More than 1000 bytes, so a filled package rather than an empty file.
        QVERIFY(fs::file_size(file) > 1000);
        // Numbers with a point whatever the C library's locale (the suite also
        // runs under it_IT.UTF-8 and es_ES.UTF-8, where printf writes a comma).
        QFile workbook(url.toLocalFile());
        QVERIFY(workbook.open(QIODevice::ReadOnly));
        const QByteArray package = workbook.readAll();
        // Neither the sheet nor the chart may hold element text that starts with digits, a comma
        // and a digit.
        for (const char* member : {"xl/worksheets/sheet1.xml", "xl/charts/chart1.xml"}) {
            const std::optional<QByteArray> xml = hpcapp::reports::packageMember(package, member);
            QVERIFY2(xml.has_value(), member);
            QVERIFY2(!QString::fromUtf8(*xml).contains(QRegularExpression(QStringLiteral(">-?\\d+,\\d"))), member);
        }
        const std::optional<QByteArray> sheet = hpcapp::reports::packageMember(package, "xl/worksheets/sheet1.xml");
        // The sheet must also hold at least one value cell written with a decimal point.
        QVERIFY(sheet &&
                QString::fromUtf8(*sheet).contains(QRegularExpression(QStringLiteral("<v>-?\\d+\\.\\d+</v>"))));
    }
    // Exactly the two workbooks, with no temporary files left beside them.
    QCOMPARE(std::distance(fs::directory_iterator(exportFolder), fs::directory_iterator()), 2);
    QVERIFY(dialogs.messages.empty());
    // Nothing on the desktop opens it: the user is told where it is.
    dialogs.desktopOpens = false;
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    // The message names the path of the last recorded open request.
    QVERIFY(QString::fromStdString(dialogs.messages[0].text).contains(dialogs.opened.back().toLocalFile()));
}

void DomainViewerTest::exportFailures()
{
    open();
    // A documents folder that is gone: reported, nothing opened.
    fs::remove_all(exportFolder);
    // Export into a folder that no longer exists.
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    QCOMPARE(dialogs.count(hpc::MessageKind::Error), 1);
    QVERIFY(dialogs.opened.empty());
    // A workbook that cannot take its name once written (a folder is there):
    // reported, and its temporary file is gone.
    fs::create_directories(exportFolder / "taken.xlsx" / "inside");
    fs::path taken = exportFolder / "taken.xlsx";
    // Called directly with a fixed target name and WorkbookName::Replace, so the directory blocks
    // the final rename.
    QCOMPARE(hpcapp::domainview::exportDomainWorkbook(session, form.domains, true, taken,
                                                      hpcapp::domainview::WorkbookName::Replace),
             hpcapp::domainview::ExportOutcome::Failed);
    QCOMPARE(dialogs.count(hpc::MessageKind::Error), 2);
    QCOMPARE(std::distance(fs::directory_iterator(exportFolder), fs::directory_iterator()), 1);
    fs::remove_all(exportFolder / "taken.xlsx");
    // A value that its field cannot hold: its error, no workbook.
    form.domains.jacketed->at(3).N_kN = std::numeric_limits<double>::infinity();
    dialogs.messages.clear();
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QCOMPARE(dialogs.messages[0].text, std::string("Overflow"));
    QCOMPARE(std::distance(fs::directory_iterator(exportFolder), fs::directory_iterator()), 0);
    // Without the existing domain nothing happens.
    form.domains.existing.reset();
    dialogs.messages.clear();
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    // No message and nothing opened.
    QVERIFY(dialogs.messages.empty() && dialogs.opened.empty());
}

void DomainViewerTest::openedFromTheBeamColumnWindow()
{
    hpcapp::beamcolumn::BeamColumnWindow window({session, dialogs, exportFolder});
    window.show();
    // Column option and jacket ticked, so the calculation yields both domains.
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
    // The design axial force matches the N typed in the viewer below.
    named<hpcapp::NumericBox>(window, DecBox::Nsd)->setText(QStringLiteral("1500"));
    named<QPushButton>(window, QStringLiteral("pCalcola"))->click();
    // A successful calculation enables the view button.
    QVERIFY(named<QPushButton>(window, QStringLiteral("pVisualizza"))->isEnabled());
    // Empties the main window's drawing so the last check can see it drawn again after the viewer
    // closes.
    named<hpcapp::SketchCanvas>(window, QStringLiteral("Picture1"))->setItems({});
    QString existingLine, strengthenedLine, sizingBefore, sizingAfter;
    // The script receives the modal widget opened by the click below. The texts are copied into
    // the outer strings and checked once it has closed.
    ModalScript script({[&](QWidget* modal) {
        QVERIFY(qobject_cast<DomainViewer*>(modal));
        const auto text = [modal](const char* name) { return named<QLabel>(*modal, QString::fromUtf8(name))->text(); };
        auto* redraw = named<QPushButton>(*modal, QStringLiteral("pVisualizza"));
        named<QLineEdit>(*modal, QStringLiteral("txX"))->setText(QStringLiteral("1500"));
        named<QLineEdit>(*modal, QStringLiteral("txY"))->setText(QStringLiteral("450"));
        QTest::mouseClick(redraw, Qt::LeftButton);
        existingLine = text("LabSdF");
        strengthenedLine = text("LabSdP");
        sizingBefore = text("LabSpessore");
        // Same N with M raised to 700, the point of the second judgement.
        named<QLineEdit>(*modal, QStringLiteral("txY"))->setText(QStringLiteral("700"));
        QTest::mouseClick(redraw, Qt::LeftButton);
        sizingAfter = text("LabSpessore");
        modal->close();
    }});
    QTest::mouseClick(named<QPushButton>(window, QStringLiteral("pVisualizza")), Qt::LeftButton);
    // Confirms the script ran and the viewer was the modal that appeared.
    QVERIFY(script.finished());
    QVERIFY(existingLine.endsWith(QStringLiteral("(NON verificata)")));
    // The jacket is ticked: the strengthened domain is there and judged.
    QVERIFY(strengthenedLine.endsWith(QStringLiteral(" (verificata)")));
    // Inside the strengthened domain no thickness is proposed; outside it is.
    QVERIFY(sizingBefore.isEmpty());
    QVERIFY2(sizingAfter.startsWith(QStringLiteral("Spessore minimo del ringrosso per questo punto: ")),
             qPrintable(sizingAfter));
    QVERIFY(!named<hpcapp::SketchCanvas>(window, QStringLiteral("Picture1"))->items().empty()); // drawn again
}

QTEST_MAIN(DomainViewerTest)
#include "test_domain_viewer.moc"
