#pragma once
// Plain text files of one value per line, as the project files and the domain
// files are stored: lines end with CR LF on writing; LF alone is accepted on
// reading.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/RuntimeError.h"

namespace hpc {

// The files this program reads are a few hundred bytes (projects, the language
// file) or a few kilobytes (domain files); anything larger is not one of them.
inline constexpr std::size_t kMaxReadableFileBytes = 64 * 1024;

// A file refused before reading it: not a regular file (a folder, a pipe, a
// device) or larger than kMaxReadableFileBytes. The window shows why, in the
// user's language (see messages::readFailureText).
class FileRefused : public runtime::RuntimeError {
public:
    enum Reason { NotRegularFile, TooLarge };
    explicit FileRefused(Reason reason);
    Reason reason() const noexcept { return reason_; }

private:
    Reason reason_;
};

// Whether the data must be on the disk when the call returns (a project the user
// saved) or may stay in the system's cache (the domain files of a calculation,
// rewritten at the next one).
enum class Durability { Flushed, Cached };

// Writes `bytes` to a temporary file in the target's folder and renames it over
// the target, so that a failed write never leaves a truncated file behind. A
// symbolic link is written through to the file it names, which keeps its
// permissions. Throws runtime::RuntimeError on failure (path not found, permission
// denied, disk full).
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, Durability durability);

// The lines, each followed by CR LF, written as above and flushed to the disk.
void writeLinesAtomically(const std::filesystem::path& target, const std::vector<std::string>& lines);

// Reads the whole of a regular file of at most `maxBytes`. Throws
// runtime::RuntimeError "File not found" (53), "Permission denied" (70), "Path/File
// access error" (75) for one that cannot be read, FileRefused for anything that
// is not such a file. A pipe never blocks the reader.
std::string readSmallFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxReadableFileBytes);

// Splits text into lines without their CR LF or LF.
std::vector<std::string> splitLines(std::string_view text);

// Reads every line of a file read with readSmallFile.
std::vector<std::string> readLines(const std::filesystem::path& file);

// Deletes from `folder` every file whose name is one of `names`, compared
// without regard to case: all those of the first name, then those of the next,
// found by one reading of the folder. Throws runtime::RuntimeError when one cannot be
// deleted (a folder of such a name is not deleted: "Path/File access error"),
// with `failedName` set to the index of the name it has (0 when the folder
// cannot be read).
void deleteFilesIgnoringCase(const std::filesystem::path& folder, std::span<const std::string_view> names,
                             std::size_t& failedName);

// The file `name` in `folder`, its name compared without regard to case;
// nothing when there is none.
std::optional<std::filesystem::path> findFileIgnoringCase(const std::filesystem::path& folder, const std::string& name);

// Removes blanks and tabs around a value read from a file.
std::string trimBlanks(const std::string& text);

// The run-time error number the classic runtime gave for a failed file operation
// with this errno value.
int fileErrorNumber(int err);

} // namespace hpc
