// The table of design actions in the windows, offscreen: a block pasted from a
// spreadsheet through the clipboard, refused blocks and cells that change
// nothing, a file imported, rows added and deleted, a beam's ratios, the
// governing row, the markers on the viewer's chart, the texts of each language,
// and the actions kept through saving and reopening a project.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "ScriptedDialogs.h"
#include "app/beamcolumn/BeamColumnWindow.h"
#include "app/domainview/DesignActionsTable.h"
#include "app/domainview/DomainViewer.h"
#include "app/shell/NamedWidgets.h"
#include "app/shell/SketchCanvas.h"
#include "beamcolumn/ActionsFile.h"
#include "beamcolumn/DesignActionTexts.h"
#include "interaction/DomainChart.h"
#include "support/LensDomain.h"

using hpc::beamcolumn::NamedAction;
using hpcapp::named;
using hpcapp::domainview::DesignActionsTable;
using hpcapp::domainview::DomainViewer;
namespace fs = std::filesystem;

namespace {

// Twelve combinations as an Italian spreadsheet copies them: ';' between
// columns, decimal commas, a header. "Sisma +X" lies beyond the strengthened
// domain's peak moment (800 kNm): it governs and is not carried.
const char* const kItalianBlock = "Combinazione;N;M;V\r\n"
                                  "SLU 1;1500,5;120,25;45\r\n"
                                  "SLU 2;2000;0;\r\n"
                                  "SLU 3;800;-250;30,5\r\n"
                                  "SLE rara;1200;150;\r\n"
                                  "Sisma +X;1000;900;90\r\n"
                                  "Sisma -X;1000;-350;90\r\n"
                                  "Sisma +Y;600;300;80\r\n"
                                  "Sisma -Y;600;-300;80\r\n"
                                  "Vento +X;1100;210;\r\n"
                                  "Vento -X;1100;-210;\r\n"
                                  "Trazione;-500;50;\r\n"
                                  "Neve;2500;100;\r\n";
constexpr int kGoverningRow = 4;

const QColor kGoverningBackground(255, 215, 215);

bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }

} // namespace

class DesignActionsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pasteTwelveItalianRows();
    void refusedBlocksChangeNothing_data();
    void refusedBlocksChangeNothing();
    void importAFile();
    void atMostTenThousandRows();
    void cellsTakeNumbersOnly_data();
    void cellsTakeNumbersOnly();
    void keysTypedInACell();
    void addAndDeleteRows();
    void beamRatios();
    void markersWhereTheScalesPutThem();
    void texts_data();
    void texts();
    void saveAndReopenKeepTheActions();

private:
    DesignActionsTable& openTable(std::int16_t language = hpc::Italian);
    QTableWidget* table() const { return named<QTableWidget>(*widget, QStringLiteral("actionsTable")); }
    QString summary() const { return named<QLabel>(*widget, QStringLiteral("actionsSummary"))->text(); }
    void click(const char* button)
    {
        QTest::mouseClick(named<QPushButton>(*widget, QString::fromUtf8(button)), Qt::LeftButton);
    }
    void paste(const char* block)
    {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(block));
        click("actionsPaste");
    }
    QString cell(int row, int column) const { return table()->item(row, column)->text(); }
    bool highlighted(int row) const;

    fs::path folder;
    hpc::Session session;
    ScriptedDialogs dialogs;
    hpc::beamcolumn::BeamColumnForm form;
    std::unique_ptr<QWidget> widget; // the table, or the viewer holding it
};

