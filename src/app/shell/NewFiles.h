#pragma once
// Files the program hands to the user (reports, workbooks) appear whole under
// their final name or not at all. Each is first written to a hidden temporary
// file in the target folder and then moved into place. A new name is claimed
// atomically (a hard link, or an exclusively created name where the file system
// has no links), so two programs writing into one folder in the same second
// never replace each other's files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hpcapp {

// A hidden temporary file beside `target`, removed with the object unless it was
// moved into place.
class StagedFile {
public:
    explicit StagedFile(const std::filesystem::path& target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // False when it could not be created or written; `error()` then says why.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

    // Writes the whole content, flushed to disk, and closes the file.
    bool write(std::string_view bytes);
    // The file was filled by another writer (a library writing by name): checks
    // that it is there.
    bool written();

    // Moved into place: nothing left to remove.
    void published() { path_.clear(); }

private:
    std::filesystem::path path_;
    std::string error_;
};

// Moves the staged files into `folder` as `stem` + each extension, or as
// "stem (2)" + extension, "stem (3)"... for the first number under which none of
// the names is taken. The files of one call always share their name. Returns the
// paths written, or the system's reason why nothing was written.
std::variant<std::vector<std::filesystem::path>, std::string>
publishUnderNewNames(const std::vector<StagedFile*>& files, const std::filesystem::path& folder,
                     const std::string& stem, const std::vector<std::string>& extensions);

// Moves a staged file onto `target`, replacing a file of that name. The system's
// reason when it cannot (a folder in the way, a folder that refuses writing).
std::optional<std::string> publishReplacing(StagedFile& file, const std::filesystem::path& target);

} // namespace hpcapp
