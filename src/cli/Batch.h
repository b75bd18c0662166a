#pragma once
// The batch calculator: opens project files, runs the calculation a window would
// run on "Calcola", and reports what the window would show.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "beamcolumn/DesignActionTable.h"
#include "beamcolumn/JacketSizing.h"
#include "interaction/DomainFile.h"

namespace hpc::cli {

struct BatchOptions {
    bool json = false;
    char decimalSeparator = ',';
    std::int16_t language = 0;
    std::filesystem::path domainDir;
    bool domainFilesShared = true; // false: domainDir is the run's private folder, the files are not written
    std::optional<DomainPoint> designPoint; // kN, kNm: safety factors of a column's domains
    std::optional<beamcolumn::DesignActions> sizeJacket; // the thinnest jacket that carries them
    std::optional<std::vector<beamcolumn::NamedAction>> actions; // --actions FILE: checked for each beam/column
    bool sizeForActions = false; // --size-jacket --actions: the thinnest jacket that carries all of them
};

// Exit statuses: 0 calculated; 1 unreadable file or bad usage; 2 input check
// failed; 3 calculation not completed (a run-time error cut it short, or a
// domain file could not be deleted or written); 4 calculated, but a design
// action of --actions is not carried.
enum ExitStatus { Calculated = 0, Unreadable = 1, CheckFailed = 2, NotCompleted = 3, ActionNotCarried = 4 };

struct FileReport {
    ExitStatus status = Calculated;
    std::string text; // one JSON line, or the readable report
};

FileReport runBeamColumnFile(const std::filesystem::path& file, const BatchOptions& options);
FileReport runFloorFile(const std::filesystem::path& file, const BatchOptions& options);

// Dispatches on the extension (".hpc" or ".hpcf").
FileReport runProjectFile(const std::filesystem::path& file, const BatchOptions& options);

// Combines the statuses of several files: the worst wins (1 over 3 over 2 over 4 over 0).
ExitStatus worstStatus(ExitStatus a, ExitStatus b);

} // namespace hpc::cli
