#pragma once
// The workbook of the interaction domains: the existing section's 205 rows in
// columns A-B and, when the viewer shows it, the strengthened section's in C-D,
// with a scatter chart of straight lines joining them.

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "interaction/DomainFile.h"

namespace hpcapp::domainview {

struct WorkbookDomains {
    hpc::DomainTable existing;
    bool withStrengthened = false; // showStrengthened = 1: columns C-D and the second series
    std::optional<hpc::DomainTable> strengthened; // absent: C-D headed but empty
};

// How the workbook takes its name: replacing a file of that name (a name the
// user chose), or as the next free "name (2)", "name (3)"... (a name made by
// the program, never replacing another window's or run's workbook).
enum class WorkbookName { Replace, NextFree };

// Writes the workbook to a temporary file in the target's folder and moves it
// into place once complete; returns the path written. Throws
// std::runtime_error (with the system's reason) when it cannot be written; no
// file is left behind then.
std::filesystem::path writeDomainWorkbook(const std::filesystem::path& file, const WorkbookDomains& domains,
                                          WorkbookName naming);

// "Domini M-N 2026-12-13 09-41-05.xlsx".
std::string newWorkbookName(const std::string& dateTime);

} // namespace hpcapp::domainview
