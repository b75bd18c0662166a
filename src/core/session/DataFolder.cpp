#include "session/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace hpc {

std::filesystem::path defaultDataFolder()
{
    if (const char* chosen = std::getenv("STRATIV_HPC_DATA_DIR"); chosen && *chosen)
        return std::filesystem::path(chosen);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "strativ-hpc";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "strativ-hpc";
    // Without any of them: the system's temporary folder, or /tmp when TMPDIR
    // names no folder.
    std::error_code ec;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
    return (ec ? std::filesystem::path("/tmp") : temporary) / "strativ-hpc";
}

} // namespace hpc
