/*
 * Builds the frame that both module windows share and ties its widgets to the module's state. The
 * constructor makes a fixed-size dialog whose client area is sized in twips under a menu bar, and
 * the build helpers place panels, options, input boxes and the information panel on that client.
 * Input boxes are kept in two vectors by their index, so that pullTexts(), showInputBoxes() and
 * inputBox() can find a box from its BoxRef. Each user action goes through run(): box texts are
 * copied into the state, the operation runs with errors trapped, and syncFromState() redraws. The
 * project file commands and closing the window first pass through mayDropInputs().
 */
#include "app/shell/ModuleWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shell/AppDialogs.h"
#include "app/shell/BorderedPanel.h"
#include "app/shell/Documents.h"
#include "app/shell/FormWidgets.h"
#include "app/shell/NumericBox.h"
#include "app/shell/Pictures.h"
#include "app/shell/Twips.h"
#include "app/shell/UnsavedInputs.h"
#include "runtime/RuntimeError.h"

namespace hpcapp {

ModuleWindow::ModuleWindow(const ModuleFrame& frame, ModuleContext context, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(context.session), dialogs_(context.dialogs), projectFolder_(std::move(context.projectFolder)),
      files_(frame.files)
{
    setObjectName(QString::fromUtf8(frame.name));
    setWindowTitle(QString::fromUtf8(frame.title));
    setWindowIcon(applicationIcon());
    setFont(uiFont(9));
    setBackground(this, hpc::colours::panel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize makes the dialog exactly as big as the menu bar plus the fixed-size client, so
    // the user cannot resize the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    client_ = new QWidget(this);
    client_->setFixedSize(px(frame.clientWidth_twips), px(frame.clientHeight_twips));
    layout->addWidget(client_);
    // The action is added to the window rather than to the menu bar, so Ctrl+Shift+S works even
    // though no visible menu entry carries it.
    auto* saveAsKey = new QAction(this);
    saveAsKey->setObjectName(QStringLiteral("SalvaConNome"));
    saveAsKey->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addAction(saveAsKey);
    connect(saveAsKey, &QAction::triggered, this, &ModuleWindow::saveAs);
}

// The entry is created without a caption; applyLanguage() and assignMenuMnemonics() set its text
// at the first showing. The command is copied into the lambda, so the caller's std::function need
// not outlive the call.
QAction* ModuleWindow::addMenuEntry(const char* name, const std::function<void()>& command)
{
    auto* a = new QAction(this);
    a->setObjectName(QString::fromUtf8(name));
    menuBar_->addAction(a);
    connect(a, &QAction::triggered, this, [command] { command(); });
    return a;
}

QAction* ModuleWindow::addMenuEntry(const char* name, const QKeySequence& shortcut,
                                    const std::function<void()>& command)
{
    QAction* a = addMenuEntry(name, command);
    a->setShortcut(shortcut);
    return a;
}

// The client's pixel size is turned back into twips so that the bar can be placed like every other
// panel. For a client 400 pixels high, the bar's top is 400 × kTwipsPerPixel − 330 twips, which
// leaves it flush with the bottom edge. showStatus() needs this to have run first.
BorderedPanel* ModuleWindow::buildStatusBar()
{
    constexpr int height_twips = 330;
    const int width_twips = client_->width() * kTwipsPerPixel;
    const int top_twips = client_->height() * kTwipsPerPixel - height_twips;
    BorderedPanel* bar = panel(client_, "asxPanel8", 0, top_twips, width_twips, height_twips);
    bar->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bar->setCaptionOffset(px(60), 0);
    bar->setTextColour(hpc::colours::black);
    statusBar_ = bar;
    return bar;
}

void ModuleWindow::buildLinkPictures(const LinkPictures& pictures)
{
    const auto [logoLeft, logoTop, logoWidth, logoHeight] = pictures.logo;
    auto* logo = linkPicture(client_, ":/assets/logo-dark.svg", "Image3", logoLeft, logoTop, logoWidth, logoHeight);
    const auto [left, top, width, height] = pictures.product;
    auto* product = linkPicture(client_, pictures.productResource, "Image4", left, top, width, height);
    // Both lambdas read session_.language at click time, so a change of language takes effect
    // without rebuilding the pictures.
    connect(logo, &Picture::clicked, this, [this] { openMakerWebSite(dialogs_, session_.language); });
    // The three data-sheet names are copied into the lambda. When byLanguage yields null for the
    // current language, the click opens nothing.
    connect(product, &Picture::clicked, this, [this, sheets = pictures.dataSheets] {
        if (const char* sheet = hpc::byLanguage(session_.language, sheets[0], sheets[1], sheets[2]))
            openProgramDocument(dialogs_, session_.language, QString::fromUtf8(sheet));
    });
}

ModuleWindow::TopBandControls ModuleWindow::buildTopBand(const TopBand& band)
{
    TopBandControls built{};
    const auto [panelLeft, panelTop, panelWidth, panelHeight] = band.optionPanel;
    auto* options = panel(client_, "asxPanel1", panelLeft, panelTop, panelWidth, panelHeight);
    // The index is captured by value, so each option reports 0 or 1 to clickBandOption().
    for (std::size_t i = 0; i < 2; ++i) {
        const auto [left, top, width, height] = band.options[i];
        built.options[i] = optionButton(options, band.optionNames[i], left, top, width, height);
        connect(built.options[i], &QRadioButton::clicked, this, [this, i] { clickBandOption(i); });
    }
    buildLinkPictures(band.pictures);
    // The two headings sit at fixed lefts of 5160 and 7980 twips; only their top, height and the
    // second one's width come from the band.
    auto* existing = panel(client_, "asxPanel11", 5160, band.headingTop, 2700, band.headingHeight);
    existing->setFont(uiFont(9, true));
    auto* strengthening =
        panel(client_, "asxPanel12", 7980, band.headingTop, band.strengtheningWidth, band.headingHeight);
    strengthening->setFont(uiFont(9, true));
    strengthening->setCaptionOffset(px(150), 0);
    built.strengthenBox = placed(new QCheckBox(strengthening), "ckRinforzo", 90, 45, 300, band.checkBoxHeight);
    connect(built.strengthenBox, &QCheckBox::clicked, this, &ModuleWindow::clickStrengthen);
    return built;
}

void ModuleWindow::showStatus(const hpc::StatusBar& status)
{
    statusBar_->setCaption(QString::fromStdString(status.caption));
    statusBar_->setBackgroundColour(status.background);
}

// Both labels start hidden, and showProjectLabels() decides when they appear.
void ModuleWindow::buildProjectLabels(QWidget* parent, const ProjectLabelsLayout& layout)
{
    projectCaption_ = placed(new QLabel(parent), "Label68", layout.captionLeft, layout.top, 1000, 270);
    projectCaption_->setFont(uiFont(8, true));
    projectName_ = placed(new QLabel(parent), "LabNomeFile", layout.nameLeft, layout.top, layout.nameWidth, 270);
    projectName_->setFont(uiFont(8));
    for (QLabel* l : {projectCaption_, projectName_}) {
        // Over the drawing the labels keep a background of their own, so that
        // neither hides the other's text; each is as wide as its text.
        if (layout.overDrawing)
            l->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: white;")
                                 .arg(hpc::colours::label.r)
                                 .arg(hpc::colours::label.g)
                                 .arg(hpc::colours::label.b));
        else
            setTextColour(l);
        l->hide();
    }
}

void ModuleWindow::showProjectLabels(bool visible, const std::string& name)
{
    projectCaption_->setVisible(visible);
    projectName_->setVisible(visible);
    // The namespace qualifier selects the free helper of the same name; without it the call would
    // resolve to this member and recurse.
    hpcapp::showProjectLabels(projectCaption_, projectName_, QString::fromStdString(name));
}

// infoMark_ must exist before showInfoPanel() runs, because that method restyles it.
void ModuleWindow::buildInfoMark(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    infoMark_ = placed(new ClickableLabel(QStringLiteral("?"), parent), name, left, top, width, height);
    infoMark_->setAlignment(Qt::AlignCenter);
    infoMark_->setCursor(Qt::PointingHandCursor);
    connect(infoMark_, &ClickableLabel::clicked, this, &ModuleWindow::clickInfoLabel);
}

void ModuleWindow::buildInfoPanel(const InfoPanelLayout& layout)
{
    infoPanel_ = panel(client_, "asxPanel18", layout.left, layout.top, layout.width, layout.height);
    infoPanel_->setBackgroundColour(hpc::colours::white);
    // This leaves a 105-twip margin on each side, matching the left of 105 used below. A panel
    // 3000 twips wide gives an inner width of 2790.
    const int innerWidth = layout.width - 210;
    auto* strengthInfoText = placed(new QLabel(infoPanel_), "Label75", 105, 90, innerWidth, layout.textHeight);
    strengthInfoText->setWordWrap(true);
    strengthInfoText->setFont(uiFont(7.5));
    strengthInfoText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(strengthInfoText);
    const char* formulaText = "<b>f<sub>cm</sub> = f<sub>ck</sub> + 8 MPa</b>";
    // The formula only toggles the panel when the layout names it. Otherwise it is a plain symbol
    // label.
    if (layout.formulaName) {
        auto* formula = placed(new ClickableLabel(QString::fromUtf8(formulaText), infoPanel_), layout.formulaName, 105,
                               layout.formulaTop, innerWidth, 330);
        formula->setAlignment(Qt::AlignCenter);
        setTextColour(formula);
        connect(formula, &ClickableLabel::clicked, this, &ModuleWindow::clickInfoLabel);
    } else {
        symbolLabel(infoPanel_, formulaText, 105, layout.formulaTop, innerWidth, 330)->setAlignment(Qt::AlignCenter);
    }

    infoLists_[0] = placed(new QComboBox(infoPanel_), "Combo1", 105, layout.listTops[0], 1260, 330);
    infoLists_[1] = placed(new QComboBox(infoPanel_), "Combo2", 105, layout.listTops[1], 1260, 330);
    if (layout.listPointSize > 0)
        for (QComboBox* c : infoLists_) c->setFont(uiFont(layout.listPointSize));
    fillConcreteClasses(infoLists_[0]);
    // The steel grades are filled with hpc::Italian whatever the current language is.
    fillSteelGrades(infoLists_[1], hpc::Italian);
    // QComboBox::activated fires only on the user's choice, so filling or setting the lists from
    // code does not call back into the module.
    connect(infoLists_[0], &QComboBox::activated, this, &ModuleWindow::selectConcreteClass);
    connect(infoLists_[1], &QComboBox::activated, this, &ModuleWindow::selectSteelGrade);

    constexpr const char* kProposalNames[] = {"txRck(0)", "txACC(1)"};
    for (std::size_t i = 0; i < 2; ++i) {
        proposals_[i] = placed(new ResultField(infoPanel_), kProposalNames[i], 1425, layout.listTops[i], 690, 330);
        if (!layout.proposalFrames) proposals_[i]->setFrame(false);
        proposalUnits_[i] = new ClickableLabel(QStringLiteral("MPa"), infoPanel_);
        // The unit labels are numbered from firstUnitIndex. With 3 they are named "Label7(3)" and
        // "Label7(4)".
        proposalUnits_[i]->setObjectName(QStringLiteral("Label7(%1)").arg(layout.firstUnitIndex + static_cast<int>(i)));
        setTextColour(proposalUnits_[i]);
        placeTw(proposalUnits_[i], 2145, layout.listTops[i], layout.unitWidth, 330);
        // Units stay hidden until showInfoPanel() turns them on from the state.
        proposalUnits_[i]->hide();
        connect(proposalUnits_[i], &ClickableLabel::clicked, this, &ModuleWindow::clickInfoLabel);
    }
    const auto [closeLeft, closeTop, closeHeight] = layout.closeButton;
    auto* closeButton = placed(new QPushButton(infoPanel_), "Command2", closeLeft, closeTop, 1000, closeHeight);
    // With autoDefault off, the button never becomes the dialog's default. Enter reaches it only
    // when it has the focus, through keyPressEvent().
    closeButton->setAutoDefault(false);
    styleCommandButton(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &ModuleWindow::closeInfoPanel);
    infoPanel_->hide();
}

void ModuleWindow::showInfoPanel(const hpc::StrengthInfoPanel& state)
{
    infoPanel_->setVisible(state.open);
    // The panel is raised so that it is drawn above the client's other controls it overlaps.
    infoPanel_->raise();
    // While the panel is open, the "?" grows to 14 points and turns red.
    infoMark_->setFont(uiFont(state.open ? 14 : 10, true));
    setTextColour(infoMark_, state.open ? hpc::colours::red : hpc::colours::label);
    proposals_[0]->setText(QString::fromStdString(state.proposedFcm));
    proposals_[1]->setText(QString::fromStdString(state.proposedFym));
    proposalUnits_[0]->setVisible(state.fcmUnitVisible);
    proposalUnits_[1]->setVisible(state.fymUnitVisible);
}

NumericBox* ModuleWindow::inputRow(QWidget* parent, const RowSpec& row)
{
    const RowColumns& c = row.columns;
    const bool decimal = row.box.kind == hpc::BoxRef::Dec;
    auto* box = new NumericBox(decimal ? NumericBox::Kind::Decimal : NumericBox::Kind::Whole, parent);
    box->setObjectName(QString::fromStdString(row.box.name()));
    placeTw(box, c.boxLeft, row.top, c.boxWidth, row.height);
    if (row.symbol) symbolLabel(parent, row.symbol, c.symbolLeft, row.top, c.symbolWidth, row.height);
    if (row.unit) symbolLabel(parent, row.unit, c.unitLeft, row.top, c.unitWidth, row.height);
    std::vector<NumericBox*>& boxes = decimal ? decimalBoxes_ : wholeBoxes_;
    const auto index = static_cast<std::size_t>(row.box.index);
    // The vector grows to fit the index and the gaps are null. Index 3 in an empty vector makes it
    // size 4 with entries 0–2 null. A repeated index replaces the earlier box.
    if (boxes.size() <= index) boxes.resize(index + 1, nullptr);
    boxes[index] = box;
    // Only whole-number boxes get the deferred lost-focus handling.
    if (!decimal) connect(box, &NumericBox::lostFocus, this, &ModuleWindow::wholeNumberLostFocus);
    // run() has already pulled the typed text when it records decimalsBefore. Its own
    // decimalBoxesChanged() therefore fires again only if inputEdited() changes some decimal text
    // further.
    connect(box, &NumericBox::textEdited, this, [this, decimal] {
        run([&] {
            if (decimal) decimalBoxesChanged();
            inputEdited();
        });
    });
    connect(box, &NumericBox::refused, this, [this, decimal] { run([&] { inputRefused(decimal); }); });
    return box;
}

NumericBox* ModuleWindow::inputBox(hpc::BoxRef ref) const
{
    const std::vector<NumericBox*>& boxes = ref.kind == hpc::BoxRef::Dec ? decimalBoxes_ : wholeBoxes_;
    const auto index = static_cast<std::size_t>(ref.index);
    // The sign is checked first, because a negative index cast to size_t would otherwise pass the
    // bounds test.
    return ref.index >= 0 && index < boxes.size() ? boxes[index] : nullptr;
}

void ModuleWindow::forEachInputBox(const std::function<void(hpc::BoxRef, NumericBox*)>& visit) const
{
    // Whole-number boxes come first, then decimal ones, each by increasing index, skipping null
    // gaps. This fixed order is what lets run() compare two decimalTexts() results element by
    // element.
    for (const auto kind : {hpc::BoxRef::Int, hpc::BoxRef::Dec}) {
        const std::vector<NumericBox*>& boxes = kind == hpc::BoxRef::Dec ? decimalBoxes_ : wholeBoxes_;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]) visit({kind, static_cast<int>(i)}, boxes[i]);
    }
}

