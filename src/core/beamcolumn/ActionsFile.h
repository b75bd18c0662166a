#pragma once
// The design actions of a beam/column project, kept next to its ".hpc" file in
// a companion table named after it ("Trave1.hpc" -> "Trave1.actions.csv"), so
// that the project file keeps the layout every reader of it expects. The table
// is one any spreadsheet opens and the actions reader reads back: a header
// "name;N;M;V", ';' between columns, numbers with a point.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "beamcolumn/DesignActionTable.h"
#include "session/Session.h"

namespace hpc::beamcolumn {

// The companion table of the project file `projectFile`.
std::filesystem::path actionsFileFor(const std::filesystem::path& projectFile);

// The text of the companion table: every number written so that it reads back
// as the same value, names quoted (a quote inside doubled), line breaks in a
// name turned into blanks.
std::string actionsFileText(std::span<const NamedAction> actions);

// Writes the actions of the project saved as `projectFile` to its companion
// table, or deletes a table left from an earlier save when there are none.
// False, after telling the user why, when that fails.
bool saveActionsFile(const std::filesystem::path& projectFile, std::span<const NamedAction> actions,
                     const Session& session);

// The actions of the project file `projectFile`: none when it has no companion
// table, and none, after telling the user why, when its table cannot be read.
std::vector<NamedAction> loadActionsFile(const std::filesystem::path& projectFile, const Session& session);

// Reads a table of actions the user imports; nothing, after telling the user
// why, when it cannot be read.
std::optional<std::vector<NamedAction>> importActionsFile(const std::filesystem::path& file, const Session& session);

} // namespace hpc::beamcolumn