void DesignActionsTest::init()
{
    folder = fs::temp_directory_path() / ("hpc-actions-" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // A calculated jacketed column whose domains are lenses.
    form = hpc::beamcolumn::BeamColumnForm{};
    form.beamOption = false;
    form.columnOption = true;
    form.strengthenBox = true;
    form.record = hpc::SectionRecord{};
    form.domains.existing = hpc::testing::lensDomain(-1000, 3000, 400);
    form.domains.jacketed = hpc::testing::lensDomain(-2000, 6000, 800);
    dialogs = ScriptedDialogs{};
    session = hpc::Session{',', hpc::Italian, folder / "data", &dialogs};
}

void DesignActionsTest::cleanup()
{
    widget.reset();
    fs::remove_all(folder);
}

DesignActionsTable& DesignActionsTest::openTable(std::int16_t language)
{
    session.language = language;
    widget = std::make_unique<DesignActionsTable>(form, session, dialogs);
    widget->resize(800, 500);
    widget->show();
    return static_cast<DesignActionsTable&>(*widget);
}

bool DesignActionsTest::highlighted(int row) const
{
    for (int c = 0; c < table()->columnCount(); ++c) {
        const QTableWidgetItem* item = table()->item(row, c);
        if (item->background().color() != kGoverningBackground || !item->font().bold()) return false;
    }
    return true;
}

// The block read as a file is, its numbers in the form, each row's lambdas the
// core's, the governing row alone highlighted and named in the summary.
void DesignActionsTest::pasteTwelveItalianRows()
{
    DesignActionsTable& t = openTable();
    QSignalSpy changed(&t, &DesignActionsTable::actionsChanged);
    paste(kItalianBlock);
    QVERIFY(dialogs.messages.empty());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(table()->rowCount(), 12);
    QCOMPARE(form.designActions.size(), std::size_t(12));
    QCOMPARE(form.designActions[0], (NamedAction{"SLU 1", 1500.5, 120.25, 45.0}));
    QCOMPARE(form.designActions[1], (NamedAction{"SLU 2", 2000, 0, std::nullopt}));
    QCOMPARE(form.designActions[2].V_kN, std::optional<double>(30.5));
    QCOMPARE(form.designActions[10].N_kN, -500.0);
    QCOMPARE(cell(0, 0), QStringLiteral("SLU 1"));
    QCOMPARE(cell(0, 1), QStringLiteral("1500,5"));
    QCOMPARE(cell(0, 2), QStringLiteral("120,25"));
    QCOMPARE(cell(1, 3), QStringLiteral("-"));
    // Pure compression on the N axis: 3000 / 2000 and 6000 / 2000.
    QCOMPARE(cell(1, 4), QStringLiteral("1,50"));
    QCOMPARE(cell(1, 5), QStringLiteral("3,00"));
    const hpc::beamcolumn::ActionTableTexts texts = hpc::beamcolumn::actionTableTexts(
        hpc::beamcolumn::checkActions(form, form.designActions, ','), form.designActions, hpc::Italian, ',');
    for (int r = 0; r < 12; ++r)
        for (int c = 4; c < table()->columnCount(); ++c)
            QCOMPARE(cell(r, c),
                     QString::fromStdString(texts.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    QCOMPARE(t.check().governing, std::size_t(kGoverningRow));
    QCOMPARE(cell(kGoverningRow, 8), QStringLiteral("NO"));
    QCOMPARE(table()->item(kGoverningRow, 8)->foreground().color(), QColor(255, 0, 0));
    for (int r = 0; r < 12; ++r) QCOMPARE(highlighted(r), r == kGoverningRow);
    QVERIFY(summary().startsWith(QStringLiteral("Azione determinante: Sisma +X (\u03bb = 0,")));
    QVERIFY(summary().endsWith(QStringLiteral("; NON tutte le azioni sono verificate")));
    // A second block goes under the first.
    paste("Extra;100;10\n");
    QCOMPARE(table()->rowCount(), 13);
    QCOMPARE(form.designActions.back().name, std::string("Extra"));
}

// clang-format off
void DesignActionsTest::refusedBlocksChangeNothing_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad number") << "A;1;2\nB;15OO;3\n" << "Riga 2: \"15OO\" non è un numero";
    QTest::newRow("thousands point") << "A;1,5;2\nB;1.500;3\n" << "Riga 2: \"1.500\" non è un numero";
    QTest::newRow("wrong delimiter in a row") << "A;1;2\nB,1,3\n"
                                              << "Riga 2: numero di colonne diverso dalla prima riga (trovate/attese) 1/4";
    QTest::newRow("no M column") << "nome;N;V\nA;1;2\n" << "Riga 1: manca la colonna M";
    QTest::newRow("one column") << "just text\n" << "Riga 1: nessun separatore di colonna (; , o tabulazione)";
    QTest::newRow("empty clipboard") << "" << "";
}
// clang-format on

// A block with a faulty row adds no row at all; the table, the form and the
// chart's actions stay as they were, and the user is told why.
void DesignActionsTest::refusedBlocksChangeNothing()
{
    QFETCH(QString, block);
    QFETCH(QString, message);
    DesignActionsTable& t = openTable();
    paste("A;100;10\nB;200;20\n");
    const std::vector<NamedAction> before = form.designActions;
    QSignalSpy changed(&t, &DesignActionsTable::actionsChanged);
    paste(block.toUtf8().constData());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(form.designActions, before);
    QCOMPARE(table()->rowCount(), 2);
    QCOMPARE(cell(1, 0), QStringLiteral("B"));
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QCOMPARE(dialogs.messages[0].kind, hpc::MessageKind::Error);
    if (!message.isEmpty()) QCOMPARE(QString::fromStdString(dialogs.messages[0].text), message);
}

void DesignActionsTest::importAFile()
{
    openTable();
    paste("Prima;100;10\n");
    const fs::path file = folder / "combinazioni.csv";
    std::ofstream(file, std::ios::binary) << "name,N,M,V\nG1,1500.5,-20,\nG2,-300,45.25,12\n";
    dialogs.fileNames.push_back(QString::fromStdString(file.string()));
    click("actionsImport");
    QCOMPARE(dialogs.fileRequests.back().title, QStringLiteral("Importa azioni di progetto"));
    QVERIFY(dialogs.fileRequests.back().filter.contains(QStringLiteral("*.csv")));
    QVERIFY(dialogs.messages.empty());
    QCOMPARE(form.designActions.size(), std::size_t(3));
    QCOMPARE(form.designActions[1], (NamedAction{"G1", 1500.5, -20, std::nullopt}));
    QCOMPARE(form.designActions[2], (NamedAction{"G2", -300, 45.25, 12.0}));
    QCOMPARE(cell(2, 2), QStringLiteral("45,25"));
    // Cancelled: nothing. A file that cannot be read: told, nothing.
    click("actionsImport");
    QCOMPARE(form.designActions.size(), std::size_t(3));
    std::ofstream(folder / "bad.csv", std::ios::binary) << "name;N;M\nG1;1500;abc\n";
    for (const fs::path& refused : {folder / "missing.csv", folder / "bad.csv"}) {
        dialogs.fileNames.push_back(QString::fromStdString(refused.string()));
        click("actionsImport");
    }
    QCOMPARE(dialogs.count(hpc::MessageKind::Error), 2);
    QVERIFY(
        QString::fromStdString(dialogs.messages[1].text).contains(QStringLiteral("Riga 2: \"abc\" non è un numero")));
    QCOMPARE(form.designActions.size(), std::size_t(3));
    QCOMPARE(table()->rowCount(), 3);
}

// The table holds what a file may: a block that would take it past 10 000
// rows is refused whole, and "Add" beeps on a full table.
void DesignActionsTest::atMostTenThousandRows()
{
    form.designActions.assign(hpc::beamcolumn::kMaxDesignActions - 1, NamedAction{"G", 100, 10, std::nullopt});
    openTable();
    paste("A;1;1\nB;2;2\n");
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(dialogs.messages[0].text), QStringLiteral("Riga 2: più di 10 000 azioni"));
    QCOMPARE(form.designActions.size(), hpc::beamcolumn::kMaxDesignActions - 1);
    paste("A;1;1\n");
    QCOMPARE(form.designActions.size(), hpc::beamcolumn::kMaxDesignActions);
    QCOMPARE(table()->rowCount(), 10000);
    click("actionsAdd");
    QCOMPARE(dialogs.beeps, 1);
    QCOMPARE(form.designActions.size(), hpc::beamcolumn::kMaxDesignActions);
}

// clang-format off
void DesignActionsTest::cellsTakeNumbersOnly_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("shown");
    QTest::newRow("N with a comma") << 1 << "-250,5" << true << "-250,5";
    QTest::newRow("N with a point") << 1 << "-250.5" << true << "-250,5";
    QTest::newRow("M with blanks") << 2 << " 42 " << true << "42";
    QTest::newRow("V emptied") << 3 << "" << true << "-";
    QTest::newRow("V dash") << 3 << "-" << true << "-";
    QTest::newRow("name emptied") << 0 << "" << true << "1";
    QTest::newRow("grouped thousands") << 1 << "1.500,5" << false << "100";
    QTest::newRow("exponent") << 2 << "2e5" << false << "10";
    QTest::newRow("unit") << 3 << "12 kN" << false << "5";
    QTest::newRow("empty N") << 1 << "" << false << "100";
    QTest::newRow("letter O for zero") << 2 << "1O" << false << "10";
}
// clang-format on

