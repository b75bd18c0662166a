#pragma once
// Ultimate-limit-state analyses of the rectangular beam/column section, before
// and after the HPC jacket. They read their inputs from the parameter record and
// write their results into it; what the window must show besides (warnings,
// colours, files) is reported through the events structures.

#include <cstdint>
#include <functional>
#include <optional>

#include "interaction/DomainFile.h"
#include "model/SectionMaterials.h"
#include "model/SectionRecord.h"
#include "runtime/RuntimeError.h"

namespace hpc::beamcolumn {

enum class MemberType { None, Beam, Column };

inline constexpr double kSteelTensionPivotStrain = 0.01;

// How the resisting moment at the acting axial load was found.
enum class FlexureOutcome {
    Balanced, // a neutral-axis depth carries the acting load
    // No depth of the stress block carries it: the moment is read from the
    // section's own domain at the acting load
    AxisOutsideSection,
    // The acting tension exceeds what the bars (and the jacket) can carry: no moment
    TensionBeyondCapacity,
    // Jacketed column: the search's moment lay beyond the section's own domain
    // at the acting load and was limited to the domain's
    MomentLimitedToDomain,
};

// ---- Existing section -------------------------------------------------------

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

// ---- Jacketed section -------------------------------------------------------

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

// The whole jacketed analysis: cover removal, NRd_max and its gate, simplified
// search, shear, domain (column; handed to writeDomain, which may throw a
// runtime::RuntimeError), final search and the common ending (neutralAxis_post := the
// current trial depth, 0 before the domain). Never throws a runtime::RuntimeError:
// such an error ends the routine silently at the common ending, recorded in
// events.interruptedBy; the values computed before it stay in the record.
// Tensile capacity of the jacketed section, -((Afinf + Afsup) fyd + Arinf fftd)
// (N, negative): the tension end of its domain.
double jacketedTensileCapacity(const SectionRecord& p, const JacketedGeometry& g);

void analyseJacketedSection(SectionRecord& p, MemberType member, bool coverRemoval, double gammaSteelShear,
                            const std::function<void(const DomainTable&)>& writeDomain, JacketedSectionEvents& events);

} // namespace hpc::beamcolumn
