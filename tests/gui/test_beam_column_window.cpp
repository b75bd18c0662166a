// The beam/column window driven through its widgets: switches, thin-jacket
// questions, presets, "Calcola" against the batch calculator, project files and
// the texts of each language.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ScriptedDialogs.h"
#include "app/beamcolumn/BeamColumnWindow.h"
#include "app/shell/SketchCanvas.h"
#include "app/shell/BorderedPanel.h"
#include "app/shell/Documents.h"
#include "app/shell/HelpWindow.h"
#include "app/shell/NumericBox.h"
#include "app/shell/Pictures.h"
#include "cli/Batch.h"

namespace fs = std::filesystem;
using hpc::beamcolumn::ResultId;
using hpcapp::beamcolumn::BeamColumnWindow;

class BeamColumnWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { hpcapp::loadResources(); }
    void init();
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
    void calcolaShowsWhatTheBatchCalculatorPrints_data();
    void calcolaShowsWhatTheBatchCalculatorPrints();
    void missingInputsTurnTheStatusBarYellow();
    void canvasClickOnAnEmptyFormReportsTheErrors();
    void saveAndReopen();
    void cancelledDialogs();
    void languageTexts_data();
    void languageTexts();
    void coverRemovalHelp_data();
    void coverRemovalHelp();
    void guideDataSheetAndWebSite_data();
    void guideDataSheetAndWebSite();

private:
    BeamColumnWindow& open(std::int16_t lingua, char separator = ',');
    void leave(hpcapp::NumericBox* from, hpcapp::NumericBox* to);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    hpc::Session session;
    std::unique_ptr<BeamColumnWindow> window;
};

void BeamColumnWindowTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<ScriptedDialogs>();
}

BeamColumnWindow& BeamColumnWindowTest::open(std::int16_t lingua, char separator)
{
    session = hpc::Session{};
    session.lingua = lingua;
    session.decimalSeparator = separator;
    session.dataDir = dir->path().toStdString();
    session.ui = dialogs.get();
    window = std::make_unique<BeamColumnWindow>(session, *dialogs, session.dataDir);
    window->show();
    window->activateWindow();
    [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(window.get());
    return *window;
}

void BeamColumnWindowTest::leave(hpcapp::NumericBox* from, hpcapp::NumericBox* to)
{
    from->setFocus(Qt::MouseFocusReason);
    to->setFocus(Qt::TabFocusReason);
    QTest::qWait(20); // the lost-focus handler runs once the focus has moved
}

void BeamColumnWindowTest::startsAsAnEmptyBeam()
{
    BeamColumnWindow& w = open(1);
    QVERIFY(w.optTrave->isChecked());
    QVERIFY(!w.txDec[3]->isEnabled());
    QCOMPARE(w.txDec[3]->palette().color(QPalette::Base), QColor(238, 243, 250));
    QVERIFY(!w.asxPanel3->isEnabled());
    for (int i = 8; i <= 12; ++i) QCOMPARE(w.txInt[i]->text(), QString());
    QVERIFY(!w.pVisualizza->isEnabled());
    QVERIFY(!w.Stampa->isEnabled());
    QVERIFY(w.optFC3->isChecked());
    QCOMPARE(w.labtitolo->text(), QStringLiteral("Trave"));
    QVERIFY(w.Image2->isVisible() && !w.Image1->isVisible());
    QVERIFY(!w.Picture1->isVisible());
    // Neither Escape nor Enter in a box closes the window or starts a calculation.
    QTest::keyClick(w.txInt[1], Qt::Key_Return);
    QTest::keyClick(w.txInt[1], Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QCOMPARE(dialogs->beeps, 0);
}

void BeamColumnWindowTest::memberTypeAndJacketSwitches_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("editable"); // txInt(8..12), then txDec(3)
    QTest::newRow("form load") << QStringList{} << "00000 0";
    QTest::newRow("jacket on a beam") << QStringList{"rinforzo"} << "11101 0";
    QTest::newRow("jacket then column") << QStringList{"rinforzo", "pilastro"} << "11110 1";
    QTest::newRow("column then jacket") << QStringList{"pilastro", "rinforzo"} << "11110 1";
    QTest::newRow("symmetric column") << QStringList{"pilastro", "rinforzo", "check2"} << "10000 1";
    QTest::newRow("symmetric off again on a beam") << QStringList{"rinforzo", "check2", "check2"} << "11101 0";
    QTest::newRow("jacket off again") << QStringList{"pilastro", "rinforzo", "rinforzo"} << "00000 1";
}

void BeamColumnWindowTest::memberTypeAndJacketSwitches()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, editable);
    BeamColumnWindow& w = open(1);
    for (const QString& c : clicks) {
        if (c == "pilastro")
            w.optPilastro->click();
        else if (c == "trave")
            w.optTrave->click();
        else if (c == "rinforzo")
            w.ckRinforzo->click();
        else if (c == "check2")
            w.Check2->click();
    }
    QString actual;
    for (int i = 8; i <= 12; ++i) actual += w.txInt[i]->isEnabled() ? '1' : '0';
    actual += w.txDec[3]->isEnabled() ? " 1" : " 0";
    QCOMPARE(actual, editable);
    for (int i = 8; i <= 12; ++i)
        QCOMPARE(w.txInt[i]->palette().color(QPalette::Base),
                 editable[i - 8] == '1' ? QColor(Qt::white) : QColor(238, 243, 250));
    const bool jacket = w.ckRinforzo->isChecked();
    const QStringList presets =
        jacket ? QStringList{"", "", "", "", "70", "38000", "2500", "8,5", "0,75", "0,90"} : QStringList(10, QString());
    for (int i = 4; i <= 9; ++i) QCOMPARE(w.txDec[i]->text(), presets[i]);
}

