#pragma once
// The workbook of the interaction domains: the existing section's 205 rows in
// columns A-B and, when the viewer shows it, the strengthened section's in C-D,
// with a scatter chart of straight lines joining them.

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "domain/DomainFile.h"

namespace hpcapp::domainview {

struct WorkbookDomains {
    hpc::DomainTable existing;
    bool withStrengthened = false; // iRinforzo = 1: columns C-D and the second series
    std::optional<hpc::DomainTable> strengthened; // absent: C-D headed but empty
};

// Writes the workbook to a temporary file in the target's folder and renames it
// to `file` once complete. Throws std::runtime_error (with the reason) when it
// cannot be written; no file is left behind then.
void writeDomainWorkbook(const std::filesystem::path& file, const WorkbookDomains& domains);

// "Domini M-N 2026-12-13 09-41-05.xlsx" in `folder`, with " (2)", " (3)"...
// added when that name is taken.
std::filesystem::path newWorkbookPath(const std::filesystem::path& folder, const std::string& dateTime);

} // namespace hpcapp::domainview
