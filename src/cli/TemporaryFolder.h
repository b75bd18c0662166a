#pragma once
// A folder of this process's own under the system's temporary folder, removed
// with everything in it when the object goes: a batch run without a domain
// folder of the user's writes its domain files there, where no other process
// (the program's viewer, another batch) reads or replaces them.

#include <filesystem>
#include <optional>
#include <string>

namespace hpc::cli {

class TemporaryFolder {
public:
    // A new, empty folder readable by the user alone; nothing when none could be
    // made (`why` then says why).
    static std::optional<TemporaryFolder> create(std::string& why);

    TemporaryFolder(TemporaryFolder&& other) noexcept;
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

} // namespace hpc::cli