void BeamColumnWindowTest::memberChangeEmptiesAxialLoadAndTopJacket()
{
    BeamColumnWindow& w = open(1);
    w.optPilastro->click();
    w.ckRinforzo->click();
    w.txDec[3]->setText("1200");
    w.txInt[11]->setText("40");
    w.txInt[8]->setText("40");
    w.optTrave->click();
    QCOMPARE(w.txDec[3]->text(), QString());
    QCOMPARE(w.txInt[11]->text(), QString());
    QCOMPARE(w.txInt[8]->text(), QStringLiteral("40"));
    QVERIFY(!w.Picture1->isVisible());
}

void BeamColumnWindowTest::thinJacketQuestions_data()
{
    QTest::addColumn<int>("lingua");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("jacketAfter"); // b1, b2, h1
    QTest::addColumn<int>("focusBox"); // 0: focus left where the user put it
    QTest::newRow("No empties the box and puts the focus back")
        << 1 << QList<bool>{false, false} << 2 << QStringList{"", "20", ""} << 10;
    QTest::newRow("Yes once, then no more questions")
        << 1 << QList<bool>{true} << 1 << QStringList{"5", "20", "3"} << 0;
    QTest::newRow("no language chosen: no question") << 0 << QList<bool>{} << 0 << QStringList{"5", "20", "3"} << 0;
}

void BeamColumnWindowTest::thinJacketQuestions()
{
    QFETCH(int, lingua);
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    QFETCH(QStringList, jacketAfter);
    QFETCH(int, focusBox);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(lingua));
    w.ckRinforzo->click();
    for (bool a : answers) dialogs->answers.push_back(a);
    w.txInt[8]->setText("5");
    w.txInt[9]->setText("20");
    w.txInt[10]->setText("3");
    leave(w.txInt[1], w.txInt[2]);
    if (focusBox) QTRY_VERIFY(w.txInt[focusBox]->hasFocus());
    leave(w.txInt[2], w.txInt[3]); // a second lost focus: after a Yes nothing more is asked
    QCOMPARE(dialogs->count(hpc::MessageKind::Question), questions);
    if (questions > 0)
        QCOMPARE(dialogs->messages[0].text, std::string("Attenzione è consigliato uno spessore minimo di Strativ HPC "
                                                        "non inferiore a 10 mm. Continuare con questo spessore?"));
    for (int i = 0; i < 3; ++i) QCOMPARE(w.txInt[8 + i]->text(), jacketAfter[i]);
}

