#pragma once
// The decisions of the start-up sequence that need no window: which language the
// program starts in and whether the language file must be rewritten.

#include <cstdint>
#include <filesystem>

namespace hpc {

enum class Modulo : std::uint8_t { None = 0, BeamColumn = 1, Floor = 2 };

// System default language identifier of Italian.
inline constexpr int kItalianLanguageId = 1040;

struct StartLanguage {
    std::int16_t language = 0;
    bool rewriteFile = false; // the file is rewritten with `language`
    bool resetModule = false; // the module chosen earlier is forgotten
};

// No language chosen yet (0): an Italian system starts in Italian; any other
// system stays at 0 and the built-in Italian captions show until a flag is
// clicked. Either way the file is rewritten, which also creates a missing one.
StartLanguage decideStartLanguage(std::int16_t fromFile, int systemLanguageId);

// Reads the language file in `folder`, applies the decision and rewrites the file
// when needed; resets `moduloScelto` when no language had been chosen.
// Throws runtime::RuntimeError (the caller shows startupErrorText and stops).
std::int16_t loadStartLanguage(const std::filesystem::path& folder, int systemLanguageId, Modulo& moduloScelto);

// The module a project file belongs to, told by its extension (".hpc" beams and
// columns, ".hpcf" floors, in any letter case); None for any other name.
Modulo projectModule(const std::filesystem::path& fileName);

} // namespace hpc
