#pragma once
// The shape every module's batch run shares: a window state opened from a
// project file, the messages it showed, the input check outcome, and the report
// pieces common to both modules.

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Batch.h"
#include "cli/JsonOut.h"
#include "shell/FormState.h"
#include "shell/Session.h"
#include "shell/Ui.h"
#include "vb/VbError.h"

namespace hpc::cli {

template <typename Form>
struct ModuleRun {
    Form form;
    RecordingUserInterface ui;
    bool opened = false;
    std::optional<BoxRef> failedBox;

    // Message boxes in the order shown, then the status-bar caption.
    std::vector<Message> allMessages() const
    {
        std::vector<Message> messages = ui.messages;
        appendStatus(messages, form.status);
        return messages;
    }
};

// What the window does on "Apri" with the file, then on "Calcola". The module's
// own functions are found by argument-dependent lookup on its form type.
template <typename Form>
void openAndCalculate(ModuleRun<Form>& run, const std::filesystem::path& file, const BatchOptions& options)
{
    Session session{options.decimalSeparator, options.lingua, options.domainDir, &run.ui};
    formLoad(run.form, session);
    run.opened = Aprifile(run.form, file.string(), session);
    if (!run.opened) return;
    openProject(run.form, "", file.parent_path(), session); // the rest of the open handler
    run.failedBox = Calcola(run.form, session);
}

// "Input check: passed" or "Input check: failed at txInt(2)".
std::string inputCheckLine(const std::optional<BoxRef>& failedBox);

// Lines of the readable report: an input, the results header, one result before
// and after strengthening.
std::string inputLine(const std::string& label, const std::string& text);
std::string resultsHeader();
std::string resultLine(const std::string& label, const std::string& before, const std::string& after);

// One "[kind] title: text" line per message.
std::string messageLines(const std::vector<Message>& messages);

// Opens and calculates through `execute`, then reports: an unreadable project as
// an error (JSON object or line), otherwise the module's JSON or readable report.
template <typename Run, typename Execute, typename JsonReport, typename TextReport>
FileReport reportModuleRun(const char* module, const std::filesystem::path& file, const BatchOptions& options,
                           Execute execute, JsonReport json, TextReport text)
{
    Run run;
    try {
        execute(run);
    } catch (const vb::RuntimeError& e) {
        return {Unreadable, file.string() + ": " + e.description() + "\n"};
    }
    if (!run.opened) {
        const std::string why = run.ui.messages.empty() ? "cannot be read" : run.ui.messages.back().text;
        return {Unreadable, options.json ? jsonLine({{"module", module}, {"file", file.string()}, {"error", why}})
                                         : file.string() + ": " + why + "\n"};
    }
    const ExitStatus status = run.failedBox ? CheckFailed : Calculated;
    return {status, options.json ? json(run) : text(run)};
}

} // namespace hpc::cli
