// Analysis of the existing (unstrengthened) rectangular section: squash load and
// its gate, neutral axis at the acting axial load, resisting moment, bar strains,
// shear with vertical stirrups and, for a column, the M-N interaction domain.
//
// Depths are measured downwards from the top face, which is the compressed one.
// Top bars (Afsup) lie at depth C, bottom bars (Afinf) at d = H - C. Inside this
// analysis eps_sup is positive when the top bars are compressed and eps_inf is
// positive when the bottom bars are stretched.

#include <cmath>
#include <optional>
#include <utility>

#include "beamcolumn/AnalysisCommon.h"
#include "beamcolumn/ExistingSection.h"
#include "beamcolumn/SectionTypes.h"
#include "runtime/Counter.h"

namespace hpc::beamcolumn {

namespace detail {

StirrupAngle verticalStirrups(const SectionRecord& p)
{
    const double alpha = p.pi * 90 / 180;
    const double sinAlpha = std::sin(alpha);
    return {sinAlpha, runtime::div(std::cos(alpha), sinAlpha)};
}

StrutCoefficient strutAxialCoefficient(double nsd_N, double sigmaCp_MPa, double strutStrength_MPa)
{
    if (nsd_N == 0) return {1, false};
    if (sigmaCp_MPa <= 0.25 * strutStrength_MPa) return {1 + runtime::div(sigmaCp_MPa, strutStrength_MPa), false};
    if (sigmaCp_MPa <= 0.5 * strutStrength_MPa) return {1.25, false};
    if (sigmaCp_MPa < strutStrength_MPa) return {2.5 * (1 - runtime::div(sigmaCp_MPa, strutStrength_MPa)), false};
    return {0, true};
}

} // namespace detail

namespace {

constexpr double kConcreteShearFactor = 1.5; // f'cd = fcd / 1.5 for the strut
constexpr int kNeutralAxisSteps = 10000; // sweep step H / 10000
constexpr double kFirstTrialDepth_mm = 0.1;
constexpr double kMinTolerance_N = 50;

struct BarStrains {
    double top = 0; // compression positive
    double bottom = 0; // tension positive
};

// Compression pivot: the top face at the concrete crushing strain, neutral axis
// at depth x (0 < x).
BarStrains strainsAtDepth(const SectionRecord& p, double x, double yieldStrain)
{
    const double top = (x - p.C) / x * kConcreteUltimateStrain;
    const double bottom = (runtime::sub32(p.H, p.C) - x) / x * kConcreteUltimateStrain;
    return {clampToYield(top, yieldStrain), clampToYield(bottom, yieldStrain)};
}

// Axial resistance minus the acting load at depth x: stress block fcd over 0.8 x.
double axialResidual(const SectionRecord& p, double x, const BarStrains& eps)
{
    return p.b * p.fcd * 0.8 * x + p.Afsup * eps.top * p.Esteel - p.Afinf * eps.bottom * p.Esteel - p.Nsd;
}

// The residual grows with x when the strength, width, bar areas and modulus
// are not negative and the bars lie inside the section: more concrete in
// compression, the top bars more compressed, the bottom bars less stretched.
bool residualGrowsWithDepth(const SectionRecord& p, double yieldStrain)
{
    if (!(p.H > 0 && p.C >= 0 && p.C <= p.H && yieldStrain >= 0 && std::isfinite(yieldStrain))) return false;
    const double factors[] = {p.b * p.fcd, p.Afsup * p.Esteel, p.Afinf * p.Esteel};
    for (double f : factors)
        if (!(f >= 0 && f < 1e200)) return false;
    return std::isfinite(p.Nsd);
}

// Bound of the difference between two evaluations of the residual (rounding of
// a dozen operations on terms no larger than this scale), with a factor of
// about a million to spare.
double residualRoundingMargin(const SectionRecord& p, double yieldStrain)
{
    return 1e-9 * (std::fabs(p.b * p.fcd) * p.H +
                   (std::fabs(p.Afsup) + std::fabs(p.Afinf)) * std::fabs(p.Esteel) * yieldStrain + std::fabs(p.Nsd));
}

// Forward sweep from 0.1 mm in steps of H / 10000 (x advanced by repeated
// addition) to the first depth whose residual lies in [-tol, tol). Without one,
// the depth one step past H. Where the residual grows with x, blocks of depths
// whose end values miss the window on the same side are passed over.
double neutralAxisDepth(const SectionRecord& p, double tolerance, double yieldStrain, bool passBlocks)
{
    const double step = p.H / static_cast<double>(kNeutralAxisSteps);
    const auto residual = [&](double x) { return axialResidual(p, x, strainsAtDepth(p, x, yieldStrain)); };
    const auto accepts = [&](double x) {
        const double r = residual(x);
        return -tolerance <= r && r < tolerance;
    };
    if (passBlocks && residualGrowsWithDepth(p, yieldStrain)) {
        const double margin = residualRoundingMargin(p, yieldStrain);
        return runtime::sweepByBlocks<256>(kFirstTrialDepth_mm, step, p.H, accepts,
                                           [&](double first, double last) {
                                               return residual(last) + margin < -tolerance ||
                                                      residual(first) - margin >= tolerance;
                                           })
            .x;
    }
    double x = kFirstTrialDepth_mm;
    while (x <= p.H) {
        if (accepts(x)) return x;
        x = x + step;
    }
    return x;
}

// Moment of the stresses about the mid-depth of the section (kNm), positive with
// the top face compressed.
double resistingMoment_kNm(const SectionRecord& p, double x, const BarStrains& eps)
{
    const double arm = p.H / 2.0 - p.C;
    return ((p.H / 2.0 - 0.4 * x) * (0.8 * p.b * p.fcd * x) + p.Afsup * eps.top * p.Esteel * arm +
            p.Afinf * eps.bottom * p.Esteel * arm) /
           1000000;
}

void storeFlexure(SectionRecord& p, double x, double yieldStrain)
{
    p.neutralAxis = runtime::finite(x);
    const BarStrains eps = strainsAtDepth(p, x, yieldStrain);
    p.eps_sup = runtime::finite(eps.top);
    p.eps_inf = runtime::finite(eps.bottom);
}

DomainTable existingDomain(const SectionRecord& p);

// No depth of the stress block carries the acting load although it lies between
// the tensile capacity and NRd (typically above the block's reach with the
// axis at the bottom face, 0.8 b H fcd + bars, and below NRd). The moment is
// then the domain's at Nsd; the neutral-axis and strain boxes show the end of
// the sweep nearer to that load: the axis at the bottom face (x = H) or at the
// first trial depth below the top face.
bool momentFromDomain(SectionRecord& p, double yieldStrain)
{
    const std::optional<DomainInterpolation> at = topCompressedMomentAt(existingDomain(p), p.Nsd / 1000);
    if (!at) return false;
    const double deepEnd = p.H;
    const bool aboveReach = axialResidual(p, deepEnd, strainsAtDepth(p, deepEnd, yieldStrain)) < 0;
    storeFlexure(p, aboveReach ? deepEnd : kFirstTrialDepth_mm, yieldStrain);
    p.MRd = runtime::finite(at->M_kNm);
    return true;
}

FlexureOutcome flexureAtActingLoad(SectionRecord& p)
{
    if (p.Nsd < existingTensileCapacity(p)) return FlexureOutcome::TensionBeyondCapacity; // no moment
    const double yieldStrain = detail::yieldStrain(p);
    double tolerance = p.NRd / 1000;
    if (tolerance < kMinTolerance_N) tolerance = kMinTolerance_N;
    const double x = neutralAxisDepth(p, tolerance, yieldStrain, true);
    if (x > p.H && momentFromDomain(p, yieldStrain)) return FlexureOutcome::AxisOutsideSection;
    storeFlexure(p, x, yieldStrain);
    p.MRd = runtime::finite(resistingMoment_kNm(p, x, strainsAtDepth(p, x, yieldStrain)));
    return FlexureOutcome::Balanced;
}

// Shear with two-legged vertical stirrups and a 45 degree strut (cot theta = 1).
void shearWithStirrups(SectionRecord& p, double gammaSteelShear, ExistingSectionEvents& events)
{
    const double asw1 = detail::stirrupLegArea(p);
    const double sigmaCp = runtime::div(p.Nsd, runtime::mul32(p.b, p.H));
    const double strutStrength = p.fcd / kConcreteShearFactor;
    const detail::StrutCoefficient strut = detail::strutAxialCoefficient(p.Nsd, sigmaCp, strutStrength);
    events.strutCrushed = strut.crushed;
    const detail::StirrupAngle angle = detail::verticalStirrups(p);
    const std::int32_t effectiveDepth = runtime::sub32(p.H, p.C);
    // 1.8 = lever arm factor 0.9 times two stirrup legs.
    p.Vrds = runtime::finite(
        runtime::div(runtime::div(effectiveDepth * 1.8 * asw1, p.stirrupSpacing) * p.fyd, gammaSteelShear) *
        (angle.cotAlpha + 1) * angle.sinAlpha);
    // (1 + cot^2 theta) = 2 for the 45 degree strut.
    p.Vrdc =
        runtime::finite(effectiveDepth * 0.9 * p.b * strut.alphaC * (0.5 * strutStrength) * (angle.cotAlpha + 1) / 2);
    p.Vrd = p.Vrds >= p.Vrdc ? p.Vrdc : p.Vrds;
}

// ---- Interaction domain ------------------------------------------------------

// One point of the domain for a neutral axis at depth y (mm, may be negative or
// beyond H): N in kN (compression positive), M in kNm.
DomainPoint domainPoint(const SectionRecord& p, double y, double yieldStrain)
{
    const std::int32_t d = runtime::sub32(p.H, p.C);
    const double arm = p.H / 2.0 - p.C;
    const double es = p.Esteel;
    if (y <= 0) {
        // Whole section in tension: bottom bars at the tension pivot; both
        // strains tension positive.
        const double epsInf = yieldStrain;
        const double epsSup = clampToYield(runtime::div(y - p.C, y - d) * kSteelTensionPivotStrain, yieldStrain);
        return {-(p.Afinf * epsInf + p.Afsup * epsSup) * es / 1000,
                (p.Afinf * epsInf - p.Afsup * epsSup) * es * arm / 1000000};
    }
    const BarStrains eps = strainsAtDepth(p, y, yieldStrain);
    if (y < p.H)
        return {
            (0.8 * p.b * p.fcd * y + p.Afsup * eps.top * es - p.Afinf * eps.bottom * es) / 1000,
            ((p.H / 2.0 - 0.4 * y) * (0.8 * p.b * p.fcd * y) + (p.Afsup * eps.top + p.Afinf * eps.bottom) * es * arm) /
                1000000};
    // Whole section compressed: full concrete area at fcd, resultant at mid-depth.
    return {(runtime::mul32(p.b, p.H) * p.fcd + p.Afsup * eps.top * es - p.Afinf * eps.bottom * es) / 1000,
            (p.Afsup * eps.top + p.Afinf * eps.bottom) * es * arm / 1000000};
}

DomainPoint finitePoint(DomainPoint point) { return {runtime::finite(point.N_kN), runtime::finite(point.M_kNm)}; }

// Neutral axis from -H/2 to 1.5 H in 101 points (y = H (k - 25) / 50), the
// top face compressed.
DomainSweep existingSweep(const SectionRecord& p)
{
    const double yieldStrain = detail::yieldStrain(p);
    DomainSweep sweep{};
    for (int k = 0; k < kDomainSweepPoints; ++k) {
        const double y = runtime::mul32(p.H, k - 25) / 50.0;
        sweep[static_cast<std::size_t>(k)] = finitePoint(domainPoint(p, y, yieldStrain));
    }
    return sweep;
}

// Both bar layers at yield, the concrete resultant (if any) at mid-depth: the
// moment of the bars' difference, (Afinf - Afsup) fyd (H/2 - C) in kNm, with
// the bottom bars stretched (tension end) or compressed (the opposite sign at
// the compression end). Exactly 0 for equal bars.
double uniformStrainMoment_kNm(const SectionRecord& p, bool tension)
{
    const std::int32_t difference = tension ? runtime::sub32(p.Afinf, p.Afsup) : runtime::sub32(p.Afsup, p.Afinf);
    if (difference == 0) return 0.0;
    return runtime::finite(difference * p.fyd * (p.H / 2.0 - p.C) / 1000000);
}

DomainTable existingDomain(const SectionRecord& p)
{
    const std::int32_t bars = runtime::add32(p.Afsup, p.Afinf);
    const DomainPoint tensionEnd{runtime::finite(existingTensileCapacity(p) / 1000), uniformStrainMoment_kNm(p, true)};
    const DomainPoint compressionEnd{runtime::finite((bars * p.fyd + runtime::mul32(p.b, p.H) * p.fcd) / 1000),
                                     uniformStrainMoment_kNm(p, false)};
    const DomainSweep topCompressed = existingSweep(p);
    if (p.Afsup == p.Afinf) return assembleDomain(tensionEnd, compressionEnd, topCompressed, topCompressed);
    // The bottom-compressed half: the section turned upside down swaps the bars.
    SectionRecord upsideDown = p;
    std::swap(upsideDown.Afsup, upsideDown.Afinf);
    return assembleDomain(tensionEnd, compressionEnd, topCompressed, existingSweep(upsideDown));
}

} // namespace

void analyseExistingSection(SectionRecord& p, MemberType member, double gammaSteelShear, ExistingSectionEvents& events)
{
    // Squash load: concrete over 0.8 of the section at fcd, all bars at fyd.
    p.NRd = runtime::finite(p.b * p.fcd * 0.8 * p.H + runtime::add32(p.Afinf, p.Afsup) * p.fyd);
    if (p.Nsd > p.NRd) {
        events.axialLoadTooHigh = true;
        return;
    }
    events.flexure = flexureAtActingLoad(p);
    shearWithStirrups(p, gammaSteelShear, events);
    if (member == MemberType::Column) events.domain = existingDomain(p);
}

double existingTensileCapacity(const SectionRecord& p) { return -(runtime::add32(p.Afsup, p.Afinf) * p.fyd); }

double detail::existingNeutralAxis(const SectionRecord& p, double tolerance)
{
    return neutralAxisDepth(p, tolerance, yieldStrain(p), true);
}

double detail::existingNeutralAxisTrialByTrial(const SectionRecord& p, double tolerance)
{
    return neutralAxisDepth(p, tolerance, yieldStrain(p), false);
}

} // namespace hpc::beamcolumn