void ModuleWindow::pullTexts()
{
    forEachInputBox([this](hpc::BoxRef ref, NumericBox* box) { inputState(ref).text = box->text().toStdString(); });
}

std::vector<std::string> ModuleWindow::decimalTexts()
{
    std::vector<std::string> texts;
    forEachInputBox([&](hpc::BoxRef ref, NumericBox*) {
        // The texts are read from the state, not the widgets, so they capture what the operation
        // wrote.
        if (ref.kind == hpc::BoxRef::Dec) texts.push_back(inputState(ref).text);
    });
    return texts;
}

void ModuleWindow::showInputBoxes()
{
    forEachInputBox([this](hpc::BoxRef ref, NumericBox* box) { showInputBox(box, inputState(ref)); });
}

void ModuleWindow::moveFocusAsAsked(std::optional<hpc::BoxRef>& request)
{
    if (!request) return;
    const hpc::BoxRef ref = *request;
    // The request is cleared before the focus moves, so it is used only once, even when no box
    // exists for the ref.
    request.reset();
    if (NumericBox* box = inputBox(ref)) moveFocusTo(box);
}

void ModuleWindow::buildConfidenceFactorGroup(QWidget* parent, const ConfidenceFactorRow& row)
{
    constexpr int kHeight = 300;
    constexpr const char* kNames[] = {"optFC1", "optFC2", "optFC3"};
    constexpr const char* kCaptions[] = {"1.0", "1.2", "1.35"};
    symbolLabel(parent, row.symbol, row.symbolLeft, row.top, 450, kHeight);
    // The captions, names and options line up by index, so all three arrays must stay the same
    // length.
    for (std::size_t i = 0; i < confidenceOptions_.size(); ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(kCaptions[i]), parent);
        option->setObjectName(QString::fromUtf8(kNames[i]));
        placeTw(option, row.lefts[i], row.top, row.widths[i], kHeight);
        // The options share a parent and so are mutually exclusive. The lambda reports all three
        // states rather than just the clicked one, and it goes through runUserAction() so a
        // pending lost-focus handler runs first.
        connect(option, &QRadioButton::clicked, this, [this] {
            runUserAction([&] {
                const auto& o = confidenceOptions_;
                selectConfidenceFactor(o[0]->isChecked(), o[1]->isChecked(), o[2]->isChecked());
            });
        });
        confidenceOptions_[i] = option;
    }
}

