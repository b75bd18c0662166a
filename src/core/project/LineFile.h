#pragma once
// Plain text files of one value per line, as the project files and the domain
// files are stored: lines end with CR LF on writing; LF alone is accepted on
// reading.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hpc {

// Writes the lines, each followed by CR LF, to a temporary file in the target's
// folder and renames it over the target, so that a failed write never leaves a
// truncated file behind. Throws vb::RuntimeError on failure (path not found,
// permission denied, disk full).
void writeLinesAtomically(const std::filesystem::path& target, const std::vector<std::string>& lines);

// Reads every line, without its CR LF or LF. Throws vb::RuntimeError "File not
// found" (53) for a missing file and "Path/File access error" (75) for one that
// cannot be read.
std::vector<std::string> readLines(const std::filesystem::path& file);

// Deletes `name` from `folder` when a file of that name exists there, compared
// without regard to case. Throws vb::RuntimeError when it cannot be deleted.
void deleteFileIgnoringCase(const std::filesystem::path& folder, const std::string& name);

// The file `name` in `folder`, its name compared without regard to case;
// nothing when there is none.
std::optional<std::filesystem::path> findFileIgnoringCase(const std::filesystem::path& folder,
                                                          const std::string& name);

// Removes blanks and tabs around a value read from a file.
std::string trimBlanks(const std::string& text);

} // namespace hpc
