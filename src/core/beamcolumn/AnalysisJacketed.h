#pragma once
// Ultimate-limit-state response of the jacketed section at a trial neutral-axis
// depth, with the quantities that do not depend on the depth worked out once.
//
// Depths are measured downwards from the top face of the jacketed section: the
// top jacket (h2) lies above the core, the top bars at d' = h2 + C, the bottom
// bars at d = h2 + H - C, the bottom jacket (h1) below the core. N is positive
// in compression (N), M positive with the top face compressed (N*mm), taken
// about the mid-depth of the core unless a term says otherwise.

#include <cstdint>
#include <optional>

#include "beamcolumn/SectionAnalysis.h"

namespace hpc::beamcolumn::detail {

class JacketedModel {
public:
    // Throws vb::RuntimeError when the bar depths overflow 32 bits or the yield
    // strain cannot be formed (Esteel = 0).
    JacketedModel(const CParametri& p, const JacketedGeometry& g);

    // domainForm: the variant of N used for the interaction domain, where the
    // side jackets' compression carries eta * ffcd.
    JacketedResponse response(double x, bool domainForm) const;

private:
    struct BarForces;

    BarForces barForces(double epsSup, double epsInf) const;
    double compressionPivotStrain(double depth, double x) const; // tension positive
    JacketedResponse wholeSectionInTension(double x) const;                  // case 1
    JacketedResponse axisInTopJacket(double x) const;                        // case 2
    JacketedResponse axisAboveTopBars(double x, bool domainForm) const;      // case 3
    JacketedResponse axisAtTopBars(double x) const;                          // case 4
    JacketedResponse axisBetweenBars(double x) const;                        // case 5
    JacketedResponse axisAtBottomBars(double x, bool domainForm) const;      // case 6
    JacketedResponse axisBelowBottomBars(double x, bool domainForm) const;   // case 7
    JacketedResponse axisInBottomJacket(double x, bool domainForm) const;    // case 8
    JacketedResponse wholeSectionCompressed(double x) const;                 // case 9

    const CParametri& p_;
    const JacketedGeometry& g_;
    std::int32_t topBarDepth_;    // d' (mm)
    std::int32_t bottomBarDepth_; // d (mm)
    std::int32_t coreBottom_;     // h2 + H (mm)
    std::int32_t sideJackets_;    // b1 + b2 (mm)
    double yieldStrain_;
    double barArm_;               // e = H/2 - C (mm), lever arm of either bar layer
};

// Simplified neutral-axis search at the acting axial load: the depth it ended
// on (accepted, or one step past Htot), the moment there (none without a member
// type) and the bar strains of its last trial (eps_sup compression positive,
// eps_inf tension positive).
struct SimplifiedSearchResult {
    double x = 0;
    std::optional<double> moment_Nmm;
    double epsSup = 0;
    double epsInf = 0;
};
SimplifiedSearchResult simplifiedNeutralAxis(const CParametri& p, MemberType member, const JacketedGeometry& g,
                                             double tolerance);

} // namespace hpc::beamcolumn::detail
