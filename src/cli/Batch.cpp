/*
 * Chooses the calculation for a project file from its extension, and ranks exit statuses so that
 * the outcomes of several files combine into one status for the run.
 */
#include "cli/Batch.h"

#include <algorithm>
#include <cctype>

namespace hpc::cli {

namespace {
std::string lowerExtension(const std::filesystem::path& file)
{
    std::string ext = file.extension().string();
    // The cast to unsigned char keeps std::tolower defined for bytes above 127. Lowering the case
    // lets ".HPC" and ".Hpcf" through.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}
} // namespace

FileReport runProjectFile(const std::filesystem::path& file, const BatchOptions& options)
{
    const std::string ext = lowerExtension(file);
    if (ext == ".hpc") return runBeamColumnFile(file, options);
    if (ext == ".hpcf") return runFloorFile(file, options);
    // Any other extension, an empty one included, counts as an unreadable file and runs nothing.
    return {Unreadable, file.string() + ": not a project file (expected .hpc or .hpcf)\n"};
}

ExitStatus worstStatus(ExitStatus a, ExitStatus b)
{
    // The rank is the severity order, not the enum value. Unreadable (1) ranks above NotCompleted
    // (3), which ranks above CheckFailed (2), then ActionNotCarried (4), then Calculated (0).
    auto rank = [](ExitStatus s) {
        switch (s) {
        case Unreadable: return 4;
        case NotCompleted: return 3;
        case CheckFailed: return 2;
        case ActionNotCarried: return 1;
        case Calculated: return 0;
        }
        // A value outside the enumerators is treated as the most severe.
        return 4;
    };
    // On equal rank the first argument is kept.
    return rank(a) >= rank(b) ? a : b;
}

} // namespace hpc::cli
