#pragma once
// Ultimate-limit-state analysis of the existing rectangular section. It reads
// its inputs from the parameter record and writes its results into it; what the
// window must show besides is reported through the events structure.

#include <optional>

#include "beamcolumn/SectionTypes.h"
#include "interaction/DomainFile.h"
#include "model/SectionRecord.h"

namespace hpc::beamcolumn {

struct ExistingSectionEvents {
    bool axialLoadTooHigh = false; // Nsd > NRd: nothing after the gate was computed
    bool strutCrushed = false; // strut stress at or above f'cd: alpha_c = 0 (orange status)
    FlexureOutcome flexure = FlexureOutcome::Balanced;
    std::optional<DomainTable> domain; // column only, set once everything else has been computed
};

// Maximum axial load and its gate, neutral-axis sweep at Nsd, MRd, bar strains,
// shear with stirrups and, for a column, the 205-row domain.
// Throws runtime::RuntimeError on a run-time error; what was written before stays.
void analyseExistingSection(SectionRecord& p, MemberType member, double gammaSteelShear, ExistingSectionEvents& events);

// Tensile capacity of the existing section, -(Afinf + Afsup) fyd (N, negative).
double existingTensileCapacity(const SectionRecord& p);

} // namespace hpc::beamcolumn
