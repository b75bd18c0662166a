#pragma once
// Ultimate-limit-state analysis of the section with its HPC jacket. It reads its
// inputs from the parameter record and writes its results into it; what the
// window must show besides is reported through the events structure.

#include <functional>
#include <optional>

#include "beamcolumn/JacketedResponse.h"
#include "beamcolumn/SectionTypes.h"
#include "interaction/DomainFile.h"
#include "model/SectionRecord.h"
#include "runtime/RuntimeError.h"

namespace hpc::beamcolumn {

struct JacketedSectionEvents {
    JacketedGeometry geometry; // as far as it was computed
    bool axialLoadTooHigh = false; // Nsd > NRd_max: the routine ended at the gate, before the common ending
    std::optional<double> equivalentStirrupShear; // equivalent-stirrup shear (N), once computed
    bool shearComputed = false; // the whole shear step has run
    std::optional<DomainTable> domain; // column only, handed to writeDomain
    bool finalSearchAccepted = false; // false: MRd_post is the simplified search's
    FlexureOutcome flexure = FlexureOutcome::Balanced;
    std::optional<runtime::RuntimeError> interruptedBy; // run-time error that sent control to the ending
};

// Tensile capacity of the jacketed section, -((Afinf + Afsup) fyd + Arinf fftd)
// (N, negative): the tension end of its domain.
double jacketedTensileCapacity(const SectionRecord& p, const JacketedGeometry& g);

// The whole jacketed analysis: cover removal, NRd_max and its gate, simplified
// search, shear, domain (column; handed to writeDomain, which may throw a
// runtime::RuntimeError), final search and the common ending (neutralAxis_post := the
// current trial depth, 0 before the domain). Never throws a runtime::RuntimeError:
// such an error ends the routine silently at the common ending, recorded in
// events.interruptedBy; the values computed before it stay in the record.
void analyseJacketedSection(SectionRecord& p, MemberType member, bool coverRemoval, double gammaSteelShear,
                            const std::function<void(const DomainTable&)>& writeDomain, JacketedSectionEvents& events);

} // namespace hpc::beamcolumn
