#pragma once
// The calculation report of a floor section at mid-span or over a support:
// geometry, materials, the HPC topping, the design assumptions and the
// resistances before and after the topping.

#include "floor/FloorForm.h"
#include "reports/ReportDocument.h"
#include "session/Session.h"

namespace hpc::reports {

// The report of the window's last calculation, in Italian for language 1 and in
// Spanish otherwise. Throws std::logic_error when nothing has been calculated.
ReportDocument floorReport(const floor::FloorForm& form, std::int16_t language, char separator);

} // namespace hpc::reports