void BeamColumnWindowTest::symmetricJacketCopiesB1OnLeavingABox()
{
    BeamColumnWindow& w = open(1);
    w.optPilastro->click();
    w.ckRinforzo->click();
    w.Check2->click();
    w.txInt[8]->setText("40");
    leave(w.txInt[8], w.txInt[1]);
    for (int i = 9; i <= 11; ++i) QCOMPARE(w.txInt[i]->text(), QStringLiteral("40"));
}

void BeamColumnWindowTest::presets_data()
{
    QTest::addColumn<int>("lingua");
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("concreteClass");
    QTest::addColumn<int>("steelGrade");
    QTest::addColumn<QString>("fcm");
    QTest::addColumn<QString>("fym");
    QTest::newRow("C25/30 and B450C, comma") << 1 << ',' << 4 << 0 << "33,00"
                                             << "391,30";
    QTest::newRow("C25/30 and B450C, point, English") << 3 << '.' << 4 << 0 << "33.00"
                                                      << "391.30";
    QTest::newRow("C35/45 and B500 in Spanish") << 2 << ',' << 8 << 1 << "43,00"
                                                << "416,67";
    QTest::newRow("C8/10 and FeB32k, point") << 1 << '.' << 0 << 3 << "16.00"
                                             << "273.91";
}

void BeamColumnWindowTest::presets()
{
    QFETCH(int, lingua);
    QFETCH(char, separator);
    QFETCH(int, concreteClass);
    QFETCH(int, steelGrade);
    QFETCH(QString, fcm);
    QFETCH(QString, fym);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(lingua), separator);
    w.txDec[1]->setText("30");
    w.txDec[2]->setText("450");
    // Opening the panel before choosing copies its empty boxes into fcm and fym.
    QTest::mouseClick(w.Label7[8], Qt::LeftButton);
    QVERIFY(w.asxPanel18->isVisible());
    QCOMPARE(w.txDec[1]->text(), QString());
    QCOMPARE(w.txDec[2]->text(), QString());
    QVERIFY(w.optFC1->isChecked());
    w.optFC3->click();

    emit w.Combo1->activated(concreteClass);
    emit w.Combo2->activated(steelGrade);
    QCOMPARE(w.txRck0->text(), fcm);
    QCOMPARE(w.txACC1->text(), fym);
    QVERIFY(w.Label7[9]->isVisible() && w.Label7[10]->isVisible());
    w.Command2->click();
    QVERIFY(!w.asxPanel18->isVisible());
    QCOMPARE(w.txDec[1]->text(), fcm);
    QCOMPARE(w.txDec[2]->text(), fym);
    QVERIFY(w.optFC1->isChecked());
}

void BeamColumnWindowTest::calcolaShowsWhatTheBatchCalculatorPrints_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("lingua");
    QTest::addColumn<char>("separator");
    for (const char* project :
         {"column-jacket.hpc", "column-jacket-cover-removal.hpc", "worked-column.hpc", "beam-jacket.hpc", "beam.hpc"}) {
        QTest::addRow("%s, Italian, comma", project) << project << 1 << ',';
        QTest::addRow("%s, English, point", project) << project << 3 << '.';
    }
}

