/*
 * Implements the dialogs interface with Qt widgets. Each modal call first installs a
 * NormalPointer, which shows the arrow cursor until the call returns, and parents the dialog to
 * the active window. Message boxes are widened so their titles fit. File dialogs are configured
 * through configureFileDialog. They start in the folder stored in QSettings when it still exists,
 * and an accepted choice stores its folder back.
 */
#include "app/shell/AppDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <algorithm>

namespace hpcapp {

namespace {

QString titleOf(const hpc::Message& message)
{
    // An empty title falls back to the application's title.
    return QString::fromStdString(message.title.empty() ? hpc::kApplicationTitle : message.title);
}

// While a dialog is up the normal pointer shows, even inside a calculation
// that set the hourglass.
class NormalPointer {
public:
    // Each object pushes one override cursor and its destructor pops it; copying is deleted so
    // pushes and pops stay paired.
    NormalPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NormalPointer() { QApplication::restoreOverrideCursor(); }
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;
};

// With no active window this is null and the dialog has no parent.
QWidget* dialogParent() { return QApplication::activeWindow(); }

// A message box is as wide as its text, and its title is cut where it is
// longer: make room for the title too (window buttons and frame included).
void widenForTitle(QMessageBox& box)
{
    constexpr int kTitleBarExtra_px = 140, kMostWidth_px = 720;
    const int wanted =
        std::min(box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtra_px, kMostWidth_px);
    // A zero-height spacer across every column in a new last row forces the width. A box whose
    // layout is not a grid is left as it is.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

const QString kLastFolderKey = QStringLiteral("dialogs/lastProjectFolder");

} // namespace

QString projectDialogFolder(const QString& fallback)
{
    const QString last = QSettings().value(kLastFolderKey).toString();
    // The stored folder is used only when it is set and still exists; otherwise the caller's
    // fallback is used.
    return !last.isEmpty() && QDir(last).exists() ? last : fallback;
}

void rememberProjectDialogFolder(const QString& chosenFile)
{
    // A cancelled dialog's empty name leaves the stored folder unchanged; otherwise the chosen
    // file's absolute folder is stored.
    if (!chosenFile.isEmpty()) QSettings().setValue(kLastFolderKey, QFileInfo(chosenFile).absolutePath());
}

void QtDialogs::showMessage(const hpc::Message& message)
{
    if (message.kind == hpc::MessageKind::Status) return; // the windows show status captions in their status bar
    const NormalPointer pointer;
    // Warnings get the warning icon; every other kind gets none.
    const QMessageBox::Icon icon =
        message.kind == hpc::MessageKind::Warning ? QMessageBox::Warning : QMessageBox::NoIcon;
    QMessageBox box(icon, titleOf(message), QString::fromStdString(message.text), QMessageBox::Ok, dialogParent());
    widenForTitle(box);
    box.exec();
}

bool QtDialogs::askYesNo(const hpc::Message& question)
{
    const NormalPointer pointer;
    QMessageBox box(QMessageBox::NoIcon, titleOf(question), QString::fromStdString(question.text),
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    // Yes is the default, so Enter answers yes; any other way of closing the box returns false.
    box.setDefaultButton(QMessageBox::Yes);
    widenForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::beep() { QApplication::beep(); }

void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request)
{
    dialog.setWindowTitle(request.title);
    dialog.setNameFilter(request.filter);
    dialog.setDirectory(request.initialFolder);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A suggested name is selected only when one is given.
    if (!request.suggestedName.isEmpty()) dialog.selectFile(request.suggestedName);
    // Qt's own dialog: it speaks the interface language and adds the suffix
    // before it asks about overwriting.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
}

namespace {
QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    const NormalPointer pointer;
    QFileDialog dialog(dialogParent());
    FileDialogRequest startingWhereLastUsed = request;
    // The request's own folder is used only when no stored folder is usable.
    startingWhereLastUsed.initialFolder = projectDialogFolder(request.initialFolder);
    configureFileDialog(dialog, startingWhereLastUsed);
    dialog.setAcceptMode(mode);
    // Saving accepts names that do not exist yet; opening accepts only existing files.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // On cancel or an empty selection, the empty result is returned and the stored folder is not
    // touched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    rememberProjectDialogFolder(chosen);
    return chosen;
}
} // namespace

QString QtDialogs::openFileName(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFileName(const FileDialogRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptSave); // asks before overwriting an existing file
}

// Returns whatever the desktop services report.
bool QtDialogs::openExternal(const QUrl& url) { return QDesktopServices::openUrl(url); }

SaveChoice QtDialogs::askSaveChanges(const hpc::messages::SaveChangesQuestion& question)
{
    const NormalPointer pointer;
    QMessageBox box(QMessageBox::Question, QString::fromStdString(hpc::kApplicationTitle),
                    QString::fromStdString(question.text), QMessageBox::NoButton, dialogParent());
    QPushButton* save = box.addButton(QString::fromStdString(question.save), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QString::fromStdString(question.discard), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QString::fromStdString(question.cancel), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape presses Cancel. Any button other than Save or Discard, or none, gives Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveChoice::Save;
    if (box.clickedButton() == discard) return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

} // namespace hpcapp
