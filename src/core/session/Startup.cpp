/*
 * Picks the start-up language from the language file and the system language, and tells a
 * project's module from its file extension. loadStartLanguage passes the file's value to
 * decideStartLanguage, then applies the result's two flags.
 */
#include "session/Startup.h"

#include <cctype>
#include <string>

#include "session/LanguageFile.h"

namespace hpc {

StartLanguage decideStartLanguage(std::int16_t fromFile, int systemLanguageId)
{
    // A language already stored wins: the file is left unwritten and the chosen module is kept.
    if (fromFile != 0) return {fromFile, false, false};
    // Example: system id 1040 gives language 1; any other id gives 0. Both cases rewrite the file
    // and forget the module.
    const std::int16_t language = systemLanguageId == kItalianLanguageId ? 1 : 0;
    return {language, true, true};
}

std::int16_t loadStartLanguage(const std::filesystem::path& folder, int systemLanguageId, Modulo& moduloScelto)
{
    const std::filesystem::path file = folder / kLanguageFileName;
    const StartLanguage start = decideStartLanguage(readLanguageFile(file), systemLanguageId);
    if (start.resetModule) moduloScelto = Modulo::None;
    if (start.rewriteFile) writeLanguageFile(file, start.language);
    return start.language;
}

Modulo projectModule(const std::filesystem::path& fileName)
{
    std::string extension = fileName.extension().string();
    // Lower-cased byte by byte, so ".HPCF" and ".Hpc" match too.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".hpc") return Modulo::BeamColumn;
    if (extension == ".hpcf") return Modulo::Floor;
    return Modulo::None;
}

} // namespace hpc
