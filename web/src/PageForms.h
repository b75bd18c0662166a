#pragma once
// The two module windows of the page, as the desktop program drives them: each
// holds its form state and a session, and every page event calls the same core
// handler the window calls on that event. Results leave as JSON texts.

#include <string>
#include <vector>

#include "beamcolumn/BeamColumnForm.h"
#include "floor/FloorForm.h"
#include "session/Session.h"
#include "session/UserInterface.h"

namespace hpc::web {

// Message boxes are kept for the page to show; a yes/no question is put to the
// user at once through the page's hpcAskYesNo(title, text) (Yes without a page).
class PageUserInterface : public UserInterface {
public:
    std::vector<Message> shown;
    void showMessage(const Message& message) override { shown.push_back(message); }
    bool askYesNo(const Message& question) override;
};

struct SavedProject {
    bool saved = false;
    std::string fileName; // with the extension the program appends
    std::string bytes;
    std::string messages; // JSON list
    // The companion table of design actions written beside the project; no
    // name when the project has none.
    std::string actionsFileName;
    std::string actionsBytes;
};

class PageModule {
public:
    PageModule(const std::string& folder, int language, const std::string& separator);
    PageModule(const PageModule&) = delete;
    PageModule& operator=(const PageModule&) = delete;
    void setSession(int language, const std::string& separator);
    // The question asked before inputs that were not saved are dropped, with its
    // button texts: {"question", "save", "dontSave", "cancel"}.
    std::string saveChangesQuestion() const;

protected:
    // Runs a window event: a run-time error is shown as the window shows it.
    template <typename Operation>
    void run(Operation&& operation);
    // The bytes of a project file handed over by the page, in the module's
    // folder under the file's own name; the path to open.
    std::string receivedFile(const std::string& fileName, const std::string& bytes);
    // Writes a project with `save` under the file's own name; the file as written.
    template <typename Save>
    SavedProject savedFile(const std::string& fileName, const char* extension, Save&& save);
    std::string takeMessages(); // JSON list of what was shown since the last call

    std::string folder_;
    PageUserInterface ui_;
    Session session_;
};

// The material presets' lists: {"concrete": [...], "steel": [...]} (the steel
// grades of the interface language).
std::string materialPresets(int language);

class BeamColumnPage : public PageModule {
public:
    BeamColumnPage(int language, const std::string& separator);
    std::string state();
    std::string setBox(const std::string& kind, int index, const std::string& text);
    std::string lostFocus();
    // A box refused what was typed or pasted ("int" or "dec"): the status bar says what it accepts.
    std::string refuseInput(const std::string& kind);
    std::string setMember(bool column);
    std::string setJacket(bool on);
    std::string setCoverRemoval(bool on);
    std::string setSymmetric(bool on);
    std::string setConfidence(int choice); // 1: 1.0, 2: 1.2, 3: 1.35
    std::string calculate();
    std::string canvasClick();
    // The presets panel: the proposals of the chosen class and grade (-1: none),
    // {"fcm", "fym"}; taking them over into fcm and fym selects FC 1.0.
    std::string presetProposals(int concreteIndex, int steelIndex) const;
    std::string takeOverPresets(const std::string& proposedFcm, const std::string& proposedFym);
    std::string equivalentStirrupMessage(); // JSON list holding the equivalent-stirrup message
    std::string sketch();
    // The domains with the design point typed, its safety factors and, when it
    // lies outside, the thinnest jacket that carries it.
    std::string domainChart(const std::string& designN, const std::string& designM);
    std::string report();
    std::string open(const std::string& fileName, const std::string& bytes);
    SavedProject save(const std::string& fileName);
    bool changedSinceSaved() const;

    // The table of design actions checked against the last calculation:
    // {"captions", "headers", "rows": [{"cells", "governing", "holds"}], "summary",
    // "checked", "max", "messages"}. Each change returns the table anew.
    std::string actions();
    // One action from the page's boxes (N, M, V in the user's decimal mark; V
    // may be left empty); refused with the reader's message.
    std::string addAction(const std::string& name, const std::string& n, const std::string& m, const std::string& v);
    std::string deleteAction(int index);
    // A block copied from a spreadsheet, or a CSV/TSV file chosen by the user:
    // the table read replaces the actions; a table refused leaves them as they were.
    std::string pasteActions(const std::string& text);
    std::string importActions(const std::string& fileName, const std::string& bytes);

private:
    beamcolumn::BeamColumnForm form_;
};

class FloorPage : public PageModule {
public:
    FloorPage(int language, const std::string& separator);
    std::string state();
    std::string setBox(const std::string& kind, int index, const std::string& text);
    std::string lostFocus();
    std::string refuseInput(const std::string& kind);
    std::string setSection(bool midSpan);
    std::string setTopping(bool on);
    std::string setConfidence(int choice);
    // The strength information panel, as the window's "?" label and its lists.
    std::string clickInfoLabel();
    std::string closeInfoPanel();
    std::string chooseConcreteClass(int index);
    std::string chooseSteelGrade(int index);
    std::string calculate();
    std::string report();
    std::string open(const std::string& fileName, const std::string& bytes);
    SavedProject save(const std::string& fileName);
    bool changedSinceSaved() const;

private:
    floor::FloorForm form_;
};

} // namespace hpc::web
