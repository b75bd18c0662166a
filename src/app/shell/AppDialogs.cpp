#include "app/shell/AppDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <algorithm>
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

// A message box is as wide as its text, and its title is cut where it is
// longer: make room for the title too (window buttons and frame included).
void widenForTitle(QMessageBox& box)
{
    constexpr int kTitleBarExtra_px = 140, kMostWidth_px = 720;
    const int wanted = std::min(box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtra_px,
                                kMostWidth_px);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                      0, 1, grid->columnCount());
}

} // namespace

void QtDialogs::showMessage(const hpc::Message& message)
{
    if (message.kind == hpc::MessageKind::Status) return; // the windows show status captions in their status bar
    const NormalPointer pointer;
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
    // Qt's own dialog: it speaks the interface language and adds the suffix
    // before it asks about overwriting.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
}

namespace {
QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    const NormalPointer pointer;
    QFileDialog dialog(dialogParent());
    configureFileDialog(dialog, request);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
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

bool QtDialogs::openExternal(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace hpcapp
