/*
 * Helpers that the module reports share. They check whether a calculation was cut short, write the
 * error report for a project that could not be reported on, and build the lines of the readable
 * report in padded columns that line up with one another.
 */
#include "cli/ModuleRun.h"

#include "session/SharedMessages.h"

namespace hpc::cli {

std::optional<std::string> interruption(const std::vector<Message>& shown, std::size_t firstShown,
                                        const StatusBar& status)
{
    return messages::calculationInterruption(shown, firstShown, status.caption);
}

FileReport errorReport(ExitStatus status, const char* module, const std::filesystem::path& file,
                       const BatchOptions& options, const std::string& why)
{
    // Without JSON the error is one "file: why" line. With JSON it is an object of module, file
    // and error, on one line that ends in a newline.
    if (!options.json) return {status, file.string() + ": " + why + "\n"};
    std::string line;
    JsonWriter(line)
        .beginObject()
        .key("module")
        .value(module)
        .key("file")
        .value(file.string())
        .key("error")
        .value(why)
        .endObject();
    return {status, line + "\n"};
}

std::string inputCheckLine(const std::optional<BoxRef>& failedBox)
{
    return "Input check: " + (failedBox ? "failed at " + failedBox->name() : std::string("passed")) + "\n";
}

std::string inputLine(const std::string& label, const std::string& text)
{
    return "  " + padToWidth(label, 24) + text + "\n";
}

const char* confidenceFactorText(bool fc1, bool fc2, bool fc3)
{
    // The buttons are checked in order, so if more than one were set, the first one wins.
    if (fc1) return "1.0";
    if (fc2) return "1.2";
    return fc3 ? "1.35" : "none";
}

// The before column starts at character 32 (10 for "Results:  " plus 22 blanks), the same as the
// two-blank indent and the 30-wide label of resultLine.
std::string resultsHeader() { return "Results:  " + padToWidth("", 22) + padToWidth("before", 14) + "after\n"; }

std::string resultLine(const std::string& label, const std::string& before, const std::string& after)
{
    return "  " + padToWidth(label, 30) + padToWidth(before, 14) + after + "\n";
}

std::string messageLines(const std::vector<Message>& messages)
{
    std::ostringstream out;
    for (const Message& m : messages) {
        out << '[' << messageKindName(m.kind) << "] ";
        // An empty title leaves only the text after the kind tag.
        if (!m.title.empty()) out << m.title << ": ";
        out << m.text << '\n';
    }
    return out.str();
}

} // namespace hpc::cli
