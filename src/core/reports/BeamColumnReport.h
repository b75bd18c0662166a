#pragma once
// The calculation report of a beam or column: geometry, materials, the jacket,
// the design assumptions, the resistances before and after strengthening, and an
// annex with the section drawn to scale.

#include <filesystem>

#include "beamcolumn/BeamColumnForm.h"
#include "reports/ReportDocument.h"
#include "session/Session.h"

namespace hpc::reports {

// The report of the window's last calculation, in Italian for language 1 and in
// Spanish otherwise. For a column the annex also shows the interaction domains
// the calculation wrote into `domainFolder` (none when it is empty), with the
// form's design actions as markers; the annex ends with the table of those
// actions when the calculation could check them. Throws std::logic_error when
// nothing has been calculated.
ReportDocument beamColumnReport(const beamcolumn::BeamColumnForm& form, std::int16_t language, char separator,
                                const std::filesystem::path& domainFolder = {});

} // namespace hpc::reports
