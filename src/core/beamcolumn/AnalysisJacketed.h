#pragma once
// Ultimate-limit-state response of the jacketed section at a trial neutral-axis
// depth, and the two sweeps of the jacketed analysis over trial depths.
//
// Depths are measured downwards from the top face of the jacketed section: the
// top jacket (h2) lies above the core, the top bars at d' = h2 + C, the bottom
// bars at d = h2 + H - C, the bottom jacket (h1) below the core. N is positive
// in compression (N), M positive with the top face compressed (N*mm), taken
// about the mid-depth of the core unless a term says otherwise.

#include <optional>

#include "beamcolumn/AnalysisCommon.h"
#include "beamcolumn/JacketedResponse.h"
#include "beamcolumn/SectionTypes.h"

namespace hpc::beamcolumn::detail {

// The record's inputs as plain numbers, copied once so that a sweep works on
// values it can keep in registers. The integers convert to double exactly, so
// every expression gives the same bits as on the record itself.
struct SectionValues {
    SectionValues(const SectionRecord& p, const JacketedGeometry& g);

    double b, H, C, h1, h2, q;
    double Afsup, Afinf;
    double fcd, ffcd, fftd, eta, lambda, Es, Nsd;
    double Btot, Htot, Arinf;
};

class JacketedModel {
public:
    JacketedModel(const SectionRecord& p, const JacketedGeometry& g);

    // domainForm: the variant of N used for the interaction domain, where the
    // side jackets' compression carries eta * ffcd. Without withMoment, M is
    // left at 0 (a sweep needs it only at the depth it accepts).
    JacketedResponse response(double x, bool domainForm, bool withMoment) const;

    // Moment (N*mm) of the uniform-strain state with both bar layers at yield:
    // the whole section in tension (the response's x <= 0 case) or compressed
    // (its x >= Htot case).
    double uniformStrainMoment(bool tension) const;

    // False when one of the integer sizes overflows or the yield strain cannot
    // be formed: the response then raises that error where it uses the value.
    bool sizesValid() const;

    // Which of the nine cases of the response applies at x (1 to 9).
    int caseAt(double x) const;

    // True when N of the final search's form does not decrease with x inside
    // any one case: no negative size, strength, width or bar area, the bars in
    // their order below the top face, every size valid, magnitudes finite.
    bool axialResponseMonotonic() const;

    // Bound of the difference between two evaluations of N within a case, N:
    // the rounding of some thirty operations on terms no larger than this scale,
    // with a factor of about a million to spare.
    double axialRoundingMargin() const;

private:
    struct BarForces;

    BarForces barForces(double epsSup, double epsInf) const;
    double compressionPivotStrain(double depth, double x) const; // tension positive
    double sideJacketFactor(bool domainForm) const;
    JacketedResponse wholeSectionInTension(double x, bool withMoment) const; // case 1
    JacketedResponse axisInTopJacket(double x, bool domainForm, bool withMoment) const; // case 2
    JacketedResponse axisAboveTopBars(double x, bool domainForm, bool withMoment) const; // case 3
    JacketedResponse axisAtTopBars(double x, bool withMoment) const; // case 4
    JacketedResponse axisBetweenBars(double x, bool withMoment) const; // case 5
    JacketedResponse axisAtBottomBars(double x, bool domainForm, bool withMoment) const; // case 6
    JacketedResponse axisBelowBottomBars(double x, bool domainForm, bool withMoment) const; // case 7
    JacketedResponse axisInBottomJacket(double x, bool domainForm, bool withMoment) const; // case 8
    JacketedResponse wholeSectionCompressed(double x, bool withMoment) const; // case 9

    SectionValues s_;
    DeferredValue yieldStrain_;
    double barArm_; // e = H/2 - C (mm), lever arm of either bar layer
    // 32-bit integer sizes of the formulas (mm, mm^2, mm^3).
    DeferredValue topBarDepth_; // h2 + C
    DeferredValue bottomBarDepth_; // h2 + H - C
    DeferredValue coreBottom_; // h2 + H
    DeferredValue sideJackets_; // b1 + b2
    DeferredValue h1PlusH_; // h1 + H
    DeferredValue tensionDepth_; // H + h1 - C
    DeferredValue h2TimesB_, h1TimesB_, h2TimesBtot_, h1TimesBtot_, sidesTimesC_;
    DeferredValue bottomJacketMomentB_; // b * h1 * (h1 + H)
    DeferredValue topJacketMomentB_; // b * h2 * (h2 + H)
    DeferredValue bottomJacketMomentBtot_; // Btot * h1 * (h1 + H)
};

// The final search at the acting axial load: trial depths from -Htot/2 to
// 1.5 Htot in steps of Htot / 10000, x advanced by repeated addition, until
// |N - Nsd| < tolerance. Writes Nrd_post (N of the last trial) and, on
// acceptance, MRd_post (kNm). `x` ends on the accepted depth or one step past
// the end, and holds the current trial when a run-time error interrupts.
bool finalEquilibriumSearch(SectionRecord& p, const JacketedGeometry& g, double tolerance, double& x);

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
SimplifiedSearchResult simplifiedNeutralAxis(const SectionRecord& p, MemberType member, const JacketedGeometry& g,
                                             double tolerance);
// The same search evaluating every trial depth in turn (the reference the
// faster search is checked against).
SimplifiedSearchResult simplifiedNeutralAxisLiterally(const SectionRecord& p, MemberType member,
                                                      const JacketedGeometry& g, double tolerance);

} // namespace hpc::beamcolumn::detail