void BeamColumnWindowTest::calcolaShowsWhatTheBatchCalculatorPrints()
{
    QFETCH(QString, project);
    QFETCH(int, lingua);
    QFETCH(char, separator);
    const fs::path file = fs::path(HPC_EXAMPLES_DIR) / project.toStdString();
    BeamColumnWindow& w = open(static_cast<std::int16_t>(lingua), separator);
    dialogs->fileNames.push_back(QString::fromStdString(file.string()));
    w.Apri->trigger();
    QElapsedTimer clock;
    clock.start();
    w.pCalcola->click();
    qInfo("Calcola on %s: %lld ms", qPrintable(project), static_cast<long long>(clock.elapsed()));

    QTemporaryDir batchDir;
    hpc::cli::BatchOptions options;
    options.json = true;
    options.decimalSeparator = separator;
    options.lingua = static_cast<std::int16_t>(lingua);
    options.domainDir = batchDir.path().toStdString();
    const auto report = nlohmann::json::parse(hpc::cli::runBeamColumnFile(file, options).text);
    const auto& display = report.at("display");
    QCOMPARE(display.size(), size_t(hpc::beamcolumn::kResultCount));
    for (int i = 0; i < hpc::beamcolumn::kResultCount; ++i) {
        const char* name = hpc::beamcolumn::resultName(ResultId(i));
        QCOMPARE(w.results[i]->text(), QString::fromStdString(display.at(name).get<std::string>()));
    }
    QVERIFY(w.Picture1->isVisible());
    QVERIFY(!w.Picture1->items().empty());
    const bool column = w.optPilastro->isChecked();
    QCOMPARE(w.pVisualizza->isEnabled(), column);
    QCOMPARE(w.Stampa->isEnabled(), lingua != 3);
    QCOMPARE(fs::exists(session.dataDir / "SdF.txt"), column);
}

void BeamColumnWindowTest::missingInputsTurnTheStatusBarYellow()
{
    BeamColumnWindow& w = open(3);
    w.pCalcola->click();
    QCOMPARE(dialogs->beeps, 1);
    QCOMPARE(w.asxPanel8->caption(), QStringLiteral("Attenzione! E' necessario valorizzare tutti i campi richiesti."));
    QCOMPARE(w.asxPanel8->backgroundColour(), hpc::colours::yellow);
    QTRY_VERIFY(w.txInt[1]->hasFocus());
    // Typing into a decimal box leaves the status bar as it is.
    w.txInt[1]->setText("300");
    QCOMPARE(w.asxPanel8->backgroundColour(), hpc::colours::yellow);
}

void BeamColumnWindowTest::canvasClickOnAnEmptyFormReportsTheErrors()
{
    BeamColumnWindow& w = open(1);
    w.clickCanvas();
    QVERIFY(!dialogs->messages.empty());
    QCOMPARE(dialogs->messages.back().text, std::string("Division by zero"));
    QVERIFY(w.Picture1->isVisible());
    QVERIFY(w.Picture1->items().empty());
}

void BeamColumnWindowTest::saveAndReopen()
{
    BeamColumnWindow& a = open(1);
    a.optPilastro->click();
    a.ckRinforzo->click();
    const char* whole[] = {"", "300", "500", "30", "603", "402", "8", "200", "40", "30", "40", "20", ""};
    for (int i = 1; i <= 11; ++i) a.txInt[i]->setText(whole[i]);
    a.txDec[1]->setText("25,5");
    a.txDec[2]->setText("430");
    a.txDec[3]->setText("1200,5");
    a.optFC2->click();
    a.Check1->click();
    const QString base = dir->filePath("trave1");
    dialogs->fileNames.push_back(base);
    a.Salva->trigger();
    QVERIFY(QFileInfo::exists(base + ".hpc"));
    QCOMPARE(dialogs->fileRequests.back().title, QStringLiteral("Salva"));
    QStringList saved;
    for (int i = 1; i <= 12; ++i) saved << a.txInt[i]->text();
    for (int i = 1; i <= 3; ++i) saved << a.txDec[i]->text();

    BeamColumnWindow& b = open(1);
    dialogs->fileNames.push_back(base + ".hpc");
    b.Apri->trigger();
    QStringList reopened;
    for (int i = 1; i <= 12; ++i) reopened << b.txInt[i]->text();
    for (int i = 1; i <= 3; ++i) reopened << b.txDec[i]->text();
    QCOMPARE(reopened, saved);
    QVERIFY(b.optPilastro->isChecked() && b.ckRinforzo->isChecked() && b.optFC2->isChecked());
    QVERIFY(b.Check1->isChecked() && !b.Check2->isChecked());
    QVERIFY(b.LabNomeFile->isVisible() && b.Label68->isVisible());
    QCOMPARE(b.LabNomeFile->text(), QStringLiteral(" trave1 "));
    QVERIFY(b.Picture1->isVisible());
    QVERIFY(!b.pVisualizza->isEnabled());
}