// A cell refused keeps its value, beeps and says why; one taken changes the
// form and is shown in the user's decimal mark.
void DesignActionsTest::cellsTakeNumbersOnly()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(QString, shown);
    DesignActionsTable& t = openTable();
    paste("A;100;10;5\n");
    const std::vector<NamedAction> before = form.designActions;
    QSignalSpy changed(&t, &DesignActionsTable::actionsChanged);
    table()->item(0, column)->setText(typed);
    QCOMPARE(cell(0, column), shown);
    QCOMPARE(changed.count(), taken ? 1 : 0);
    QCOMPARE(dialogs.beeps, taken ? 0 : 1);
    const QString status = named<QLabel>(*widget, QStringLiteral("actionsStatus"))->text();
    if (taken) {
        QVERIFY(status.isEmpty());
        QVERIFY(form.designActions != before || column == 3);
    } else {
        QCOMPARE(form.designActions, before);
        QCOMPARE(status, QStringLiteral("Riga 1: \"%1\" non è un numero").arg(typed));
    }
}

// In a number's cell a key that cannot make a number is refused with a beep,
// as in the input boxes, and a text pasted is taken or refused whole.
void DesignActionsTest::keysTypedInACell()
{
    openTable();
    paste("A;100;10;5\n");
    const auto edit = [this](int column) {
        table()->setCurrentCell(0, column);
        table()->editItem(table()->item(0, column));
        auto* editor = table()->viewport()->findChild<QLineEdit*>(); // the open cell's
        if (!editor) qFatal("no cell editor open");
        editor->selectAll();
        return editor;
    };
    // Enter commits once the view has run its queued events; a text that is no
    // number yet keeps the editor open.
    const auto commit = [](QLineEdit* editor) {
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor goes
    };
    QLineEdit* editor = edit(1);
    QTest::keyClicks(editor, "-1e5,2,x");
    QCOMPARE(editor->text(), QStringLiteral("-15,2"));
    QCOMPARE(dialogs.beeps, 3);
    commit(editor);
    QCOMPARE(form.designActions[0].N_kN, -15.2);
    QCOMPARE(cell(0, 1), QStringLiteral("-15,2"));
    // "2e5" pasted: refused whole.
    editor = edit(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("2e5"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("10"));
    QCOMPARE(dialogs.beeps, 4);
    // A sign alone is no number: M keeps its value.
    QTest::keyClicks(editor, "-");
    commit(editor);
    QCOMPARE(form.designActions[0].M_kNm, 10.0);
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(cell(0, 2), QStringLiteral("10"));
    // The name cell takes any text.
    editor = edit(0);
    QTest::keyClicks(editor, "G+0,3Q e");
    commit(editor);
    QCOMPARE(form.designActions[0].name, std::string("G+0,3Q e"));
}

void DesignActionsTest::addAndDeleteRows()
{
    DesignActionsTable& t = openTable();
    paste("A;1;1\nB;2;2\nC;3;3\nD;4;4\n");
    click("actionsAdd");
    QCOMPARE(form.designActions.size(), std::size_t(5));
    QCOMPARE(form.designActions.back(), (NamedAction{"5", 0, 0, std::nullopt}));
    // Rows 1 and 3 selected (B and D): they go, the others stay in order.
    QTest::keyClick(table(), Qt::Key_Escape); // leave the new row's name
    table()->clearSelection();
    table()->selectRow(1);
    table()->selectionModel()->select(table()->model()->index(3, 2), QItemSelectionModel::Select);
    QSignalSpy changed(&t, &DesignActionsTable::actionsChanged);
    click("actionsDelete");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(form.designActions.size(), std::size_t(3));
    QCOMPARE(form.designActions[0].name, std::string("A"));
    QCOMPARE(form.designActions[1].name, std::string("C"));
    QCOMPARE(form.designActions[2].name, std::string("5"));
    QCOMPARE(table()->rowCount(), 3);
    // Nothing selected: nothing deleted.
    table()->clearSelection();
    click("actionsDelete");
    QCOMPARE(form.designActions.size(), std::size_t(3));
}

// A beam: |M| / MRd and |V| / VRd before and after the jacket, the largest
// ratio after it governs.
void DesignActionsTest::beamRatios()
{
    form.beamOption = true;
    form.columnOption = false;
    form.domains = {};
    form.record->MRd = 100;
    form.record->MRd_post = 200;
    form.record->Vrd = 50000; // N
    form.record->Vrd_post = 100000;
    using hpc::beamcolumn::ResultId;
    for (const ResultId id :
         {ResultId::momentExisting, ResultId::momentStrengthened, ResultId::shearExisting, ResultId::shearStrengthened})
        form.result(id).text = "1";
    DesignActionsTable& t = openTable();
    paste("A;0;150;60\nB;0;-250;\nC;0;50;20\n");
    QCOMPARE(table()->horizontalHeaderItem(4)->text(), QStringLiteral("M/MRd"));
    QCOMPARE(table()->horizontalHeaderItem(5)->text(), QStringLiteral("M/MRd rinf."));
    const QStringList a{"1,50", "0,75", "1,20", "0,60", "sì"};
    const QStringList b{"2,50", "1,25", "-", "-", "NO"};
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(cell(0, 4 + c), a[c]);
        QCOMPARE(cell(1, 4 + c), b[c]);
    }
    QCOMPARE(t.check().governing, std::size_t(1));
    QVERIFY(highlighted(1) && !highlighted(0) && !highlighted(2));
    QCOMPARE(summary(),
             QStringLiteral("Azione determinante: B (rapporto = 1,25); NON tutte le azioni sono verificate"));
    // Without a calculation the typed values stay, the check's cells are empty.
    form.record.reset();
    t.refresh();
    QCOMPARE(cell(1, 2), QStringLiteral("-250"));
    QVERIFY(cell(1, 4).isEmpty());
    QVERIFY(summary().isEmpty());
    QVERIFY(!highlighted(1));
}

