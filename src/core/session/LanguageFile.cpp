/*
 * Reads and writes the one-line language file through the shared line-file helpers, and builds the
 * start-up error message.
 */
#include "session/LanguageFile.h"

#include <system_error>

#include "project/LineFile.h"
#include "runtime/Checked.h"
#include "runtime/Convert.h"

namespace hpc {

std::int16_t readLanguageFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // A missing file reads as 0 only when the existence check itself succeeded; a failed check
    // falls through to reading the file.
    if (!std::filesystem::exists(file, ec) && !ec) return 0;
    const std::vector<std::string> lines = readLines(file);
    if (lines.empty()) runtime::raise(runtime::InputPastEndOfFile);
    return runtime::toInteger(runtime::val(lines.front()));
}

void writeLanguageFile(const std::filesystem::path& file, std::int16_t language)
{
    writeLinesAtomically(file, {std::to_string(language)});
}

std::string startupErrorText(const runtime::RuntimeError& error)
{
    return "[Index 1001] Errore n. " + std::to_string(error.number()) + ": " + error.description();
}

} // namespace hpc