void BeamColumnWindowTest::cancelledDialogs()
{
    BeamColumnWindow& w = open(1);
    w.Salva->trigger(); // cancelled: nothing written
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
    w.Apri->trigger(); // cancelled: the label shows an empty name, results are emptied
    QVERIFY(w.LabNomeFile->isVisible());
    QCOMPARE(w.LabNomeFile->text(), QString());
    QVERIFY(!w.pVisualizza->isEnabled());
}

void BeamColumnWindowTest::languageTexts_data()
{
    QTest::addColumn<int>("lingua");
    QTest::addColumn<QStringList>("texts"); // pCalcola, optTrave, labtitolo, Label68, txInt(7) tooltip, panel
    QTest::addColumn<bool>("printVisible");
    QTest::addColumn<QStringList>("steelGrades");
    const QStringList italianSteel{"B450C", "FeB 44k", "FeB38k", "FeB32k"};
    QTest::newRow("none chosen")
        << 0 << QStringList{"Calcola", "Trave", "", " Progetto:", "Passo delle staffe", "Sezione NON Rinforzata"}
        << true << italianSteel;
    QTest::newRow("Italian")
        << 1 << QStringList{"Calcola", "Trave", "Trave", " Progetto:", "Passo delle staffe", "Sezione NON Rinforzata"}
        << true << italianSteel;
    QTest::newRow("Spanish") << 2 << QStringList{"Cálculo",        "Viga", "Viga", "File", "Separación entre estribos",
                                                 "Sección Inicial"}
                             << true << QStringList{"B400", "B500"};
    QTest::newRow("English") << 3 << QStringList{"Calculation",         "Beam", "Beam", "File", "Sapcing of Stirrups",
                                                 "Unreinforced Section"}
                             << false << italianSteel;
}

void BeamColumnWindowTest::languageTexts()
{
    QFETCH(int, lingua);
    QFETCH(QStringList, texts);
    QFETCH(bool, printVisible);
    QFETCH(QStringList, steelGrades);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(lingua));
    QCOMPARE(w.pCalcola->text(), texts[0]);
    QCOMPARE(w.optTrave->text(), texts[1]);
    QCOMPARE(w.labtitolo->text(), texts[2]);
    QCOMPARE(w.Label68->text(), texts[3]);
    QCOMPARE(w.txInt[7]->toolTip(), texts[4]);
    QCOMPARE(w.findChild<hpcapp::BorderedPanel*>("asxPanel11")->caption(), texts[5]);
    QCOMPARE(w.Stampa->isVisible(), printVisible);
    QStringList grades;
    for (int i = 0; i < w.Combo2->count(); ++i) grades << w.Combo2->itemText(i);
    QCOMPARE(grades, steelGrades);
    // Tooltips without a translation stay Italian.
    QCOMPARE(w.Label7[8]->toolTip(), QStringLiteral("Clicca per Info"));
}