// Each action a square where the chart's scales put it, its name beside it; the
// governing one red, drawn last. "Sisma +X" (M 900) sets the M scale.
void DesignActionsTest::markersWhereTheScalesPutThem()
{
    auto viewer = std::make_unique<DomainViewer>(session, dialogs, folder, form);
    viewer->show();
    QCoreApplication::processEvents();
    widget = std::move(viewer);
    paste(kItalianBlock);
    auto* canvas = named<hpcapp::SketchCanvas>(*widget, QStringLiteral("Picture1"));
    const double sx = (hpc::kDomainCanvasWidth - 400) / 8000, x0 = 200 + 2000 * sx;
    const double yAxis = hpc::kDomainCanvasHeight / 2, sy = (yAxis - 200) / 900;
    std::vector<hpc::SketchRect> squares;
    std::vector<hpc::SketchText> names;
    for (const hpc::SketchItem& item : canvas->items()) {
        if (const auto* r = std::get_if<hpc::SketchRect>(&item)) squares.push_back(*r);
        if (const auto* t = std::get_if<hpc::SketchText>(&item); t && t->height_twips == 140) names.push_back(*t);
    }
    QCOMPARE(squares.size(), std::size_t(12));
    QCOMPARE(names.size(), std::size_t(12));
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const auto& name = names[i].text;
        const auto action = std::find_if(form.designActions.begin(), form.designActions.end(),
                                         [&](const NamedAction& a) { return a.name == name; });
        QVERIFY2(action != form.designActions.end(), name.c_str());
        QVERIFY(std::abs((squares[i].left + squares[i].right) / 2 - (x0 + action->N_kN * sx)) < 1e-6);
        QVERIFY(std::abs((squares[i].top + squares[i].bottom) / 2 - (yAxis - action->M_kNm * sy)) < 1e-6);
        QVERIFY(names[i].left > squares[i].right);
    }
    QCOMPARE(names.back().text, std::string("Sisma +X"));
    QCOMPARE(squares.back().fillColour, hpc::colours::red);
    const QImage image = canvas->grab().toImage();
    const QPoint governing(
        static_cast<int>(std::lround((x0 + 1000 * sx) * canvas->width() / hpc::kDomainCanvasWidth)),
        static_cast<int>(std::lround((yAxis - 900 * sy) * canvas->height() / hpc::kDomainCanvasHeight)));
    QVERIFY(isRed(image.pixel(governing)));
    // An action deleted leaves the chart with it.
    auto* t = named<QTableWidget>(*widget, QStringLiteral("actionsTable"));
    t->selectRow(kGoverningRow);
    click("actionsDelete");
    std::size_t left = 0;
    for (const hpc::SketchItem& item : canvas->items()) left += std::holds_alternative<hpc::SketchRect>(item);
    QCOMPARE(left, std::size_t(11));
}

