#include "app/shell/Screenshots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include "app/beamcolumn/BeamColumnWindow.h"
#include "app/beamcolumn/HelpWindow.h"
#include "app/floor/FloorWindow.h"
#include "app/shell/AppDialogs.h"
#include "app/shell/IntroWindow.h"
#include "app/shell/NamedWidgets.h"
#include "app/shell/NumericBox.h"
#include "app/shell/Pictures.h"
#include "app/shell/QtTranslations.h"
#include "session/Startup.h"

namespace hpcapp {

namespace {

QString option(const QStringList& arguments, const QString& name)
{
    const QString prefix = QStringLiteral("--%1=").arg(name);
    for (const QString& a : arguments)
        if (a.startsWith(prefix)) return a.mid(prefix.size());
    return {};
}

bool grab(QWidget& window, const QString& file)
{
    window.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return window.grab().save(file);
}

// A jacketed column: 300 x 500 mm, 4 + 4 bars of 16 mm, 40 mm HPC on every face.
void fillJacketedColumn(beamcolumn::BeamColumnWindow& w)
{
    named<QRadioButton>(w, QStringLiteral("optPilastro"))->click();
    named<QCheckBox>(w, QStringLiteral("ckRinforzo"))->click();
    using hpc::beamcolumn::DecBox;
    using hpc::beamcolumn::IntBox;
    const std::pair<IntBox, const char*> whole[] = {{IntBox::b, "300"},
                                                    {IntBox::H, "500"},
                                                    {IntBox::cover, "40"},
                                                    {IntBox::Afinf, "804"},
                                                    {IntBox::Afsup, "804"},
                                                    {IntBox::stirrupDiameter, "8"},
                                                    {IntBox::stirrupSpacing, "200"},
                                                    {IntBox::b1, "40"},
                                                    {IntBox::b2, "40"},
                                                    {IntBox::h1, "40"},
                                                    {IntBox::h2, "40"}};
    for (const auto& [box, text] : whole) named<NumericBox>(w, box)->setText(QString::fromUtf8(text));
    named<NumericBox>(w, DecBox::fcm)->setText(QStringLiteral("25"));
    named<NumericBox>(w, DecBox::fym)->setText(QStringLiteral("430"));
    named<NumericBox>(w, DecBox::Nsd)->setText(QStringLiteral("1200"));
    named<QRadioButton>(w, QStringLiteral("optFC2"))->click();
    auto* calculateButton = named<QPushButton>(w, QStringLiteral("pCalcola"));
    calculateButton->click();
    // As after a click with the mouse: the button keeps the focus, and shows it.
    w.activateWindow();
    calculateButton->setFocus(Qt::MouseFocusReason);
}

// The material-presets panel open with a class and a grade chosen.
void openPresets(beamcolumn::BeamColumnWindow& w)
{
    emit named<ClickableLabel>(w, "Label7", 8)->clicked();
    chooseEntry(named<QComboBox>(w, QStringLiteral("Combo1")), 4);
    chooseEntry(named<QComboBox>(w, QStringLiteral("Combo2")), 1);
}

// The worked joist and slab: web 100 x 200 mm under a slab 500 x 40 mm, cover
// 20 mm, 100 mm2 top and 157 mm2 bottom bars, fcm 25 MPa, fym 430 MPa, FC 1.35,
// 40 mm HPC topping; calculated at mid-span or over a support.
void fillWorkedFloor(floor::FloorWindow& w, bool support)
{
    if (support) named<QRadioButton>(w, QStringLiteral("optAppoggi"))->click();
    named<QCheckBox>(w, QStringLiteral("ckRinforzo"))->click();
    using hpc::floor::DecBox;
    using hpc::floor::IntBox;
    const std::pair<IntBox, const char*> whole[] = {
        {IntBox::b, "100"},     {IntBox::hs, "40"},  {IntBox::cover, "20"}, {IntBox::Afinf, "157"},
        {IntBox::Afsup, "100"}, {IntBox::ha, "200"}, {IntBox::hR, "40"}};
    for (const auto& [box, text] : whole) named<NumericBox>(w, box)->setText(QString::fromUtf8(text));
    named<NumericBox>(w, DecBox::fcm)->setText(QStringLiteral("25"));
    named<NumericBox>(w, DecBox::fym)->setText(QStringLiteral("430"));
    named<NumericBox>(w, DecBox::Bs)->setText(QStringLiteral("500"));
    named<QPushButton>(w, QStringLiteral("pCalcola"))->click();
}

// Twelve load combinations of the jacketed column as an Italian spreadsheet
// copies them: ';' between columns, decimal commas.
constexpr const char* kColumnCombinations =
    "Combinazione;N;M;V\n"
    "SLU 1;1850,5;120;45\nSLU 2;1500;310,5;60\nSLU 3;1200;-280;55\nSLE rara;1300;150;30\n"
    "Sisma +X+0,3Y;1350;420;90\nSisma -X+0,3Y;1350;-420;90\nSisma +Y+0,3X;950;380;80\n"
    "Sisma -Y+0,3X;950;-380;80\nSisma +X-0,3Y;1700;520;95\nSisma -X-0,3Y;700;-300;70\n"
    "Vento +X;1100;210;40\nVento -X;1100;-210;40\n";

// The viewer of the jacketed column with a design point outside the existing
// domain but inside the strengthened one; with `withActions`, also a table of
// twelve combinations pasted into it.
bool grabViewer(hpc::Session& session, AppDialogs& dialogs, const QString& file, bool withActions)
{
    beamcolumn::BeamColumnWindow window({session, dialogs, session.dataDir});
    window.show();
    fillJacketedColumn(window);
    // The viewer opens modal from its button: typed into and grabbed once open.
    bool saved = false;
    QTimer::singleShot(0, &window, [&] {
        QWidget* viewer = QApplication::activeModalWidget();
        if (!viewer) return;
        named<QLineEdit>(*viewer, QStringLiteral("txX"))->setText(QStringLiteral("1500"));
        named<QLineEdit>(*viewer, QStringLiteral("txY"))->setText(QStringLiteral("450"));
        named<QPushButton>(*viewer, QStringLiteral("pVisualizza"))->click();
        if (withActions) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(kColumnCombinations));
            named<QPushButton>(*viewer, QStringLiteral("actionsPaste"))->click();
        }
        // The chart shown, no box being typed into (once the dialog is active).
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        if (QWidget* box = QApplication::focusWidget()) box->clearFocus();
        saved = grab(*viewer, file);
        viewer->close();
    });
    named<QPushButton>(window, QStringLiteral("pVisualizza"))->click();
    return saved;
}

