#pragma once
// What both module windows share as windows: the fixed-size frame with its menu
// bar, client area and status bar; Escape that never closes the window; the
// texts of the language applied once, at the first showing; the request for the
// other module; the input rows and their binding to the module's state (texts
// pulled before every operation, states shown after it, the focus moved where
// the state asks); the lost-focus handler of the whole-number boxes, run once
// the focus has moved; the confidence-factor group; the strength information
// panel; the project's name and the status bar; the trapping of a core
// operation's run-time error; and the project file commands: open, save, and
// the question about unsaved inputs before they would be lost (opening another
// project, switching module, closing the window).

#include <QDialog>
#include <QKeySequence>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/FormWidgets.h"
#include "form/FormState.h"
#include "form/StrengthInfoPanel.h"
#include "session/Session.h"

class QMenuBar;
// The controls both module windows are built from, held by pointer.
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hpcapp {

class AppDialogs;
class BorderedPanel;
class ClickableLabel;
class NumericBox;
class Picture;
class ResultField;
class SketchCanvas;

// What a module window is opened with: the program's session and dialogs, and
// the folder its file dialogs offer first.
struct ModuleContext {
    hpc::Session& session;
    AppDialogs& dialogs;
    std::filesystem::path projectFolder;
};

// A module's project files: the file dialogs' filter, and the suffix added to a
// bare name before the save dialog asks about overwriting.
struct ProjectFiles {
    const char* filter;
    const char* suffix;
};

// A module window's fixed frame: its object name, its title (UTF-8), the size of
// its client area in twips, and its project files.
struct ModuleFrame {
    const char* name;
    const char* title;
    int clientWidth_twips;
    int clientHeight_twips;
    ProjectFiles files;
};

class ModuleWindow : public QDialog {
    Q_OBJECT
public:
    // True when the user asked for the other module.
    bool switchRequested() const { return switchRequested_; }

    // Applies the texts of the current language (once, at the first showing).
    virtual void applyLanguage() = 0;

    // "Apri": asks about unsaved inputs, then opens the project chosen in the dialog.
    void clickOpen();
    // "Salva" (Ctrl+S): saves to the project's own file when it has one, else
    // asks for a name in the dialog. Ctrl+Shift+S always asks.
    void clickSave();
    void saveAs();
    // Opens a project as "Apri" does after its dialog (the file named on the
    // command line).
    virtual void openProjectFile(const QString& fileName) = 0;

protected:
    ModuleWindow(const ModuleFrame& frame, ModuleContext context, QWidget* parent);

    QWidget* client() const { return client_; }
    // A top-level menu entry named `name` that runs `command`, with `shortcut`.
    QAction* addMenuEntry(const char* name, const QKeySequence& shortcut, const std::function<void()>& command);
    QAction* addMenuEntry(const char* name, const std::function<void()>& command);
    // The status bar along the client's bottom edge, 330 twips high.
    BorderedPanel* buildStatusBar();
    // The other module's menu entry: asks about unsaved inputs, then closes the
    // window asking for the other module.
    void requestSwitch();

    // ---- Input rows ----
    // An input row: the box of `box`, named after it ("txInt(3)"), with its
    // symbol and unit (rich text; no label where null), placed by `columns`.
    // Typing into the box, and a refused key, go to the module through run().
    struct RowSpec {
        hpc::BoxRef box;
        int top, height;
        const char* symbol;
        const char* unit;
        RowColumns columns;
    };
    NumericBox* inputRow(QWidget* parent, const RowSpec& row);
    // The box built for `ref`; null when there is none.
    NumericBox* inputBox(hpc::BoxRef ref) const;
    // The module's state of a box.
    virtual hpc::InputBox& inputState(hpc::BoxRef ref) = 0;
    // The module's answer to typing into a box (a decimal box's change event
    // has run first), and to a key the box refused.
    virtual void inputEdited() = 0;
    virtual void inputRefused(bool decimal) = 0;
    // Shows the state of every box.
    void showInputBoxes();
    // Gives the focus to the box the state asks for, once.
    void moveFocusAsAsked(std::optional<hpc::BoxRef>& request);

    // ---- The confidence factor ----
    // Its symbol and the options "1.0", "1.2" and "1.35" ("optFC1" to
    // "optFC3") on one row, 300 twips high.
    struct ConfidenceFactorRow {
        const char* symbol;
        int symbolLeft, top;
        std::array<int, 3> lefts, widths;
    };
    void buildConfidenceFactorGroup(QWidget* parent, const ConfidenceFactorRow& row);
    // The module's answer to a click on an option: the options as now checked.
    virtual void selectConfidenceFactor(bool fc100, bool fc120, bool fc135) = 0;
    void showConfidenceFactor(bool fc100, bool fc120, bool fc135);

    // ---- The strength information panel ----
    // Where a window puts it, twips: the panel; the height of its explanation
    // ("Label75"); the formula's top and, when clicking it opens and closes
    // the panel, its object name; the tops of the class and grade lists, each
    // with its proposal and "MPa" ("Label7(n)" from `firstUnitIndex`); the
    // close button's left, top and height.
    struct InfoPanelLayout {
        int left, top, width, height;
        int textHeight;
        int formulaTop;
        const char* formulaName;
        std::array<int, 2> listTops;
        double listPointSize; // 0: the window's font
        bool proposalFrames;
        int unitWidth;
        int firstUnitIndex;
        std::array<int, 3> closeButton;
    };
    void buildInfoPanel(const InfoPanelLayout& layout);
    // The "?" beside fcm that opens and closes it.
    void buildInfoMark(QWidget* parent, const char* name, int left, int top, int width, int height);
    void showInfoPanel(const hpc::StrengthInfoPanel& state);
    QComboBox* steelGradeList() const { return infoLists_[1]; }
    // The module's answers to the panel's controls.
    virtual void clickInfoLabel() = 0;
    virtual void closeInfoPanel() = 0;
    virtual void selectConcreteClass(int index) = 0;
    virtual void selectSteelGrade(int index) = 0;

    // ---- The headings ----
    // The maker's logo (its web site) and the product's picture (its data
    // sheet in the interface language: Italian, Spanish, English file names),
    // each at left, top, width, height in twips.
    struct LinkPictures {
        std::array<int, 4> logo;
        const char* productResource;
        std::array<int, 4> product;
        std::array<const char*, 3> dataSheets;
    };
    // The top band of the window: the two options of the member or the
    // section in the panel "asxPanel1" (panel and options at left, top, width,
    // height), the link pictures, and the headings over the existing
    // section's inputs and over the strengthening's ("asxPanel11",
    // "asxPanel12": top, height, the second's width), the second holding the
    // strengthening check box ("ckRinforzo", `checkBoxHeight` high).
    struct TopBand {
        std::array<int, 4> optionPanel;
        std::array<const char*, 2> optionNames;
        std::array<std::array<int, 4>, 2> options;
        LinkPictures pictures;
        int headingTop, headingHeight, strengtheningWidth, checkBoxHeight;
    };
    struct TopBandControls {
        std::array<QRadioButton*, 2> options;
        QCheckBox* strengthenBox;
    };
    TopBandControls buildTopBand(const TopBand& band);
    // The module's answer to the strengthening check box.
    virtual void clickStrengthen(bool ticked) = 0;
    // The module's answer to the top band's first (0) or second (1) option.
    virtual void clickBandOption(std::size_t index) = 0;

    // ---- The project's name and the status bar ----
    // The caption " Progetto:" and the name after it; over a drawing they keep
    // a white background of their own.
    struct ProjectLabelsLayout {
        int captionLeft, nameLeft, top, nameWidth;
        bool overDrawing;
    };
    void buildProjectLabels(QWidget* parent, const ProjectLabelsLayout& layout);
    void showProjectLabels(bool visible, const std::string& name);
    void showStatus(const hpc::StatusBar& status);

    // Runs one operation of the core on the module's state: the boxes' texts go
    // into the state first, the widgets show the state afterwards. A decimal box
    // the operation changed raises its change event too, as typing into it does;
    // a run-time error the operation raises is shown.
    void run(const std::function<void()>& operation);
    // A user's action: the lost-focus handler still pending for the box just
    // left runs first, then `operation` as run() runs it.
    void runUserAction(const std::function<void()>& operation);
    // The change event of the module's decimal boxes.
    virtual void decimalBoxesChanged() = 0;
    // Shows the state in the widgets.
    virtual void syncFromState() = 0;

    // Called by a whole-number box losing the focus to another control; the
    // handler runs once the focus has arrived, or before the next user action.
    void wholeNumberLostFocus();
    void runPendingLostFocus();
    virtual void lostFocusHandler() = 0;
    // Moves the focus for the program: the box losing it is not left by the user.
    void moveFocusTo(QWidget* box);

    // Saves to the project's own file, or with the dialog for a new project;
    // false when cancelled or not written.
    bool saveProject();
    // Saves with the dialog, proposing the project's file or a new name.
    bool saveProjectWithDialog();
    // The file the project was opened from or last saved to; empty for a new one.
    virtual std::string projectFile() const = 0;
    // Gives each entry of the menu bar an Alt+letter of its own: the first letter
    // of its caption that no entry before it has taken.
    void assignMenuMnemonics();
    // Asks about unsaved inputs (what the boxes show now, typed or not yet
    // handled); true when they may be dropped.
    bool mayDropInputs();
    // Copies the boxes' texts into the module's state.
    void pullTexts();
    // True when the inputs differ from those last saved or opened.
    virtual bool inputsChangedSinceSaved() const = 0;
    // Writes the project to `fileName` as a core operation; false when not written.
    virtual bool saveProjectFile(const std::string& fileName) = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Closing asks before unsaved inputs are lost.
    void closeEvent(QCloseEvent* event) override;

    hpc::Session& session_;
    AppDialogs& dialogs_;
    std::filesystem::path projectFolder_;

private:
    // The file dialog's request for a project file, titled in the interface language.
    QString chooseProjectFile(bool saving, const QString& suggestedName = {});
    // Runs `operation`, showing a run-time error it raises.
    void trapErrors(const std::function<void()>& operation);
    // The texts of the decimal boxes as the state holds them.
    std::vector<std::string> decimalTexts();
    void buildLinkPictures(const LinkPictures& pictures);
    // Calls `visit` with each box built, whole-number boxes first, by index.
    void forEachInputBox(const std::function<void(hpc::BoxRef, NumericBox*)>& visit) const;

    ProjectFiles files_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    bool switchRequested_ = false;
    bool activatedOnce = false;
    bool lostFocusPending_ = false;
    bool movingFocus_ = false;
    std::vector<NumericBox*> wholeBoxes_, decimalBoxes_; // by the boxes' indices; null where none
    std::array<QRadioButton*, 3> confidenceOptions_{};
    BorderedPanel* statusBar_ = nullptr;
    BorderedPanel* infoPanel_ = nullptr;
    ClickableLabel* infoMark_ = nullptr;
    std::array<QComboBox*, 2> infoLists_{}; // concrete classes, steel grades
    std::array<ResultField*, 2> proposals_{}; // fcm, fym
    std::array<ClickableLabel*, 2> proposalUnits_{};
    QLabel *projectCaption_ = nullptr, *projectName_ = nullptr;
};

} // namespace hpcapp