void BeamColumnWindowTest::coverRemovalHelp_data()
{
    QTest::addColumn<int>("lingua");
    QTest::addColumn<QString>("textStart");
    QTest::addColumn<QString>("picture");
    QTest::newRow("none chosen: design state") << 0 << ""
                                               << "ImagITA";
    QTest::newRow("Italian") << 1 << "Selezionando l'opzione 'Rimozione del Copriferro'"
                             << "ImagITA";
    QTest::newRow("Spanish: picture only") << 2 << ""
                                           << "ImagESP";
    QTest::newRow("English") << 3 << "Selecting the option 'Cover Removing'"
                             << "ImagENG";
}

void BeamColumnWindowTest::coverRemovalHelp()
{
    QFETCH(int, lingua);
    QFETCH(QString, textStart);
    QFETCH(QString, picture);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(lingua));
    QString text, shown;
    ModalScript script({[&](QWidget* help) {
        auto* h = qobject_cast<hpcapp::HelpWindow*>(help);
        text = h->Label1->text();
        for (hpcapp::Picture* p : {h->ImagITA, h->ImagESP, h->ImagENG})
            if (p->isVisible()) shown += p->objectName();
        help->close();
    }});
    QTest::mouseClick(w.Label44, Qt::LeftButton); // inside the locked jacket panel: no reaction
    QVERIFY(script.seen.isEmpty());
    w.ckRinforzo->click();
    QTest::mouseClick(w.Label44, Qt::LeftButton); // modal: returns once the script closed it
    QCOMPARE(script.seen, QStringList(QStringLiteral("frmHelp")));
    QVERIFY(textStart.isEmpty() ? text.isEmpty() : text.startsWith(textStart));
    QCOMPARE(shown, picture);
}

void BeamColumnWindowTest::guideDataSheetAndWebSite_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<int>("lingua");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("dataSheet");
    QTest::addColumn<QString>("site");
    const QString built = QStringLiteral(HPC_PROGRAM_DIR);
    QTest::newRow("built, none chosen") << built << 0 << "" << "" << "";
    QTest::newRow("built, Italian") << built << 1 << "guida.pdf" << "tds.pdf" << "https://www.orvane.example/it/";
    QTest::newRow("built, Spanish") << built << 2 << "guidaENG.pdf" << "tds-Es.pdf" << "https://www.orvane.example/es/";
    QTest::newRow("built, English") << built << 3 << "guidaENG.pdf" << "tds-Eng.pdf" << "https://www.orvane.example/en/";
    // A program folder without its documents: each request is answered with a
    // message naming the missing file, never silently dropped.
    QTest::newRow("missing, Italian") << QString() << 1 << "guida.pdf" << "tds.pdf" << "https://www.orvane.example/it/";
}

void BeamColumnWindowTest::guideDataSheetAndWebSite()
{
    QFETCH(QString, programFolder);
    QFETCH(int, lingua);
    QFETCH(QString, guide);
    QFETCH(QString, dataSheet);
    QFETCH(QString, site);
    QTemporaryDir empty;
    hpcapp::setProgramFolder(programFolder.isEmpty() ? empty.path() : programFolder);
    BeamColumnWindow& w = open(static_cast<std::int16_t>(lingua));
    w.Guida->trigger();
    QTest::mouseClick(w.Image4, Qt::LeftButton);
    QTest::mouseClick(w.Image3, Qt::LeftButton);
    hpcapp::setProgramFolder({});
    QStringList missing;
    for (const auto& m : dialogs->messages) missing << QString::fromStdString(m.text);
    if (guide.isEmpty()) {
        QVERIFY(missing.isEmpty());
        QVERIFY(dialogs->opened.empty());
        return;
    }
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
        QCOMPARE(opened.absolutePath(), QFileInfo(programFolder).canonicalFilePath());
        QVERIFY(opened.isFile() && opened.size() > 0);
    }
    QCOMPARE(dialogs->opened[2], QUrl(site));
}

QTEST_MAIN(BeamColumnWindowTest)
#include "test_beam_column_window.moc"