void ModuleWindow::showConfidenceFactor(bool fc100, bool fc120, bool fc135)
{
    const auto& o = confidenceOptions_;
    check(o[0], fc100);
    check(o[1], fc120);
    check(o[2], fc135);
    tabIntoSelected({o[0], o[1], o[2]});
}

void ModuleWindow::requestSwitch()
{
    if (!mayDropInputs()) return;
    // The flag is set only after the user has agreed to drop the inputs. accept() then closes the
    // dialog, and the caller reads switchRequested().
    switchRequested_ = true;
    accept();
}

QString ModuleWindow::chooseProjectFile(bool saving, const QString& suggestedName)
{
    const std::int16_t language = session_.language;
    const std::string title = saving ? hpc::messages::italianByDefault(language, "Salva", "Guardar", "Save")
                                     : hpc::messages::italianByDefault(language, "Apri", "Abrir", "Open");
    // The dialog starts in projectFolder_ and uses this module's filter and suffix.
    const FileDialogRequest request{QString::fromStdString(title), QString::fromUtf8(files_.filter),
                                    QString::fromStdString(projectFolder_.string()), QString::fromUtf8(files_.suffix),
                                    suggestedName};
    return saving ? dialogs_.saveFileName(request) : dialogs_.openFileName(request);
}

