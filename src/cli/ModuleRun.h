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
#include "form/FormState.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"
#include "session/UserInterface.h"

namespace hpc::cli {

template <typename Form>
struct ModuleRun {
    Form form;
    RecordingUserInterface ui;
    bool opened = false;
    std::optional<BoxRef> failedBox;
    std::optional<std::string> notCompleted; // why the calculation was cut short

    // Message boxes in the order shown, then the status-bar caption.
    std::vector<Message> allMessages() const
    {
        std::vector<Message> messages = ui.messages;
        appendStatus(messages, form.status);
        return messages;
    }
};

// The run-time error that cut a calculation short: the first error message shown
// from `firstShown` on, or else the status bar's "calculation not completed".
std::optional<std::string> interruption(const std::vector<Message>& shown, std::size_t firstShown,
                                        const StatusBar& status);

// What the window does on "Apri" with the file, then on "Calcola". The module's
// own functions are found by argument-dependent lookup on its form type.
template <typename Form>
void openAndCalculate(ModuleRun<Form>& run, const std::filesystem::path& file, const BatchOptions& options)
{
    Session session{options.decimalSeparator, options.language, options.domainDir, &run.ui, options.domainFilesShared};
    formLoad(run.form, session);
    run.opened = loadProjectFile(run.form, file.string(), session);
    if (!run.opened) return;
    openProject(run.form, "", file.parent_path(), session); // the rest of the open handler
    const std::size_t shownBefore = run.ui.messages.size();
    run.failedBox = calculate(run.form, session);
    if (!run.failedBox) run.notCompleted = interruption(run.ui.messages, shownBefore, run.form.status);
}

// The project's status and the end of its JSON object: "error" with the reason
// when the calculation was not completed (nothing is added to a clean result).
template <typename Form>
ExitStatus finishReport(const ModuleRun<Form>& run, JsonWriter& json)
{
    if (run.failedBox) return CheckFailed;
    if (!run.notCompleted) return Calculated;
    json.key("error").value(*run.notCompleted);
    return NotCompleted;
}

// The start of a module's JSON object: "module", "check" and "record".
template <typename Form>
void beginModuleReport(JsonWriter& json, const char* module, const ModuleRun<Form>& run)
{
    static const SectionRecord kNoRecord{};
    json.beginObject().key("module").value(module).key("check");
    writeCheck(json, run.failedBox);
    json.key("record");
    writeRecord(json, run.form.record ? *run.form.record : kNoRecord);
}

// "Input check: passed" or "Input check: failed at wholeBoxes(2)".
std::string inputCheckLine(const std::optional<BoxRef>& failedBox);

// Lines of the readable report: an input, the results header, one result before
// and after strengthening.
std::string inputLine(const std::string& label, const std::string& text);
std::string resultsHeader();

// The confidence factor of the report line as the window's option buttons show it:
// "1.0", "1.2", "1.35", or "none" when no button is selected (a project file
// always selects exactly one: the reader refuses any other).
const char* confidenceFactorText(bool fc1, bool fc2, bool fc3);
std::string resultLine(const std::string& label, const std::string& before, const std::string& after);

// One "[kind] title: text" line per message.
std::string messageLines(const std::vector<Message>& messages);

// A project that could not be reported on: an error object (JSON) or line.
FileReport errorReport(ExitStatus status, const char* module, const std::filesystem::path& file,
                       const BatchOptions& options, const std::string& why);

// Opens and calculates through `execute`, then reports: an unreadable project as
// an error (JSON object or line), otherwise the module's JSON or readable report
// (`json` returns the line and sets the status). Whatever fails inside stays
// this project's error: the batch goes on with the next one.
template <typename Run, typename Execute, typename JsonReport, typename TextReport>
FileReport reportModuleRun(const char* module, const std::filesystem::path& file, const BatchOptions& options,
                           Execute execute, JsonReport json, TextReport text)
{
    Run run;
    try {
        execute(run);
        if (!run.opened) {
            const std::string why = run.ui.messages.empty() ? "cannot be read" : run.ui.messages.back().text;
            return errorReport(Unreadable, module, file, options, why);
        }
        FileReport report;
        if (options.json)
            report.text = json(run, report.status);
        else
            report = {run.failedBox ? CheckFailed : run.notCompleted ? NotCompleted : Calculated, text(run)};
        return report;
    } catch (const runtime::RuntimeError& e) {
        return errorReport(run.opened ? NotCompleted : Unreadable, module, file, options, e.description());
    } catch (const std::exception& e) {
        return errorReport(run.opened ? NotCompleted : Unreadable, module, file, options, e.what());
    }
}

} // namespace hpc::cli
