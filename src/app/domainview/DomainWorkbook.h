#pragma once
// The workbook of the interaction domains: the existing section's 205 rows in
// columns A-B and, when the viewer shows it, the strengthened section's in C-D,
// with a scatter chart of straight lines joining them; with a table of design
// actions, a second sheet of the actions and a third series of their points.

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "beamcolumn/BeamColumnForm.h"
#include "beamcolumn/DesignActionTexts.h"
#include "interaction/DomainFile.h"
#include "session/Session.h"

namespace hpcapp::domainview {

// The checked design actions as the windows' table shows them: the sheet takes
// its texts, each cell that shows a number as that number.
struct WorkbookActions {
    hpc::beamcolumn::ActionTableTexts table;
    char decimalSeparator = ','; // of the table's texts
    std::string sheetName; // one word, in the user's language
    std::string seriesName;
};

struct WorkbookDomains {
    hpc::DomainTable existing;
    bool withStrengthened = false; // showStrengthened = 1: columns C-D and the second series
    std::optional<hpc::DomainTable> strengthened; // absent: C-D headed but empty
    std::optional<WorkbookActions> actions; // none: one sheet, the domains only
};

// The form's design actions checked against its last calculation, in the
// session's language; none without actions or when nothing could be checked.
std::optional<WorkbookActions> workbookActions(const hpc::beamcolumn::BeamColumnForm& form,
                                               const hpc::Session& session);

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
