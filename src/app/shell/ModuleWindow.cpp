#include "app/shell/ModuleWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shell/AppDialogs.h"
#include "app/shell/BorderedPanel.h"
#include "app/shell/FormWidgets.h"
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    client_ = new QWidget(this);
    client_->setFixedSize(px(frame.clientWidth_twips), px(frame.clientHeight_twips));
    layout->addWidget(client_);
    auto* saveAsKey = new QAction(this);
    saveAsKey->setObjectName(QStringLiteral("SalvaConNome"));
    saveAsKey->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addAction(saveAsKey);
    connect(saveAsKey, &QAction::triggered, this, &ModuleWindow::saveAs);
}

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

BorderedPanel* ModuleWindow::buildStatusBar()
{
    constexpr int height_twips = 330;
    const int width_twips = client_->width() * kTwipsPerPixel;
    const int top_twips = client_->height() * kTwipsPerPixel - height_twips;
    BorderedPanel* bar = panel(client_, "asxPanel8", 0, top_twips, width_twips, height_twips);
    bar->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bar->setCaptionOffset(px(60), 0);
    bar->setTextColour(hpc::colours::black);
    return bar;
}

void ModuleWindow::requestSwitch()
{
    if (!mayDropInputs()) return;
    switchRequested_ = true;
    accept();
}

QString ModuleWindow::chooseProjectFile(bool saving, const QString& suggestedName)
{
    const std::int16_t language = session_.language;
    const std::string title = saving ? hpc::messages::italianByDefault(language, "Salva", "Guardar", "Save")
                                     : hpc::messages::italianByDefault(language, "Apri", "Abrir", "Open");
    const FileDialogRequest request{QString::fromStdString(title), QString::fromUtf8(files_.filter),
                                    QString::fromStdString(projectFolder_.string()), QString::fromUtf8(files_.suffix),
                                    suggestedName};
    return saving ? dialogs_.saveFileName(request) : dialogs_.openFileName(request);
}

void ModuleWindow::clickOpen()
{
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
    if (own.empty()) return saveProjectWithDialog();
    return saveProjectFile(own);
}

bool ModuleWindow::saveProjectWithDialog()
{
    const std::string own = projectFile();
    const QString suggested = own.empty() ? QString::fromStdString(hpc::messages::italianByDefault(
                                                session_.language, "Progetto", "Proyecto", "Project")) +
                                                QLatin1Char('.') + QString::fromUtf8(files_.suffix)
                                          : QString::fromStdString(own);
    const QString chosen = chooseProjectFile(true, suggested);
    if (chosen.isEmpty()) return false;
    return saveProjectFile(chosen.toStdString());
}

void ModuleWindow::assignMenuMnemonics()
{
    QString taken;
    for (QAction* entry : menuBar_->actions()) {
        QString caption = entry->text().remove(QLatin1Char('&'));
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar c = caption.at(i).toLower();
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
    return hpcapp::mayDropInputs(dialogs_, session_.language, inputsChangedSinceSaved(),
                                 [this] { return saveProject(); });
}

void ModuleWindow::closeEvent(QCloseEvent* event)
{
    if (!mayDropInputs()) {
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
    if (decimalTexts() != decimalsBefore) decimalBoxesChanged();
    syncFromState();
}

void ModuleWindow::runUserAction(const std::function<void()>& operation)
{
    runPendingLostFocus();
    run(operation);
}

void ModuleWindow::wholeNumberLostFocus()
{
    if (lostFocusPending_ || movingFocus_) return;
    lostFocusPending_ = true;
    QTimer::singleShot(0, this, &ModuleWindow::runPendingLostFocus);
}

void ModuleWindow::runPendingLostFocus()
{
    if (!lostFocusPending_) return;
    lostFocusPending_ = false;
    lostFocusHandler();
}

void ModuleWindow::moveFocusTo(QWidget* box)
{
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
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModuleWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!activatedOnce) {
        activatedOnce = true;
        applyLanguage();
        assignMenuMnemonics();
    }
}

} // namespace hpcapp
