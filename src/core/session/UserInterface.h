#pragma once
// What the core needs from a user interface: message boxes, yes/no questions and
// the beep. The Qt program answers with real dialogs, the batch calculator and
// the tests record what would have been shown.

#include <cstdint>
#include <string>
#include <vector>

namespace hpc {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colours {
inline constexpr Rgb panel{238, 243, 250}; // window background, locked boxes
inline constexpr Rgb white{255, 255, 255}; // active boxes
inline constexpr Rgb label{43, 109, 166}; // label text
inline constexpr Rgb statusBar{190, 220, 246};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb orange{255, 128, 0};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb grey{128, 128, 128};
inline constexpr Rgb lightGrey{192, 192, 192};
} // namespace colours

// Default title of a message box without a title of its own.
inline constexpr const char* kApplicationTitle = "Strativ HPC";

enum class MessageKind {
    Warning, // title and exclamation icon, OK button
    Error, // a run-time error's description, default title, OK button
    Info, // plain OK box without icon (information texts)
    Question, // Yes/No, no icon
    Status, // status-bar caption (recorded by the batch calculator only)
};

struct Message {
    MessageKind kind = MessageKind::Info;
    std::string title;
    std::string text;
};

class UserInterface {
public:
    virtual ~UserInterface() = default;
    // An OK message box (warning, error or info).
    virtual void showMessage(const Message& message) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const Message& question) = 0;
    virtual void beep() {}
};

// Records every message; answers questions from a preset list (then Yes).
class RecordingUserInterface : public UserInterface {
public:
    std::vector<Message> messages;
    std::vector<bool> answers;
    int beeps = 0;

    void showMessage(const Message& message) override { messages.push_back(message); }
    bool askYesNo(const Message& question) override
    {
        messages.push_back(question);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void beep() override { ++beeps; }
};

// Shows a run-time error's description: OK button, default title.
void showError(UserInterface& ui, const std::string& description);

} // namespace hpc
