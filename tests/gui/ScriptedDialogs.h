#pragma once
// Answers the program's dialogs from a script and records what was shown, so the
// widget tests never leave a real modal dialog waiting.

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "app/shell/AppDialogs.h"
#include "app/shell/Pictures.h"

class ScriptedDialogs : public hpcapp::AppDialogs {
public:
    std::vector<hpc::Message> messages;
    std::deque<bool> answers; // yes/no answers, in order; Yes when exhausted
    std::deque<QString> fileNames; // open/save dialog answers; cancelled when exhausted
    std::vector<hpcapp::FileDialogRequest> fileRequests;
    std::vector<QUrl> opened;
    bool desktopOpens = true; // what openExternal answers
    std::deque<hpcapp::SaveChoice> saveChoices; // answers to "save the changes?"; Discard when exhausted
    int saveQuestions = 0;
    QString saveQuestionText;
    int beeps = 0;

    void showMessage(const hpc::Message& message) override { messages.push_back(message); }
    bool askYesNo(const hpc::Message& question) override
    {
        messages.push_back(question);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void beep() override { ++beeps; }
    QString openFileName(const hpcapp::FileDialogRequest& r) override { return nextFile(r); }
    QString saveFileName(const hpcapp::FileDialogRequest& r) override { return nextFile(r); }
    hpcapp::SaveChoice askSaveChanges(const hpc::messages::SaveChangesQuestion& question) override
    {
        ++saveQuestions;
        saveQuestionText = QString::fromStdString(question.text);
        if (saveChoices.empty()) return hpcapp::SaveChoice::Discard;
        const hpcapp::SaveChoice c = saveChoices.front();
        saveChoices.pop_front();
        return c;
    }
    bool openExternal(const QUrl& url) override
    {
        opened.push_back(url);
        return desktopOpens;
    }

    int count(hpc::MessageKind kind) const
    {
        int n = 0;
        for (const auto& m : messages) n += m.kind == kind;
        return n;
    }

private:
    QString nextFile(const hpcapp::FileDialogRequest& r)
    {
        fileRequests.push_back(r);
        if (fileNames.empty()) return {};
        QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};

// Runs one step for each new modal window as it appears (launcher, module
// window, help window...), so a test can walk a nested sequence of exec() calls.
class ModalScript {
public:
    explicit ModalScript(std::vector<std::function<void(QWidget*)>> steps) : steps_(steps.begin(), steps.end())
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    bool finished() const { return steps_.empty(); }
    QStringList seen; // object names of the modal windows, in order

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_ || !modal->isVisible()) return;
        last_ = modal;
        seen << modal->objectName();
        if (steps_.empty()) {
            modal->close(); // never leave a window waiting
            return;
        }
        auto step = steps_.front();
        steps_.pop_front();
        step(modal);
    }
    std::deque<std::function<void(QWidget*)>> steps_;
    QPointer<QWidget> last_;
    QTimer timer_;
};