void ModuleWindow::clickOpen()
{
    // The box just left is handled first, so its value is part of the unsaved-inputs question.
    runPendingLostFocus();
    if (!mayDropInputs()) return;
    openProjectFile(chooseProjectFile(false));
}

void ModuleWindow::clickSave()
{
    runPendingLostFocus();
    saveProject();
}

void ModuleWindow::saveAs()
{
    runPendingLostFocus();
    saveProjectWithDialog();
}

bool ModuleWindow::saveProject()
{
    const std::string own = projectFile();
    // A new project has no file of its own yet, so saving falls back to the dialog.
    if (own.empty()) return saveProjectWithDialog();
    return saveProjectFile(own);
}

bool ModuleWindow::saveProjectWithDialog()
{
    const std::string own = projectFile();
    // With no own file, the suggestion is the word for "project" in the current language, a dot
    // and the module's suffix. Otherwise it is the current file name.
    const QString suggested = own.empty() ? QString::fromStdString(hpc::messages::italianByDefault(
                                                session_.language, "Progetto", "Proyecto", "Project")) +
                                                QLatin1Char('.') + QString::fromUtf8(files_.suffix)
                                          : QString::fromStdString(own);
    const QString chosen = chooseProjectFile(true, suggested);
    // An empty name from the dialog counts as cancelled and nothing is written.
    if (chosen.isEmpty()) return false;
    return saveProjectFile(chosen.toStdString());
}

