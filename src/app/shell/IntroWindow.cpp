/*
 * The frameless launcher: a logo, three language flags, two module boxes, one affiliation block
 * per language, a bottom bar with an Info link, and one information panel per language, all placed
 * in twips. Choosing a module writes it into the caller's moduloScelto and accepts the dialog.
 * Choosing a flag stores the language in the session and in the language file, then relabels the
 * window. applyLanguage runs on every show and activation. Escape is swallowed, so the close
 * picture (reject) and the module boxes are the only ways out.
 */
#include "app/shell/IntroWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/shell/AppDialogs.h"
#include "app/shell/BorderedPanel.h"
#include "app/shell/Pictures.h"
#include "app/shell/Twips.h"
#include "session/LanguageFile.h"

namespace hpcapp {

namespace {

// Background of the whole window; the bottom bar uses the darker blue below.
constexpr hpc::Rgb kLauncherBlue{3, 113, 185};
constexpr hpc::Rgb kBottomBarBlue{2, 82, 138};
constexpr const char* kContactAddress = "info@orvane.example";

// The two module-box captions of one language. A run of two or more blanks marks where boxCaption
// breaks the line.
struct LauncherTexts {
    const char* beamColumnBox;
    const char* floorBox;
};

const LauncherTexts& launcherTexts(std::int16_t language)
{
    static const LauncherTexts italian{"     Strativ HPC      Travi e Pilastri", "Strativ HPC Floor     Solai"};
    static const LauncherTexts spanish{"    Strativ HPC       Viga y Pilar ", "Strativ HPC Floor"};
    static const LauncherTexts english{"Strativ HPC  Beams and Columns", "Strativ HPC Floor"};
    // Any language other than Spanish or English, including 0 (none chosen), gets the Italian
    // captions.
    return language == hpc::Spanish ? spanish : language == hpc::English ? english : italian;
}

// A module box's caption as lines centred in the box: the blanks that laid the
// caption out over two lines become one line break, the others are dropped.
QString boxCaption(const char* caption)
{
    // trimmed first, so that leading blanks do not make an empty first line. For example, "  A B
    // C D" splits at the five blanks into "A B" and "C D", which are joined as "A B\nC D".
    QStringList lines = QString::fromUtf8(caption).trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")));
    // simplified also collapses any tabs or repeated blanks left inside a line.
    for (QString& line : lines) line = line.simplified();
    return lines.join(QLatin1Char('\n'));
}

// White text on a transparent background, for labels drawn on the blue window or bar.
QLabel* whiteText(const QString& text, QWidget* parent, double pointSize, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setFont(uiFont(pointSize, bold));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

} // namespace

// Without a frame there is no title bar, which is why buildPictures adds its own minimise and
// close pictures. The build order matters: buildModuleBoxes sets the tab order using the flags
// that buildPictures creates.
IntroWindow::IntroWindow(hpc::Session& session, hpc::Modulo& moduloScelto, AppDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), session_(session), moduloScelto_(moduloScelto),
      dialogs_(dialogs)
{
    setObjectName(QStringLiteral("frmIntro"));
    setWindowTitle(QString::fromUtf8(hpc::kApplicationTitle));
    setWindowIcon(applicationIcon());
    // The size is fixed, so the twip positions used throughout the window never move.
    setFixedSize(px(9045), px(5370));
    setFont(uiFont(9));
    setBackground(this, kLauncherBlue);
    buildPictures();
    buildModuleBoxes();
    buildAffiliations();
    buildInfoPanels();
}

void IntroWindow::buildPictures()
{
    logo = new Picture(QStringLiteral(":/assets/logo.svg"), this);
    placeTw(logo, 240, 180, 3300, 780);
    // language is captured by value, so each flag chooses its own language.
    auto flag = [this](const char* resource, const char* tip, int left, std::int16_t language) {
        auto* p = new Picture(QString::fromUtf8(resource), this);
        placeTw(p, left, 270, 480, 330);
        p->setToolTip(QString::fromUtf8(tip));
        connect(p, &Picture::clicked, this, [this, language] { chooseLanguage(language); });
        return p;
    };
    italianFlag = flag(":/assets/flag-it.svg", "Italiano", 6420, hpc::Italian);
    spanishFlag = flag(":/assets/flag-es.svg", "Español", 7005, hpc::Spanish);
    englishFlag = flag(":/assets/flag-en.svg", "English", 7590, hpc::English);
    minimiseButton = new Picture(QStringLiteral(":/assets/minimise.svg"), this);
    placeTw(minimiseButton, 8235, 105, 330, 330);
    closeButton = new Picture(QStringLiteral(":/assets/close.svg"), this);
    placeTw(closeButton, 8610, 105, 330, 330);
    // Rejecting leaves moduloScelto as it was; only the module boxes accept.
    connect(closeButton, &Picture::clicked, this, &QDialog::reject);
    connect(minimiseButton, &Picture::clicked, this, &QWidget::showMinimized);
    for (Picture* p : {logo, italianFlag, spanishFlag, englishFlag, minimiseButton, closeButton}) p->setHoverPointer();

    auto* section = new Picture(QStringLiteral(":/assets/intro-section.svg"), this);
    placeTw(section, 5100, 1050, 3600, 3600);
}

void IntroWindow::buildModuleBoxes()
{
    // The focused box shows a thicker yellow border: the keyboard's place.
    const QString boxStyle = QStringLiteral("QLabel { border: 2px solid white; border-radius: 6px; color: white;"
                                            " background: rgba(255, 255, 255, 28); }"
                                            " QLabel:focus { border: 3px solid rgb(255, 213, 74); }");
    // The beam/column box carries its own caption, word-wrapped and centred.
    beamColumnBox = new ClickableLabel(QString(), this);
    placeTw(beamColumnBox, 480, 1350, 4050, 1050);
    beamColumnBox->setStyleSheet(boxStyle);
    beamColumnBox->setFont(uiFont(12, true));
    beamColumnBox->setAlignment(Qt::AlignCenter);
    beamColumnBox->setWordWrap(true);
    beamColumnBox->setCursor(Qt::PointingHandCursor);

    // The floor box is only the frame: its caption is a separate label laid over it.
    floorBox = new ClickableLabel(QString(), this);
    placeTw(floorBox, 480, 2640, 4050, 1050);
    floorBox->setStyleSheet(boxStyle);
    floorBox->setCursor(Qt::PointingHandCursor);
    floorCaption = new ClickableLabel(QString(), this);
    floorCaption->setFont(uiFont(12, true));
    floorCaption->setAlignment(Qt::AlignCenter);
    floorCaption->setWordWrap(true);
    floorCaption->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    floorCaption->setCursor(Qt::PointingHandCursor);

    connect(beamColumnBox, &ClickableLabel::clicked, this, &IntroWindow::chooseBeamColumn);
    connect(floorBox, &ClickableLabel::clicked, this, &IntroWindow::chooseFloor);
    // The caption covers the box, so a click usually lands on it; both are connected so the floor
    // is chosen wherever the box is clicked.
    connect(floorCaption, &ClickableLabel::clicked, this, &IntroWindow::chooseFloor);
    // Design captions: the Italian ones, kept while no language is chosen.
    beamColumnBox->setText(boxCaption(launcherTexts(hpc::Italian).beamColumnBox));
    floorCaption->setText(boxCaption(launcherTexts(hpc::Italian).floorBox));
    // Keyboard: Tab goes through the flags and the two module boxes, Enter or
    // Space chooses the focused one.
    for (QWidget* w : std::initializer_list<QWidget*>{italianFlag, spanishFlag, englishFlag, beamColumnBox, floorBox})
        w->setFocusPolicy(Qt::StrongFocus);
    // Tab order runs from the flags to the two module boxes, after all five are made focusable.
    setTabOrder(italianFlag, spanishFlag);
    setTabOrder(spanishFlag, englishFlag);
    setTabOrder(englishFlag, beamColumnBox);
    setTabOrder(beamColumnBox, floorBox);
    // Copied once the box is placed; the caption was created after the box, so it lies above it.
    floorCaption->setGeometry(floorBox->geometry()); // its caption, centred in the box
}

void IntroWindow::buildAffiliations()
{
    // One row per language, in the order Italian, Spanish, English; applyLanguage shows row
    // language - 1.
    const char* blocks[3][3] = {
        {"Orvane S.r.l.", "Sistemi di rinforzo strutturale", "Calcolo secondo NTC 2008"},
        {"Orvane S.r.l.", "Sistemas de refuerzo estructural", "Cálculo según NTC 2008 y EHE-08"},
        {"Orvane S.r.l.", "Structural strengthening systems", "Design to NTC 2008"},
    };
    for (int i = 0; i < 3; ++i) {
        auto* block = new QWidget(this);
        // All three blocks share one place; only one is visible at a time.
        placeTw(block, 480, 3870, 4400, 900);
        auto* layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (int line = 0; line < 3; ++line)
            layout->addWidget(whiteText(QString::fromUtf8(blocks[i][line]), block, line == 0 ? 9 : 8, line == 0));
        // The Italian block shows until applyLanguage picks another.
        block->setVisible(i == 0);
        affiliations[i] = block;
    }
    auto* bar = new QWidget(this);
    placeTw(bar, 0, 4950, 9045, 420);
    setBackground(bar, kBottomBarBlue);
    auto* product = whiteText(QStringLiteral("Strativ HPC 4.1"), bar, 8);
    product->setGeometry(px(240), 0, px(3000), px(420));
    // The Info link toggles the information panel of the session's language.
    infoLink = new ClickableLabel(QStringLiteral("Info"), bar);
    infoLink->setGeometry(px(8220), 0, px(600), px(420));
    QFont underlined = uiFont(9, true);
    underlined.setUnderline(true);
    infoLink->setFont(underlined);
    infoLink->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    infoLink->setCursor(hoverPointer());
    connect(infoLink, &ClickableLabel::clicked, this, &IntroWindow::toggleInfo);
}

// A ClickableLabel serves as the container so that the panel can react to a click. The stretch
// pushes the version and the contact to the bottom. The panel starts hidden and only toggleInfo
// shows it.
QWidget* IntroWindow::infoPanel(const QString& usage, const QString& disclaimer, const QString& versionCaption,
                                const QString& version, const QString& contactCaption)
{
    auto* panel = new ClickableLabel(QString(), this);
    placeTw(panel, 4860, 900, 3900, 3500);
    panel->setStyleSheet(QStringLiteral("background: white; border: 1px solid #9bb7d4;"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(px(180), px(150), px(180), px(150));
    layout->setSpacing(px(90));
    auto text = [panel](const QString& t, bool bold = false) {
        auto* label = new QLabel(t, panel);
        label->setWordWrap(true);
        label->setFont(uiFont(8.5, bold));
        label->setStyleSheet(QStringLiteral("color: #1f3d5c; border: none; background: transparent;"));
        return label;
    };
    layout->addWidget(text(usage));
    layout->addWidget(text(disclaimer));
    layout->addStretch(1);
    layout->addWidget(text(versionCaption, true));
    layout->addWidget(text(version));
    layout->addWidget(text(contactCaption, true));
    layout->addWidget(text(QString::fromUtf8(kContactAddress)));
    panel->hide();
    return panel;
}

void IntroWindow::buildInfoPanels()
{
    // What the program does and who answers for a design made with it, above the
    // version and the contact.
    italianInfo =
        infoPanel(QStringLiteral("Strativ HPC calcola la resistenza di travi, pilastri e solai esistenti in "
                                 "calcestruzzo armato prima e dopo il rinforzo con Strativ HPC, secondo le NTC "
                                 "2008, l'EN 1992-1-1 e il CNR DT 204/2006."),
                  QStringLiteral("Il programma è un ausilio al progetto: i dati e i risultati vanno verificati "
                                 "dal progettista, che resta responsabile delle scelte progettuali."),
                  QStringLiteral("Versione software:"), QStringLiteral("4.1  (Luglio 2016)"),
                  QStringLiteral("Per informazioni:"));
    // Only the Italian panel hides itself when clicked.
    connect(static_cast<ClickableLabel*>(italianInfo), &ClickableLabel::clicked, italianInfo, &QWidget::hide);
    // Picture3 holds the Spanish panel and Picture2 the English one, as infoPanelOfLanguage maps
    // them.
    Picture3 = infoPanel(QStringLiteral("Strativ HPC calcula la resistencia de vigas, pilares y forjados existentes de "
                                        "hormigón armado antes y después del refuerzo con Strativ HPC, según las NTC "
                                        "2008, la EN 1992-1-1 y el CNR DT 204/2006."),
                         QStringLiteral("El programa es una ayuda al proyecto: los datos y los resultados deben ser "
                                        "comprobados por el proyectista, que sigue siendo responsable del proyecto."),
                         QStringLiteral("Versione software:"), QStringLiteral("4.1  (Julio 2016)"),
                         QStringLiteral("Per informazioni:"));
    Picture2 = infoPanel(QStringLiteral("Strativ HPC calculates the resistance of existing reinforced-concrete beams, "
                                        "columns and floors before and after strengthening with Strativ HPC, according "
                                        "to NTC 2008, EN 1992-1-1 and CNR DT 204/2006."),
                         QStringLiteral("The program is a design aid: the data and the results must be checked by the "
                                        "designer, who remains responsible for the design."),
                         QStringLiteral("Software Release:"), QStringLiteral("4.1  E  (July 2016)"),
                         QStringLiteral("For information:"));
}

// Null for any language outside 1..3, for example 0 before a flag is chosen, so toggleInfo then
// does nothing.
QWidget* IntroWindow::infoPanelOfLanguage() const
{
    switch (session_.language) {
    case hpc::Italian: return italianInfo;
    case hpc::Spanish: return Picture3;
    case hpc::English: return Picture2;
    default: return nullptr;
    }
}

void IntroWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base handler, so the captions are right whenever the window is shown again.
    applyLanguage();
}

void IntroWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Reapplies on each activation, so a language stored in the session while the launcher was
    // inactive is shown once it regains focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) applyLanguage();
}

void IntroWindow::keyPressEvent(QKeyEvent* event)
{
    // The launcher closes through its close picture only.
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event stops QDialog's default handling, in which Escape rejects the
        // dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void IntroWindow::applyLanguage()
{
    const std::int16_t language = session_.language;
    // Language 0 keeps the Italian design captions and the Italian affiliation block the window
    // was built with.
    if (language < hpc::Italian || language > hpc::English) return;
    const LauncherTexts& texts = launcherTexts(language);
    beamColumnBox->setText(boxCaption(texts.beamColumnBox));
    floorCaption->setText(boxCaption(texts.floorBox));
    // For example, language 2 (Spanish) shows affiliations[1] and hides the other two.
    for (int i = 0; i < 3; ++i) affiliations[i]->setVisible(i == language - 1);
}

void IntroWindow::chooseBeamColumn()
{
    // Set before accept, so the choice is already in place when the dialog finishes.
    moduloScelto_ = hpc::Modulo::BeamColumn;
    accept();
}

void IntroWindow::chooseFloor()
{
    moduloScelto_ = hpc::Modulo::Floor;
    accept();
}

void IntroWindow::chooseLanguage(std::int16_t language)
{
    // The session changes before the file is written, so if the write fails the language still
    // applies for this run and the error is shown.
    session_.language = language;
    try {
        hpc::writeLanguageFile(session_.dataDir / hpc::kLanguageFileName, language);
    } catch (const runtime::RuntimeError& e) {
        hpc::showError(dialogs_, e.description());
    }
    applyLanguage();
}

void IntroWindow::toggleInfo()
{
    if (QWidget* panel = infoPanelOfLanguage()) {
        panel->setVisible(!panel->isVisible());
        // Raised so that the panel lies above the module boxes and pictures it overlaps.
        panel->raise();
    }
}

} // namespace hpcapp
