/*
 * Makes a uniquely named folder under the system temporary folder with mkdtemp, and removes it
 * with its contents when the owning object is destroyed. The move constructor clears the source's
 * path, so only the last owner removes the folder.
 */
#include "cli/TemporaryFolder.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace hpc::cli {

namespace {
// The system's temporary folder; /tmp when TMPDIR names no folder.
std::filesystem::path systemTemporaryFolder()
{
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : folder;
}
} // namespace

std::optional<TemporaryFolder> TemporaryFolder::create(std::string& why)
{
    const std::string pattern = (systemTemporaryFolder() / "hpc-calc-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy of
    // the pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        why = pattern + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return TemporaryFolder(std::filesystem::path(name.data()));
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_))
{
    other.path_.clear();
}

TemporaryFolder::~TemporaryFolder()
{
    if (path_.empty()) return;
    std::error_code ec;
    // Errors are collected in ec and ignored, so the destructor never throws.
    std::filesystem::remove_all(path_, ec);
}

} // namespace hpc::cli