// Beam combinations as a spreadsheet copies them (N is read, not used).
constexpr const char* kBeamCombinations = "Combinazione;N;M;V\n"
                                          "SLU campata;0;145,5;20\nSLU appoggio;0;-168;72\n"
                                          "SLE rara;0;98;15\nSisma +X;0;-190;80\nSisma -X;0;120;55\n";

// The beam/column window's table of design actions for the project `project`
// after "Calcola", with a few beam combinations pasted into it.
bool grabBeamActions(hpc::Session& session, AppDialogs& dialogs, const QString& project, const QString& file)
{
    beamcolumn::BeamColumnWindow window({session, dialogs, session.dataDir});
    window.show();
    window.openProjectFile(project);
    named<QPushButton>(window, QStringLiteral("pCalcola"))->click();
    bool saved = false;
    QTimer::singleShot(0, &window, [&] {
        QWidget* table = QApplication::activeModalWidget();
        if (!table) return;
        QGuiApplication::clipboard()->setText(QString::fromUtf8(kBeamCombinations));
        named<QPushButton>(*table, QStringLiteral("actionsPaste"))->click();
        saved = grab(*table, file);
        table->close();
    });
    named<QAction>(window, QStringLiteral("Azioni"))->trigger();
    return saved;
}

} // namespace

bool screenshotRequested(const QStringList& arguments)
{
    return !option(arguments, QStringLiteral("screenshot")).isEmpty();
}

int takeScreenshot(const QStringList& arguments, hpc::Session& session, AppDialogs& dialogs)
{
    const QString what = option(arguments, QStringLiteral("screenshot"));
    const QString out = option(arguments, QStringLiteral("out"));
    session.language = static_cast<std::int16_t>(option(arguments, QStringLiteral("language")).toInt());
    useQtTranslations(session.language);
    bool saved = false;
    if (what == QLatin1String("launcher") || what == QLatin1String("launcher-info")) {
        hpc::Modulo modulo = hpc::Modulo::None;
        IntroWindow launcher(session, modulo, dialogs);
        launcher.show();
        if (what == QLatin1String("launcher-info")) emit launcher.infoLink->clicked();
        saved = grab(launcher, out);
    } else if (what == QLatin1String("help")) {
        beamcolumn::HelpWindow help(session.language);
        saved = grab(help, out);
    } else if (what == QLatin1String("viewer") || what == QLatin1String("viewer-actions")) {
        saved = grabViewer(session, dialogs, out, what == QLatin1String("viewer-actions"));
    } else if (what == QLatin1String("beam-actions")) {
        saved = grabBeamActions(session, dialogs, option(arguments, QStringLiteral("open")), out);
    } else if (what == QLatin1String("beam") || what == QLatin1String("column") || what == QLatin1String("presets")) {
        beamcolumn::BeamColumnWindow window({session, dialogs, session.dataDir});
        window.show();
        if (const QString project = option(arguments, QStringLiteral("open")); !project.isEmpty())
            window.openProjectFile(project);
        if (what == QLatin1String("column")) fillJacketedColumn(window);
        if (what == QLatin1String("presets")) openPresets(window);
        saved = grab(window, out);
    } else if (what.startsWith(QLatin1String("floor"))) {
        floor::FloorWindow window({session, dialogs, session.dataDir});
        window.show();
        if (what == QLatin1String("floor-calculated")) fillWorkedFloor(window, false);
        if (what == QLatin1String("floor-support")) fillWorkedFloor(window, true);
        if (const QString project = option(arguments, QStringLiteral("open")); !project.isEmpty())
            window.openProjectFile(project);
        if (what == QLatin1String("floor-presets")) {
            emit named<ClickableLabel>(window, QStringLiteral("Label7(4)"))->clicked();
            chooseEntry(named<QComboBox>(window, QStringLiteral("Combo1")), 4);
            chooseEntry(named<QComboBox>(window, QStringLiteral("Combo2")), 1);
        }
        saved = grab(window, out);
    }
    return saved ? 0 : 1;
}

} // namespace hpcapp