// clang-format off
void DesignActionsTest::texts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions"); // Add, Delete, Paste, Import, first and lambda headers
    QTest::addColumn<QString>("summaryStart");
    QTest::newRow("Italian") << 1 << QStringList{"Aggiungi", "Elimina", "Incolla", "Importa...", "Azione", "λ esistente"}
                             << "Azione determinante: ";
    QTest::newRow("Spanish") << 2 << QStringList{"Añadir", "Eliminar", "Pegar", "Importar...", "Acción", "λ existente"}
                             << "Acción determinante: ";
    QTest::newRow("English") << 3 << QStringList{"Add", "Delete", "Paste", "Import...", "Action", "λ existing"}
                             << "Governing action: ";
}
// clang-format on

void DesignActionsTest::texts()
{
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    QFETCH(QString, summaryStart);
    openTable(static_cast<std::int16_t>(language));
    const char* buttons[] = {"actionsAdd", "actionsDelete", "actionsPaste", "actionsImport"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(named<QPushButton>(*widget, QString::fromUtf8(buttons[i]))->text(), captions[i]);
    QCOMPARE(table()->horizontalHeaderItem(0)->text(), captions[4]);
    QCOMPARE(table()->horizontalHeaderItem(4)->text(), captions[5]);
    paste("A;100;10\n");
    QVERIFY(summary().startsWith(summaryStart));
}

// Actions pasted in the beam/column window's dialog make the project unsaved,
// go into its companion table when saved, and come back when it is reopened.
void DesignActionsTest::saveAndReopenKeepTheActions()
{
    const fs::path project = folder / "Pilastro.hpc";
    fs::copy_file(HPC_EXAMPLES_DIR "/column-jacket.hpc", project);
    QStringList names;
    const auto readTable = [&names](QWidget* modal) {
        names.clear();
        auto* t = named<QTableWidget>(*modal, QStringLiteral("actionsTable"));
        for (int r = 0; r < t->rowCount(); ++r) names << t->item(r, 0)->text();
    };
    {
        hpcapp::beamcolumn::BeamColumnWindow window({session, dialogs, folder});
        window.show();
        window.openProjectFile(QString::fromStdString(project.string()));
        named<QPushButton>(window, QStringLiteral("pCalcola"))->click();
        QString lambda;
        ModalScript script({[&](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("frmAzioni"));
            QCOMPARE(modal->windowTitle(), QStringLiteral("Azioni di progetto"));
            QGuiApplication::clipboard()->setText(QString::fromUtf8(kItalianBlock));
            QTest::mouseClick(named<QPushButton>(*modal, QStringLiteral("actionsPaste")), Qt::LeftButton);
            readTable(modal);
            lambda = named<QTableWidget>(*modal, QStringLiteral("actionsTable"))->item(0, 5)->text();
            modal->close();
        }});
        named<QAction>(window, QStringLiteral("Azioni"))->trigger();
        QVERIFY(script.finished());
        QCOMPARE(names.size(), 12);
        QVERIFY2(lambda != QStringLiteral("-") && !lambda.isEmpty(),
                 qPrintable(lambda)); // checked against the calculation
        // Unsaved: closing asks; cancelled, then saved.
        dialogs.saveChoices.push_back(hpcapp::SaveChoice::Cancel);
        window.close();
        QCOMPARE(dialogs.saveQuestions, 1);
        named<QAction>(window, QStringLiteral("Salva"))->trigger();
        QVERIFY(fs::exists(folder / "Pilastro.actions.csv"));
        window.close();
        QCOMPARE(dialogs.saveQuestions, 1);
    }
    QVERIFY(dialogs.messages.empty());
    const QStringList saved = names;
    hpcapp::beamcolumn::BeamColumnWindow reopened({session, dialogs, folder});
    reopened.show();
    reopened.openProjectFile(QString::fromStdString(project.string()));
    ModalScript script({[&](QWidget* modal) {
        readTable(modal);
        modal->close();
    }});
    named<QAction>(reopened, QStringLiteral("Azioni"))->trigger();
    QVERIFY(script.finished());
    QCOMPARE(names, saved);
    QVERIFY(dialogs.messages.empty());
}

QTEST_MAIN(DesignActionsTest)
#include "test_design_actions.moc"
