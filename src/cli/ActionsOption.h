#pragma once
// --actions FILE: a table of named design actions checked against every
// beam/column project of the run, and with --size-jacket the thinnest jacket
// that carries all of them.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "beamcolumn/DesignActionCheck.h"
#include "beamcolumn/DesignActionTable.h"
#include "cli/Batch.h"

namespace hpc::cli {

// Takes "--actions FILE" at argv[i] (reading the file at once), and
// "--size-jacket" directly followed by "--actions": the sizing for all the
// actions. Returns false when argv[i] is neither; otherwise `refusal` names the
// option and says why it is refused, or stays empty when it is taken.
bool takeActionsOption(int argc, char** argv, int& i, BatchOptions& options, std::string& refusal);

// The table of a file, or the English reason it was refused.
std::optional<std::vector<beamcolumn::NamedAction>> readActionsFile(const std::filesystem::path& file,
                                                                    std::string& why);

// {"actions": [{"name", "N", "M", "V", "SdF": {"lambda", "inside"}, "SdP": {…}, "holds"}…],
//  "governing": {"index", "name", "lambda" | "ratio", "all_hold"}}; a beam's
// actions give "ratios": {"M", "M_post", "V", "V_post"} in place of the domains.
nlohmann::ordered_json actionsJson(const beamcolumn::ActionCheck& check,
                                   std::span<const beamcolumn::NamedAction> actions);

// The readable table: one line per action, then the governing one and the verdict.
std::string actionsTable(const beamcolumn::ActionCheck& check, std::span<const beamcolumn::NamedAction> actions,
                         char decimalSeparator);

} // namespace hpc::cli