void ModuleWindow::assignMenuMnemonics()
{
    QString taken;
    for (QAction* entry : menuBar_->actions()) {
        // Existing ampersands are stripped first, so running this again after a language change
        // gives fresh mnemonics. For example, "File" then "Fine" become "&File" then "F&ine",
        // because f is already taken.
        QString caption = entry->text().remove(QLatin1Char('&'));
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar c = caption.at(i).toLower();
            // Letters are compared lowercase, so F and f count as the same mnemonic. An entry with
            // no free letter gets none.
            if (!c.isLetter() || taken.contains(c)) continue;
            taken += c;
            caption.insert(i, QLatin1Char('&'));
            break;
        }
        entry->setText(caption);
    }
}

bool ModuleWindow::mayDropInputs()
{
    runPendingLostFocus();
    pullTexts(); // what the boxes show now, typed or not yet handled
    // The save callback runs only when the user chooses to save, and its false result stops the
    // drop.
    return hpcapp::mayDropInputs(dialogs_, session_.language, inputsChangedSinceSaved(),
                                 [this] { return saveProject(); });
}

void ModuleWindow::closeEvent(QCloseEvent* event)
{
    if (!mayDropInputs()) {
        // Ignoring the event keeps the window open with its inputs.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ModuleWindow::trapErrors(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const runtime::RuntimeError& e) {
        hpc::showError(dialogs_, e.description());
    } catch (const std::exception& e) {
        hpc::showError(dialogs_, e.what());
    }
}

