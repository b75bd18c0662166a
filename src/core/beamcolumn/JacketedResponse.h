#pragma once
// The jacketed section's resistance at one trial neutral-axis depth.

#include <cstdint>

#include "model/SectionRecord.h"

namespace hpc::beamcolumn {

struct JacketedGeometry {
    std::int32_t Btot = 0;
    std::int32_t Htot = 0;
    std::int32_t Arinf = 0;
};

struct JacketedResponse {
    double N = 0; // axial resistance (N)
    double M = 0; // moment (N*mm)
    double epsSup = 0; // working strain of the top bars (sign convention of the case)
    double epsInf = 0; // working strain of the bottom bars
    int caseNumber = 0; // 1..9
};

// Response of the jacketed section at trial depth x (mm from the top face of the
// jacketed section), with N and M. The record must hold ffcd and fftd and the
// geometry must be that of the section (both as analyseJacketedSection leaves
// them). domainForm selects the variant of N used for the interaction domain.
// Throws runtime::RuntimeError (for example a division by zero with degenerate sizes).
JacketedResponse jacketedSectionResponse(const SectionRecord& p, const JacketedGeometry& g, double x, bool domainForm);

} // namespace hpc::beamcolumn
