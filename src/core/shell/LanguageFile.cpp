/*
 * Reads and writes the one-line language file, and words the start-up error text.
 */
#include "shell/LanguageFile.h"

#include <system_error>

#include "project/LineFile.h"
#include "vb/VbConvert.h"
#include "vb/VbMath.h"

namespace hpc {

std::int16_t readLanguageFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // A file that is surely absent reads as 0. If the existence check itself fails, reading is
    // still tried and raises its own error.
    if (!std::filesystem::exists(file, ec) && !ec) return 0;
    const std::vector<std::string> lines = readLines(file);
    // An empty file raises an error instead of reading as 0.
    if (lines.empty()) vb::raise(vb::InputPastEndOfFile);
    return vb::toInteger(vb::val(lines.front()));
}

void writeLanguageFile(const std::filesystem::path& file, std::int16_t lingua)
{
    writeLinesAtomically(file, {std::to_string(lingua)});
}

std::string startupErrorText(const vb::RuntimeError& error)
{
    return "[Index 1001] Errore n. " + std::to_string(error.number()) + ": " + error.description();
}

} // namespace hpc