void ModuleWindow::run(const std::function<void()>& operation)
{
    pullTexts();
    const std::vector<std::string> decimalsBefore = decimalTexts();
    trapErrors(operation);
    // This raises the decimal change event when the operation itself changed a decimal text, as
    // typing would.
    if (decimalTexts() != decimalsBefore) decimalBoxesChanged();
    // syncFromState() runs even after a trapped error, so the widgets always show what the state
    // now holds.
    syncFromState();
}

void ModuleWindow::runUserAction(const std::function<void()>& operation)
{
    runPendingLostFocus();
    run(operation);
}

void ModuleWindow::wholeNumberLostFocus()
{
    // movingFocus_ skips focus changes made by the program. lostFocusPending_ stops a second
    // scheduling before the first has run.
    if (lostFocusPending_ || movingFocus_) return;
    lostFocusPending_ = true;
    // A zero-delay timer runs after the current event has been handled, that is, once the focus
    // has reached the new control.
    QTimer::singleShot(0, this, &ModuleWindow::runPendingLostFocus);
}

void ModuleWindow::runPendingLostFocus()
{
    if (!lostFocusPending_) return;
    // The flag is cleared before the handler runs, so a user action started from inside the
    // handler does not run it again.
    lostFocusPending_ = false;
    lostFocusHandler();
}

void ModuleWindow::moveFocusTo(QWidget* box)
{
    // setFocus() delivers its focus-out to the box being left straight away, and this flag keeps
    // wholeNumberLostFocus() from treating that as the user's move.
    movingFocus_ = true;
    box->setFocus(Qt::OtherFocusReason);
    movingFocus_ = false;
}

void ModuleWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the window and end the program with the inputs lost.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Enter presses the focused button; in a box it does nothing (no button of
    // the window is a default button that Enter could press by surprise).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // Only an enabled push button that has the focus is clicked.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModuleWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The texts go in before the mnemonics, so the mnemonic letters are chosen from the captions
    // in the current language.
    if (!activatedOnce) {
        activatedOnce = true;
        applyLanguage();
        assignMenuMnemonics();
    }
}

} // namespace hpcapp
