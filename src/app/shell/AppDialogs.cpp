#include "app/shell/AppDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace hpcapp {

namespace {

QString titleOf(const hpc::Message& message)
{
    return QString::fromStdString(message.title.empty() ? hpc::kApplicationTitle : message.title);
}

// While a dialog is up the normal pointer shows, even inside a calculation
// that set the hourglass.
class NormalPointer {
public:
    NormalPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NormalPointer() { QApplication::restoreOverrideCursor(); }
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;
};

QWidget* dialogParent() { return QApplication::activeWindow(); }

} // namespace

void QtDialogs::showMessage(const hpc::Message& message)
{
    if (message.kind == hpc::MessageKind::Status) return; // the windows show status captions in their status bar
    const NormalPointer pointer;
    const QMessageBox::Icon icon =
        message.kind == hpc::MessageKind::Warning ? QMessageBox::Warning : QMessageBox::NoIcon;
    QMessageBox box(icon, titleOf(message), QString::fromStdString(message.text), QMessageBox::Ok, dialogParent());
    box.exec();
}

bool QtDialogs::askYesNo(const hpc::Message& question)
{
    const NormalPointer pointer;
    QMessageBox box(QMessageBox::NoIcon, titleOf(question), QString::fromStdString(question.text),
                    QMessageBox::Yes | QMessageBox::No, dialogParent());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::beep() { QApplication::beep(); }

QString QtDialogs::openFileName(const FileDialogRequest& request)
{
    const NormalPointer pointer;
    return QFileDialog::getOpenFileName(dialogParent(), request.title, request.initialFolder, request.filter);
}

QString QtDialogs::saveFileName(const FileDialogRequest& request)
{
    const NormalPointer pointer;
    // QFileDialog asks before overwriting an existing file by default.
    return QFileDialog::getSaveFileName(dialogParent(), request.title, request.initialFolder, request.filter);
}

bool QtDialogs::openExternal(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace hpcapp
