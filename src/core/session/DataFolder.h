#pragma once
// The per-user folder where the program writes its files (the remembered
// language, the domain files): $STRATIV_HPC_DATA_DIR when set, otherwise
// $XDG_DATA_HOME/strativ-hpc or ~/.local/share/strativ-hpc. The program's own
// folder may be read-only once installed, so nothing is written there.

#include <filesystem>

namespace hpc {

std::filesystem::path defaultDataFolder();

} // namespace hpc
