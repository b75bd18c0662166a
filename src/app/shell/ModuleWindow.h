#pragma once
// What both module windows share as windows: the fixed-size frame with its menu
// bar, client area and status bar; Escape that never closes the window; the
// texts of the language applied once, at the first showing; the request for the
// other module; the lost-focus handler of the whole-number boxes, run once the
// focus has moved; and the trapping of a core operation's run-time error.

#include <QDialog>
#include <functional>

class QMenuBar;
class QAction;

namespace hpcapp {

class AppDialogs;
class BorderedPanel;

class ModuleWindow : public QDialog {
    Q_OBJECT
public:
    // True when the user asked for the other module.
    bool switchRequested() const { return switchRequested_; }

    // Applies the texts of the current language (once, at the first showing).
    virtual void Lingua() = 0;

protected:
    // A window `name` with `title`, whose client area is width x height twips.
    ModuleWindow(const char* name, const QString& title, int clientWidth_twips, int clientHeight_twips,
                 AppDialogs& dialogs, QWidget* parent);

    QWidget* client() const { return client_; }
    // A top-level menu entry named `name`.
    QAction* addMenuEntry(const char* name);
    // The status bar along the client's bottom edge.
    BorderedPanel* buildStatusBar(int height_twips);
    // Closes the window asking for the other module.
    void requestSwitch();

    // Runs `operation`, showing a run-time error it raises.
    void trapErrors(const std::function<void()>& operation);

    // Called by a whole-number box losing the focus to another control; the
    // handler runs once the focus has arrived, or before the next user action.
    void wholeNumberLostFocus();
    void runPendingLostFocus();
    virtual void lostFocusHandler() = 0;
    // Moves the focus for the program: the box losing it is not left by the user.
    void moveFocusTo(QWidget* box);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    AppDialogs& dialogs_;

private:
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    bool switchRequested_ = false;
    bool Attivata = false;
    bool lostFocusPending_ = false;
    bool movingFocus_ = false;
};

} // namespace hpcapp
