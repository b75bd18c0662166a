#pragma once
// Everything the windows ask of the user or of the desktop goes through this one
// interface: message boxes, yes/no questions, the beep, the open and save file
// dialogs and the desktop's document and web-address services. The program uses
// QtDialogs; the widget tests answer with a scripted implementation, so no real
// modal dialog is ever left waiting.

#include <QString>
#include <QUrl>

#include "session/SharedMessages.h"
#include "session/UserInterface.h"

class QFileDialog;

namespace hpcapp {

enum class SaveChoice { Save, Discard, Cancel };

struct FileDialogRequest {
    QString title;
    QString filter; // e.g. "file ORVANE (*.hpc)"
    QString initialFolder;
    // Extension without the dot ("hpc"), added to a name typed without one
    // before the save dialog asks about overwriting, so that the question names
    // the file that will really be written.
    QString defaultSuffix;
    // File name the save dialog proposes (empty: none).
    QString suggestedName = {};
};

// Sets a file dialog up for a request: title, filter, folder, default suffix,
// and Qt's own dialog, which asks about overwriting the name with its suffix.
void configureFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

class AppDialogs : public hpc::UserInterface {
public:
    // Chosen file name, or an empty text when the dialog was cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    // Chosen file name, or an empty text when cancelled. Asks before
    // overwriting an existing file.
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    // Opens a local document or a web address with the desktop's default
    // application; false when the desktop could not open it.
    virtual bool openExternal(const QUrl& url) = 0;
    // "Save the changes?" with Save, Discard and Cancel.
    virtual SaveChoice askSaveChanges(const hpc::messages::SaveChangesQuestion& question) = 0;
};

// Real dialogs: QMessageBox, QFileDialog, QDesktopServices, QApplication::beep;
// the file dialogs start in the folder used last.
class QtDialogs : public AppDialogs {
public:
    void showMessage(const hpc::Message& message) override;
    bool askYesNo(const hpc::Message& question) override;
    void beep() override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    bool openExternal(const QUrl& url) override;
    SaveChoice askSaveChanges(const hpc::messages::SaveChangesQuestion& question) override;
};

// The folder the open and save dialogs start in: the one of the last project
// chosen (remembered between runs), else `fallback`.
QString projectDialogFolder(const QString& fallback);
void rememberProjectDialogFolder(const QString& chosenFile);

} // namespace hpcapp
