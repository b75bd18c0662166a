// Response of the jacketed section at a trial neutral-axis depth x: working bar
// strains, axial resistance N and moment M, in nine cases by where the axis
// lies; and the final search of the depth that carries the acting axial load.
//
// Material model of the sums: core concrete at fcd over 0.8 of its compressed
// depth (the whole core b*H without the 0.8 once the axis is below it); HPC in
// compression at ffcd in the force sums; in the moment sums the HPC whose
// compressed depth follows x carries eta*ffcd with its resultant lambda*x/2
// below the top face, the rest of the compressed HPC ffcd at its own
// mid-thickness; HPC below the axis carries its tensile strength fftd.
//
// Bar strains: with the axis inside the section the top face is at the concrete
// crushing strain; with the whole section in tension the bottom bars are at the
// 1 % steel limit. Which sign is positive changes with the case (commented at
// each one); the force sums are written for those conventions.
//
// Each expression keeps the order of operations of the original calculation,
// which decides the last bits of N and so the depth the search accepts.

#include <array>
#include <cmath>
#include <optional>

#include "beamcolumn/JacketedResponse.h"

#include "beamcolumn/AnalysisJacketed.h"
#include "runtime/Counter.h"

namespace hpc::beamcolumn::detail {

SectionValues::SectionValues(const SectionRecord& p, const JacketedGeometry& g)
    : b(p.b), H(p.H), C(p.C), h1(p.h1), h2(p.h2), q(p.q), Afsup(p.Afsup), Afinf(p.Afinf), fcd(p.fcd), ffcd(p.ffcd),
      fftd(p.fftd), eta(p.eta), lambda(p.lambda), Es(p.Esteel), Nsd(p.Nsd), Btot(g.Btot), Htot(g.Htot), Arinf(g.Arinf)
{
}

struct JacketedModel::BarForces {
    double sup = 0; // Afsup * eps_sup * Es (N)
    double inf = 0; // Afinf * eps_inf * Es (N)
};

JacketedModel::JacketedModel(const SectionRecord& p, const JacketedGeometry& g)
    : s_(p, g), yieldStrain_(DeferredValue::of([&] { return yieldStrain(p); })), barArm_(p.H / 2.0 - p.C),
      topBarDepth_(DeferredValue::of([&] { return runtime::add32(p.h2, p.C); })),
      bottomBarDepth_(DeferredValue::of([&] { return runtime::sub32(runtime::add32(p.h2, p.H), p.C); })),
      coreBottom_(DeferredValue::of([&] { return runtime::add32(p.h2, p.H); })),
      sideJackets_(DeferredValue::of([&] { return runtime::add32(p.b1, p.b2); })),
      h1PlusH_(DeferredValue::of([&] { return runtime::add32(p.h1, p.H); })),
      tensionDepth_(DeferredValue::of([&] { return runtime::sub32(runtime::add32(p.H, p.h1), p.C); })),
      h2TimesB_(DeferredValue::of([&] { return runtime::mul32(p.h2, p.b); })),
      h1TimesB_(DeferredValue::of([&] { return runtime::mul32(p.h1, p.b); })),
      h2TimesBtot_(DeferredValue::of([&] { return runtime::mul32(p.h2, g.Btot); })),
      h1TimesBtot_(DeferredValue::of([&] { return runtime::mul32(p.h1, g.Btot); })),
      sidesTimesC_(DeferredValue::of([&] { return runtime::mul32(runtime::add32(p.b1, p.b2), p.C); })),
      bottomJacketMomentB_(
          DeferredValue::of([&] { return runtime::mul32(runtime::mul32(p.b, p.h1), runtime::add32(p.h1, p.H)); })),
      topJacketMomentB_(
          DeferredValue::of([&] { return runtime::mul32(runtime::mul32(p.b, p.h2), runtime::add32(p.h2, p.H)); })),
      bottomJacketMomentBtot_(
          DeferredValue::of([&] { return runtime::mul32(runtime::mul32(g.Btot, p.h1), runtime::add32(p.h1, p.H)); }))
{
}

inline JacketedModel::BarForces JacketedModel::barForces(double epsSup, double epsInf) const
{
    return {s_.Afsup * epsSup * s_.Es, s_.Afinf * epsInf * s_.Es};
}

// Strain at `depth` with the top face at the crushing strain and the axis at x,
// tension positive; the compression-positive strain is written (x - depth) / x
// in the cases that use it.
inline double JacketedModel::compressionPivotStrain(double depth, double x) const
{
    return clampToYield(kConcreteUltimateStrain * (depth - x) / x, yieldStrain_());
}

// Factor on the side jackets' share of the HPC compression in N for cases 6 to
// 8. The final search takes the side jackets at ffcd. For the interaction
// domain we take them at eta * ffcd, the same stress as the side jackets' block
// in the moment sums and in the domain's case 3; the top jacket and the
// compressed part of the bottom jacket, whose whole thickness is compressed,
// stay at ffcd as in their moment terms.
inline double JacketedModel::sideJacketFactor(bool domainForm) const { return domainForm ? s_.eta : 1.0; }

// Case 1, x <= 0: the whole section in tension. Both strains tension positive.
inline JacketedResponse JacketedModel::wholeSectionInTension(double x, bool withMoment) const
{
    const SectionValues& s = s_;
    const double epsInf = yieldStrain_();
    const double epsSup = clampToYield(
        runtime::div(kSteelTensionPivotStrain * (topBarDepth_() - x), bottomBarDepth_() - x), yieldStrain_());
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n = -(f.inf + f.sup) - s.fftd * s.Arinf;
    // The side jackets, wholly in tension, contribute no moment.
    const double m = !withMoment ? 0
                                 : f.inf * e - f.sup * e - (s.H / 2 + s.h2 / 2) * s.fftd * s.b * s.h2 +
                                       (s.H / 2 + s.h1 / 2) * s.fftd * s.b * s.h1;
    return {n, m, epsSup, epsInf, 1};
}

// Case 2, 0 < x <= h2: axis in the top jacket. Both strains tension positive.
// The domain takes the HPC block at eta * ffcd, as its moment does and as the
// domain's case 3 does below the top jacket: N is then continuous at x = h2,
// where at ffcd it would drop by (1 - eta) ffcd Btot h2 and fold the domain's
// boundary back on itself.
inline JacketedResponse JacketedModel::axisInTopJacket(double x, bool domainForm, bool withMoment) const
{
    const SectionValues& s = s_;
    const double epsSup = compressionPivotStrain(topBarDepth_(), x);
    const double epsInf = compressionPivotStrain(bottomBarDepth_(), x);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double hpcCompression = domainForm ? s.eta * s.ffcd : s.ffcd;
    const double n = hpcCompression * s.Btot * x - f.inf - f.sup -
                     s.fftd * ((s.Htot - x) * sideJackets_() + (s.h2 - x) * s.b + h1TimesB_());
    const double m = !withMoment ? 0
                                 : (s.Htot / 2 - s.lambda * x / 2) * s.eta * s.ffcd * s.Btot * x -
                                       (s.H / 2 + (s.h2 - x) / 2) * s.fftd * s.Btot * (s.h2 - x) +
                                       (s.H / 2 + s.h1 / 2) * s.fftd * s.Btot * s.h1 - f.sup * e + f.inf * e;
    return {n, m, epsSup, epsInf, 2};
}

// Case 3, h2 < x < d': axis in the core above the top bars. Both strains
// tension positive. The domain takes the HPC compression at eta * ffcd.
inline JacketedResponse JacketedModel::axisAboveTopBars(double x, bool domainForm, bool withMoment) const
{
    const SectionValues& s = s_;
    const double sides = sideJackets_();
    const double epsSup = compressionPivotStrain(topBarDepth_(), x);
    const double epsInf = compressionPivotStrain(bottomBarDepth_(), x);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double hpcCompression = domainForm ? s.eta * s.ffcd : s.ffcd;
    const double n = 0.8 * s.b * s.fcd * (x - s.h2) - f.sup - f.inf + hpcCompression * (sides * x + h2TimesB_()) -
                     s.fftd * ((coreBottom_() - x) * sides + h1TimesBtot_());
    const double m = !withMoment ? 0
                                 : 0.8 * s.b * s.fcd * (x - s.h2) * (s.H / 2 - 0.4 * (x - s.h2)) - f.sup * e +
                                       f.inf * e + (s.H / 2 + s.h2 / 2) * s.ffcd * s.b * s.h2 +
                                       (s.H / 2 + s.h2 - s.lambda * x / 2) * s.eta * s.ffcd * sides * x +
                                       (s.Htot / 2 - (s.Htot - x) / 2) * s.fftd * sides * (s.Htot - x) +
                                       (s.H / 2 + s.h1 / 2) * s.fftd * s.b * s.h1;
    return {n, m, epsSup, epsInf, 3};
}

// Case 4, x = d' exactly: the top bars on the axis (no strain). Bottom strain
// tension positive.
inline JacketedResponse JacketedModel::axisAtTopBars(double x, bool withMoment) const
{
    const SectionValues& s = s_;
    const double sides = sideJackets_();
    const double epsSup = 0;
    const double epsInf = compressionPivotStrain(bottomBarDepth_(), x);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double tensionDepth = tensionDepth_(); // H + h1 - C
    const double n = 0.8 * s.b * s.fcd * s.C - f.inf + s.ffcd * (sides * x + h2TimesB_()) -
                     s.fftd * ((s.Htot - x) * sides + h1TimesB_());
    const double m =
        !withMoment ? 0
                    : s.fftd * ((s.Htot / 2 - tensionDepth / 2) * sides * tensionDepth + bottomJacketMomentB_() / 2) +
                          s.ffcd * ((s.Htot / 2 - s.lambda * x / 2) * s.eta * sides * x + topJacketMomentB_() / 2) +
                          f.inf * e + (s.H / 2 - 0.4 * s.C) * 0.8 * s.b * s.fcd * s.C;
    return {n, m, epsSup, epsInf, 4};
}

// Case 5, d' < x < d: axis between the bar layers. Top strain compression
// positive, bottom strain tension positive.
inline JacketedResponse JacketedModel::axisBetweenBars(double x, bool withMoment) const
{
    const SectionValues& s = s_;
    const double sides = sideJackets_();
    const double epsSup = clampToYield(kConcreteUltimateStrain * (x - topBarDepth_()) / x, yieldStrain_());
    const double epsInf = compressionPivotStrain(bottomBarDepth_(), x);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n = 0.8 * s.b * s.fcd * (x - s.h2) + f.sup - f.inf + s.ffcd * (sides * x + h2TimesB_()) -
                     s.fftd * ((s.Htot - x) * sides + h1TimesB_());
    const double m = !withMoment ? 0
                                 : 0.8 * s.b * s.fcd * (x - s.h2) * (s.H / 2 - 0.4 * (x - s.h2)) + f.sup * e +
                                       f.inf * e + s.ffcd * s.b * s.h2 * coreBottom_() / 2 +
                                       (s.H / 2 + s.h2 - s.lambda * x / 2) * s.eta * s.ffcd * sides * x +
                                       (s.Htot / 2 - (s.Htot - x) / 2) * s.fftd * sides * (s.Htot - x) +
                                       (s.H / 2 + s.h1 / 2) * s.fftd * s.b * s.h1;
    return {n, m, epsSup, epsInf, 5};
}

// Case 6, x = d exactly: the bottom bars on the axis (no strain). Top strain
// compression positive. The core-concrete lever arm is taken from the mid-depth
// of the jacketed section.
inline JacketedResponse JacketedModel::axisAtBottomBars(double x, bool domainForm, bool withMoment) const
{
    const SectionValues& s = s_;
    const double sides = sideJackets_();
    const double epsSup = clampToYield(kConcreteUltimateStrain * (x - topBarDepth_()) / x, yieldStrain_());
    const double epsInf = 0;
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n = 0.8 * s.b * s.fcd * (x - s.h2) + f.sup +
                     s.ffcd * (sideJacketFactor(domainForm) * sides * (x - s.h2) + h2TimesBtot_()) -
                     s.fftd * (sidesTimesC_() + h1TimesBtot_());
    const double m = !withMoment ? 0
                                 : 0.8 * s.b * s.fcd * (x - s.h2) * (s.Htot / 2 - 0.4 * (x - s.h2)) + f.sup * e +
                                       s.ffcd * s.b * s.h2 * coreBottom_() / 2 +
                                       (s.Htot / 2 - s.lambda * x / 2) * s.eta * s.ffcd * sides * x +
                                       s.fftd * ((s.H / 2 - s.C / 2) * sides * s.C + bottomJacketMomentBtot_() / 2);
    return {n, m, epsSup, epsInf, 6};
}

// Case 7, d < x <= h2 + H: axis in the core below the bottom bars. Both strains
// compression positive.
inline JacketedResponse JacketedModel::axisBelowBottomBars(double x, bool domainForm, bool withMoment) const
{
    const SectionValues& s = s_;
    const double sides = sideJackets_();
    const double epsSup = clampToYield(kConcreteUltimateStrain * (x - topBarDepth_()) / x, yieldStrain_());
    const double epsInf = clampToYield(kConcreteUltimateStrain * (x - bottomBarDepth_()) / x, yieldStrain_());
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n = 0.8 * s.b * s.fcd * (x - s.h2) + f.sup + f.inf +
                     s.ffcd * (sideJacketFactor(domainForm) * sides * (x - s.h2) + h2TimesBtot_()) -
                     s.fftd * ((coreBottom_() - x) * sides + h1TimesBtot_());
    const double m = !withMoment ? 0
                                 : 0.8 * s.b * s.fcd * (x - s.h2) * (s.H / 2 - 0.4 * (x - s.h2)) + f.sup * e -
                                       f.inf * e + s.ffcd * s.b * s.h2 * coreBottom_() / 2 +
                                       (s.Htot / 2 - s.lambda * x / 2) * s.eta * s.ffcd * sides * x +
                                       (s.Htot / 2 - (s.Htot - x) / 2) * s.fftd * sides * (s.Htot - x) +
                                       s.fftd * s.b * s.h1 * h1PlusH_() / 2;
    return {n, m, epsSup, epsInf, 7};
}

// Case 8, h2 + H <= x < Htot: axis in the bottom jacket, the whole core at fcd.
// Both strains compression positive.
inline JacketedResponse JacketedModel::axisInBottomJacket(double x, bool domainForm, bool withMoment) const
{
    const SectionValues& s = s_;
    const double sides = sideJackets_();
    const double epsSup = clampToYield(kConcreteUltimateStrain * (x - topBarDepth_()) / x, yieldStrain_());
    const double epsInf = clampToYield(kConcreteUltimateStrain * (x - bottomBarDepth_()) / x, yieldStrain_());
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double bottomJacketCompressed = x - s.h2 - s.H; // mm
    const double n = s.b * s.fcd * s.H + f.sup + f.inf +
                     s.ffcd * (sideJacketFactor(domainForm) * sides * x + h2TimesB_() + bottomJacketCompressed * s.b) -
                     s.fftd * s.Btot * (s.Htot - x);
    const double m = !withMoment ? 0
                                 : f.sup * e - f.inf * e + s.ffcd * s.b * s.h2 * coreBottom_() / 2 +
                                       (s.Htot / 2 - s.lambda * x / 2) * s.eta * s.ffcd * sides * x -
                                       (s.H / 2 + bottomJacketCompressed / 2) * s.ffcd * s.b * bottomJacketCompressed +
                                       (s.Htot / 2 - (s.Htot - x) / 2) * s.fftd * s.Btot * (s.Htot - x);
    return {n, m, epsSup, epsInf, 8};
}

// Case 9, any other x (x >= Htot): the whole section compressed. Both strains
// compression positive.
inline JacketedResponse JacketedModel::wholeSectionCompressed(double x, bool withMoment) const
{
    const SectionValues& s = s_;
    const double epsSup = clampToYield(kConcreteUltimateStrain * (x - topBarDepth_()) / x, yieldStrain_());
    const double epsInf = clampToYield(kConcreteUltimateStrain * (x - bottomBarDepth_()) / x, yieldStrain_());
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n = s.b * s.fcd * s.H + f.sup + f.inf + s.ffcd * s.Arinf;
    const double m = !withMoment ? 0
                                 : f.sup * e - f.inf * e + (s.Htot / 2 - s.h2 / 2) * s.ffcd * s.Btot * s.h2 -
                                       (s.Htot / 2 - s.h1 / 2) * s.ffcd * s.Btot * s.h1;
    return {n, m, epsSup, epsInf, 9};
}

double JacketedModel::uniformStrainMoment(bool tension) const
{
    const SectionValues& s = s_;
    const BarForces f = barForces(yieldStrain_(), yieldStrain_());
    const double e = barArm_;
    if (tension)
        return f.inf * e - f.sup * e - (s.H / 2 + s.h2 / 2) * s.fftd * s.b * s.h2 +
               (s.H / 2 + s.h1 / 2) * s.fftd * s.b * s.h1;
    return f.sup * e - f.inf * e + (s.Htot / 2 - s.h2 / 2) * s.ffcd * s.Btot * s.h2 -
           (s.Htot / 2 - s.h1 / 2) * s.ffcd * s.Btot * s.h1;
}

// The cases are tested in order and the first that holds applies; x = d' and
// x = d are exact floating comparisons.
int JacketedModel::caseAt(double x) const
{
    const double h2 = s_.h2;
    if (x <= 0) return 1;
    if (0 < x && x <= h2) return 2;
    if (h2 < x && x < topBarDepth_()) return 3;
    if (x == topBarDepth_()) return 4;
    if (topBarDepth_() < x && x < bottomBarDepth_()) return 5;
    if (x == bottomBarDepth_()) return 6;
    if (bottomBarDepth_() < x && x <= coreBottom_()) return 7;
    if (coreBottom_() <= x && x < s_.Htot) return 8;
    return 9;
}

JacketedResponse JacketedModel::response(double x, bool domainForm, bool withMoment) const
{
    switch (caseAt(x)) {
    case 1: return wholeSectionInTension(x, withMoment);
    case 2: return axisInTopJacket(x, domainForm, withMoment);
    case 3: return axisAboveTopBars(x, domainForm, withMoment);
    case 4: return axisAtTopBars(x, withMoment);
    case 5: return axisBetweenBars(x, withMoment);
    case 6: return axisAtBottomBars(x, domainForm, withMoment);
    case 7: return axisBelowBottomBars(x, domainForm, withMoment);
    case 8: return axisInBottomJacket(x, domainForm, withMoment);
    default: return wholeSectionCompressed(x, withMoment);
    }
}

bool JacketedModel::axialResponseMonotonic() const
{
    if (!sizesValid()) return false;
    const SectionValues& s = s_;
    const double factors[] = {yieldStrain_(),
                              s.b,
                              s.fcd,
                              s.ffcd,
                              s.fftd,
                              sideJackets_(),
                              s.Btot,
                              s.Afsup * s.Es,
                              s.Afinf * s.Es,
                              topBarDepth_(),
                              bottomBarDepth_() - topBarDepth_(),
                              s.Htot,
                              s.h1,
                              s.h2,
                              s.H};
    for (double f : factors)
        if (!(f >= 0) || !std::isfinite(f)) return false;
    return bottomBarDepth_() > 0 && std::isfinite(s.Nsd) && axialRoundingMargin() < 1e290;
}

double JacketedModel::axialRoundingMargin() const
{
    const SectionValues& s = s_;
    const double sizes =
        2 * std::fabs(s.Htot) + std::fabs(s.h1) + std::fabs(s.h2) + std::fabs(s.H) + std::fabs(s.C) + 1;
    const double widths = std::fabs(s.b) + std::fabs(s.Btot) + std::fabs(sideJackets_());
    const double forcePerLength = std::fabs(s.b * s.fcd) + (std::fabs(s.ffcd) + std::fabs(s.fftd)) * widths;
    const double bars = (std::fabs(s.Afsup) + std::fabs(s.Afinf)) * std::fabs(s.Es) * yieldStrain_();
    return 1e-9 * (forcePerLength * sizes + bars + std::fabs(s.Nsd));
}

namespace {

constexpr int kFinalSearchSteps = 10000; // step Htot / 10000
constexpr std::size_t kFinalBlockSize = 256;

// The sweep with blocks of trial depths passed over where none can be accepted:
// within one case N grows with x (more concrete and HPC in compression, the
// top bars less stretched, the bottom bars more compressed), so its values in a
// block lie between those at the block's ends. A block is passed over only
// when it lies in one case and both end values miss the window on the same
// side by more than any rounding difference; the depths, N of the last trial
// and the accepted depth are those of the trial-by-trial sweep.
bool finalSearchByBlocks(SectionRecord& p, const JacketedModel& model, double start, double step, double end,
                         double tolerance, double& xOut)
{
    const double nsd = p.Nsd;
    const double margin = model.axialRoundingMargin();
    const auto axialForce = [&](double x) { return runtime::finite(model.response(x, false, false).N); };
    const runtime::SweepEnd sweep = runtime::sweepByBlocks<kFinalBlockSize>(
        start, step, end, [&](double x) { return std::fabs(axialForce(x) - nsd) < tolerance; },
        [&](double first, double last) {
            return model.caseAt(first) == model.caseAt(last) &&
                   (axialForce(last) + margin <= nsd - tolerance || axialForce(first) - margin >= nsd + tolerance);
        });
    if (sweep.lastTried) p.Nrd_post = axialForce(*sweep.lastTried);
    xOut = sweep.x;
    if (sweep.accepted) p.MRd_post = runtime::finite(model.response(sweep.x, false, true).M / 1000000);
    return sweep.accepted;
}

} // namespace

bool finalEquilibriumSearch(SectionRecord& p, const JacketedGeometry& g, double tolerance, double& xOut)
{
    double x = -(g.Htot / 2.0);
    xOut = x;
    const double step = g.Htot / static_cast<double>(kFinalSearchSteps);
    const double end = 1.5 * g.Htot;
    const JacketedModel model(p, g);
    if (step > 0 && model.axialResponseMonotonic()) return finalSearchByBlocks(p, model, x, step, end, tolerance, xOut);
    // The moment matters only at the accepted depth. It is worked out at every
    // trial only when one of its sizes overflows, so that the error is raised
    // at the same trial as in the straight evaluation.
    const bool momentAtEveryTrial = !model.sizesValid();
    const double nsd = p.Nsd;
    std::optional<double> lastN; // Nrd_post, published when the sweep stops
    auto publish = [&] {
        if (lastN) p.Nrd_post = *lastN;
        xOut = x;
    };
    try {
        while (x <= end) {
            const JacketedResponse r = model.response(x, false, momentAtEveryTrial);
            lastN = runtime::finite(r.N);
            if (std::fabs(*lastN - nsd) < tolerance) {
                publish();
                p.MRd_post = runtime::finite(model.response(x, false, true).M / 1000000);
                return true;
            }
            if (step == 0) break; // a section of no depth has a single trial depth; never loop on it
            x = x + step;
        }
    } catch (const runtime::RuntimeError&) {
        publish();
        throw;
    }
    publish();
    return false;
}

bool JacketedModel::sizesValid() const
{
    for (const DeferredValue* v : {&yieldStrain_, &topBarDepth_, &bottomBarDepth_, &coreBottom_, &sideJackets_,
                                   &h1PlusH_, &tensionDepth_, &h2TimesB_, &h1TimesB_, &h2TimesBtot_, &h1TimesBtot_,
                                   &sidesTimesC_, &bottomJacketMomentB_, &topJacketMomentB_, &bottomJacketMomentBtot_})
        if (!v->valid()) return false;
    return true;
}

} // namespace hpc::beamcolumn::detail

namespace hpc::beamcolumn {

JacketedResponse jacketedSectionResponse(const SectionRecord& p, const JacketedGeometry& g, double x, bool domainForm)
{
    return detail::JacketedModel(p, g).response(x, domainForm, true);
}

} // namespace hpc::beamcolumn
