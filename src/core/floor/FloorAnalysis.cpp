// Neutral-axis searches and shear checks of the floor T-section, before and
// after the HPC topping. Every formula keeps the order of its operations as
// written, because the last bits of the force sum decide whether a trial depth
// falls inside the acceptance band. Divisions that can meet a zero divisor go
// through runtime::div, powers through runtime::power, and sums and products of two
// integer fields through the checked 32-bit operations, so that degenerate
// input raises the run-time error the user is told about instead of a NaN.

#include "floor/FloorAnalysis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "runtime/Checked.h"
#include "runtime/Counter.h"

namespace hpc::floor {

namespace {

constexpr double kShearExponent = 0.333; // the cube root as the code writes it
constexpr double kMinimumTolerance_N = 100.0;

// Trial depths x = start, start + step, ... while x has not passed `end`, as a
// counting loop with a floating-point counter does (counting down for a negative
// step). `accept` returns true to stop. Returns the counter: the accepted depth,
// or the first value beyond `end`. The step is end / N, so a zero step only
// happens with end = 0 < start and the loop never spins in place.
template <typename Accept>
double steppedSearch(double start, double end, double step, Accept&& accept)
{
    double x = start;
    while (step >= 0 ? x <= end : x >= end) {
        if (accept(x)) return x;
        x += step;
    }
    return x;
}

// Balance accepted inside -tol <= S < tol. Below the band the search goes on;
// above it too, so a search that jumps over the band runs to its end.
bool balanced(double force_N, double tol_N) { return !(force_N < -tol_N) && force_N < tol_N; }

// The stepped search where the force grows with depth inside each zone of the
// section: blocks of trial depths that lie in one zone and whose end forces
// miss the band on the same side by more than `margin_N` are passed over
// (no depth between them can balance); the others are tried depth by depth.
// The depths tried and the one accepted are those of steppedSearch.
template <typename Accept, typename Force, typename Zone>
runtime::SweepEnd searchPassingBlocks(double start, double end, double step, double tol_N, double margin_N,
                                      Accept&& accept, Force&& force, Zone&& zone)
{
    return runtime::sweepByBlocks<256>(start, step, end, accept, [&](double first, double last) {
        return zone(first) == zone(last) && (force(last) + margin_N < -tol_N || force(first) - margin_N >= tol_N);
    });
}

// Below 1e200 and not negative: a factor that keeps every force term growing
// with depth and every product far from overflow.
bool plainFactor(double v) { return v >= 0 && v < 1e200; }

// Strain of a fibre at `distance` (mm) from the neutral axis towards the
// compressed edge, for a neutral-axis depth x with 0.0035 at that edge.
double edgeStrainRatio(double distance, double x) { return runtime::div(distance, x) * kConcreteUltimateStrain; }

double half(std::int32_t length_mm) { return length_mm / 2.0; }

// ---- Existing section ------------------------------------------------------

void existingMidSpanStrains(SectionRecord& p, double x, double epsY)
{
    p.eps_sup = clampToYield(edgeStrainRatio(x - p.C, x), epsY);
    p.eps_inf = clampToYield(edgeStrainRatio(runtime::sub32(p.H, p.C) - x, x), epsY); // tension positive
}

// Slab compressed from the top; bottom bars in tension subtract.
double existingMidSpanForce_N(const SectionRecord& p, double x)
{
    const double Es = p.Esteel;
    if (x < p.hs) return runtime::finite(0.8 * p.fcd * p.Bs * x + p.Afsup * p.eps_sup * Es - p.Afinf * p.eps_inf * Es);
    return runtime::finite(0.8 * p.fcd * p.b * (x - p.hs) + 0.8 * p.fcd * p.Bs * p.hs + p.Afsup * p.eps_sup * Es -
                           p.Afinf * p.eps_inf * Es);
}

// Sagging moment about mid-depth, N*mm.
double existingMidSpanMoment_Nmm(const SectionRecord& p, double x)
{
    const double Es = p.Esteel;
    const double halfH = half(p.H);
    if (x < p.hs)
        return runtime::finite((halfH - 0.4 * x) * (0.8 * p.fcd * p.Bs * x) + p.Afsup * p.eps_sup * Es * (halfH - p.C) +
                               p.Afinf * p.eps_inf * Es * (halfH - p.C));
    return runtime::finite(((halfH - p.hs) - 0.4 * (x - p.hs)) * (0.8 * p.fcd * p.b * (x - p.hs)) +
                           (halfH - 0.5 * p.hs) * (0.8 * p.fcd * p.Bs * p.hs) +
                           p.Afsup * p.eps_sup * Es * (halfH - p.C) + p.Afinf * p.eps_inf * Es * (halfH - p.C));
}

void existingSupportStrains(SectionRecord& p, double x, double epsY)
{
    p.eps_inf = clampToYield(edgeStrainRatio(x - p.C, x), epsY); // compressed bottom bars
    p.eps_sup = clampToYield(edgeStrainRatio(x - runtime::sub32(p.H, p.C), x), epsY);
}

// Web compressed from the bottom; beyond the web the slab joins in.
double existingSupportForce_N(const SectionRecord& p, double x)
{
    const double Es = p.Esteel;
    if (x < p.ha) return runtime::finite(0.8 * p.fcd * p.b * x + p.Afinf * p.eps_inf * Es + p.Afsup * p.eps_sup * Es);
    return runtime::finite(0.8 * p.fcd * p.Bs * (x - p.ha) + 0.8 * p.fcd * p.b * p.ha + p.Afinf * p.eps_inf * Es +
                           p.Afsup * p.eps_sup * Es);
}

// Hogging moment about mid-depth, N*mm, as a positive magnitude (the web case
// takes the absolute value; beyond the web the terms are summed as they stand,
// with the web block at fcd and the slab arm counted upwards from mid-depth).
double existingSupportMoment_Nmm(const SectionRecord& p, double x)
{
    const double Es = p.Esteel;
    const double halfH = half(p.H);
    if (x <= p.ha)
        return std::fabs(runtime::finite((halfH - 0.4 * x) * (0.8 * p.fcd * p.b * x) +
                                         p.Afinf * p.eps_inf * Es * (halfH - p.C) -
                                         p.Afsup * p.eps_sup * Es * (halfH - p.C)));
    return runtime::finite((runtime::sub32(0, p.H) / 2.0 + p.ha + 0.4 * (x - p.ha)) *
                               (0.8 * p.fcd * p.Bs * (x - p.ha)) +
                           (halfH - 0.5 * p.ha) * (p.fcd * p.b * p.ha) + p.Afinf * p.eps_inf * Es * (halfH - p.C) -
                           p.Afsup * p.eps_sup * Es * (halfH - p.C));
}

// With no negative strength, width, bar area or modulus and the bars inside
// the section, the force grows with depth in the slab and in the web.
bool existingForceGrowsWithDepth(const SectionRecord& p, double epsY)
{
    return p.H > 0 && p.C >= 0 && p.C <= p.H && p.hs >= 0 && p.ha >= 0 && plainFactor(p.fcd) && p.b >= 0 && p.Bs >= 0 &&
           p.Afsup >= 0 && p.Afinf >= 0 && plainFactor(p.Esteel) && plainFactor(epsY);
}

// Bound of the difference between two evaluations of a force, N: rounding of
// a dozen operations on terms no larger than this scale, a million to spare.
double forceMargin_N(const SectionRecord& p, double compressionPerDepth_N, std::int32_t depth, double epsY)
{
    return 1e-9 * (compressionPerDepth_N * depth + (static_cast<double>(p.Afsup) + p.Afinf) * p.Esteel * epsY);
}

void existingBending(SectionRecord& p, bool midSpan, bool passBlocks)
{
    // One thousandth of the design squash load of the gross concrete section.
    const double tol_N =
        runtime::finite(p.fcd * runtime::add32(runtime::mul32(p.b, p.ha), runtime::mul32(p.hs, p.Bs)) / 1000.0);
    const double epsY = runtime::div(p.fyd, p.Esteel);
    const double step_mm = p.H / 10000.0;
    const auto force = [&](double trial) {
        if (midSpan) {
            existingMidSpanStrains(p, trial, epsY);
            return existingMidSpanForce_N(p, trial);
        }
        existingSupportStrains(p, trial, epsY);
        return existingSupportForce_N(p, trial);
    };
    const auto accept = [&](double trial) { return balanced(force(trial), tol_N); };
    double x = 0;
    if (passBlocks && existingForceGrowsWithDepth(p, epsY)) {
        const double margin_N = forceMargin_N(p, p.fcd * (static_cast<double>(p.b) + p.Bs), p.H, epsY);
        const runtime::SweepEnd end = searchPassingBlocks(0.1, p.H, step_mm, tol_N, margin_N, accept, force,
                                                          [&](double d) { return midSpan ? d < p.hs : d < p.ha; });
        if (!end.accepted && end.lastTried) force(*end.lastTried); // the strains of the last trial
        x = end.x;
    } else {
        x = steppedSearch(0.1, p.H, step_mm, accept);
    }
    p.neutralAxis = x;
    if (midSpan)
        p.MRd = existingMidSpanMoment_Nmm(p, x) / kMomentScale_NmmPerkNm;
    else
        p.MRd = -existingSupportMoment_Nmm(p, x) / kMomentScale_NmmPerkNm;
}

// ---- Shear of a member without shear reinforcement (NTC 4.1.2.1.3.1) -------
// Both bar layers count in the ratio, which is not limited; fck is the
// characteristic strength fcm - 8, not divided by the confidence factor.

double sizeFactor(double effectiveDepth_mm)
{
    const double k = 1 + runtime::power(runtime::div(200, effectiveDepth_mm), 0.5);
    return k > 2 ? 2 : k;
}

double reinforcementRatio(const SectionRecord& p, double effectiveDepth_mm)
{
    return runtime::div(runtime::add32(p.Afsup, p.Afinf), p.b * effectiveDepth_mm);
}

void existingShear(SectionRecord& p)
{
    p.effectiveDepth = runtime::sub32(p.H, p.C);
    const double k = sizeFactor(p.effectiveDepth);
    const double rho = reinforcementRatio(p, p.effectiveDepth);
    p.Vrd = runtime::finite(0.18 * k * runtime::power(100 * rho * p.fck, kShearExponent) * p.b * p.effectiveDepth);
    p.Vrd_min = runtime::finite(0.035 * runtime::power(k, 1.5) * runtime::power(p.fck, 0.5) * p.b * p.effectiveDepth);
    if (p.Vrd < p.Vrd_min) p.Vrd = p.Vrd_min;
}

void toppedShear(SectionRecord& p, std::int32_t HT)
{
    p.effectiveDepth_post = runtime::sub32(HT, p.C);
    const double k = sizeFactor(p.effectiveDepth_post);
    const double rho = reinforcementRatio(p, p.effectiveDepth_post);
    p.Vrd_post =
        runtime::finite(runtime::power(100 * rho * p.fck, kShearExponent) * k * 0.18 * p.b * p.effectiveDepth_post);
    p.Vrdf_min =
        runtime::finite(runtime::power(p.fck, 0.5) * runtime::power(k, 1.5) * 0.035 * p.b * p.effectiveDepth_post);
    if (p.Vrd_post < p.Vrdf_min) p.Vrd_post = p.Vrdf_min;
}

// ---- Section with the topping ----------------------------------------------

struct ToppedSearch {
    std::int32_t HT = 0; // total depth with the topping, mm
    double tol_N = 0;
    double step_mm = 0;
    double epsY = 0;
};

ToppedSearch toppedCommonValues(SectionRecord& p)
{
    // Design squash load of the topped section: concrete block, bars, HPC block.
    p.Nrd_post = runtime::finite(0.8 * p.b * p.fcd * p.H + runtime::add32(p.Afinf, p.Afsup) * p.fyd +
                                 0.8 * p.hR * p.Bs * p.ffcd);
    ToppedSearch s;
    s.tol_N = p.Nrd_post / 1000;
    if (s.tol_N < kMinimumTolerance_N) s.tol_N = kMinimumTolerance_N;
    s.HT = runtime::add32(p.hR, p.H);
    s.step_mm = s.HT / 100000.0;
    s.epsY = runtime::div(p.fyd, p.Esteel);
    return s;
}

struct BarStrains {
    double top = 0; // compression positive
    double bottom = 0;
};

double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// Limited to the yield strain on either side, keeping the sign of the bar's
// distance from the neutral axis.
double clampWithSign(double strain, double distance, double epsY)
{
    return std::fabs(strain) > epsY ? sign(distance) * epsY : strain;
}

// Mid-span with topping, x measured down from the top of the topping.
BarStrains toppedMidSpanStrains(const SectionRecord& p, double x, double epsY)
{
    const double topDistance = x - p.hR - p.C;
    const double bottomDistance = x - p.hR - p.H + p.C;
    return {clampWithSign(edgeStrainRatio(topDistance, x), topDistance, epsY),
            clampWithSign(edgeStrainRatio(bottomDistance, x), bottomDistance, epsY)};
}

// Where the compressed zone ends: A inside the topping, B inside the slab, C in the web.
enum class MidSpanZone { Topping, Slab, Web };

MidSpanZone toppedMidSpanZone(const SectionRecord& p, double x)
{
    if (x <= p.hR) return MidSpanZone::Topping;
    if (x <= runtime::add32(p.hR, p.hs)) return MidSpanZone::Slab;
    return MidSpanZone::Web;
}

double toppedMidSpanForce_N(const SectionRecord& p, double x, const BarStrains& e)
{
    const double Es = p.Esteel;
    switch (toppedMidSpanZone(p, x)) {
    case MidSpanZone::Topping:
        return runtime::finite(p.ffcd * p.eta * x * p.Bs + p.Afsup * e.top * Es + p.Afinf * e.bottom * Es);
    case MidSpanZone::Slab:
        return runtime::finite(0.8 * p.fcd * p.Bs * (x - p.hR) + p.ffcd * p.eta * p.Bs * p.hR + p.Afsup * e.top * Es +
                               p.Afinf * e.bottom * Es);
    case MidSpanZone::Web: break;
    }
    return runtime::finite(p.ffcd * p.eta * p.Bs * p.hR + 0.8 * p.fcd * p.Bs * p.hs +
                           0.8 * p.fcd * p.b * (x - p.hs - p.hR) + p.Afsup * e.top * Es + p.Afinf * e.bottom * Es);
}

// Sagging moment about mid-depth HT/2 of the topped section, N*mm. The HPC
// block's lever arm uses lambda/2 of its depth while its force carries no lambda.
double toppedMidSpanMoment_Nmm(const SectionRecord& p, std::int32_t HT, double x, const BarStrains& e)
{
    const double Es = p.Esteel;
    const double halfHT = half(HT);
    const double hpcBlock = p.ffcd * p.eta * p.Bs * p.hR;
    switch (toppedMidSpanZone(p, x)) {
    case MidSpanZone::Topping:
        return runtime::finite((halfHT - (p.lambda / 2) * x) * (p.ffcd * x * p.Bs * p.eta) +
                               (halfHT - p.hR - p.C) * p.Afsup * e.top * Es - (halfHT - p.C) * p.Afinf * e.bottom * Es);
    case MidSpanZone::Slab:
        return runtime::finite(((halfHT - p.hR) - 0.4 * (x - p.hR)) * (0.8 * p.fcd * p.Bs * (x - p.hR)) +
                               (halfHT - 0.5 * p.hR) * hpcBlock + (halfHT - p.hR - p.C) * p.Afsup * e.top * Es -
                               (halfHT - p.C) * p.Afinf * e.bottom * Es);
    case MidSpanZone::Web: break;
    }
    return runtime::finite(
        (halfHT - p.hR - 0.5 * p.hs) * (0.8 * p.fcd * p.Bs * p.hs) + (halfHT - 0.5 * p.hR) * hpcBlock +
        ((halfHT - p.hR - p.hs) - 0.4 * (x - p.hs - p.hR)) * (0.8 * p.fcd * p.b * (x - p.hs - p.hR)) +
        (halfHT - p.hR - p.C) * p.Afsup * e.top * Es - (halfHT - p.C) * p.Afinf * e.bottom * Es);
}

// When the yield force of all the bars is below that of a 0.1 mm deep HPC block
// at 0.8*ffcd over the slab width, no trial depth can balance the section.
bool barsCanBalanceTopping(const SectionRecord& p)
{
    return !(p.Afinf * p.fyd + p.Afsup * p.fyd < 0.1 * 0.8 * p.ffcd * p.Bs);
}

bool toppedMidSpanForceGrowsWithDepth(const SectionRecord& p, const ToppedSearch& s)
{
    return s.HT > 0 && p.hR >= 0 && p.hs >= 0 && p.C >= 0 && p.C <= p.H &&
           p.hR <= std::numeric_limits<std::int32_t>::max() - p.hs && plainFactor(p.fcd) && plainFactor(p.ffcd) &&
           plainFactor(p.eta) && p.b >= 0 && p.Bs >= 0 && p.Afsup >= 0 && p.Afinf >= 0 && plainFactor(p.Esteel) &&
           plainFactor(s.epsY);
}

void toppedMidSpanBending(SectionRecord& p, const ToppedSearch& s, bool passBlocks)
{
    BarStrains e;
    const auto force = [&](double trial) {
        e = toppedMidSpanStrains(p, trial, s.epsY);
        return toppedMidSpanForce_N(p, trial, e);
    };
    const auto accept = [&](double trial) { return balanced(force(trial), s.tol_N); };
    double x = 0;
    if (passBlocks && toppedMidSpanForceGrowsWithDepth(p, s)) {
        const double perDepth = (p.ffcd * p.eta + p.fcd) * (static_cast<double>(p.b) + p.Bs);
        const runtime::SweepEnd end =
            searchPassingBlocks(0.1, s.HT, s.step_mm, s.tol_N, forceMargin_N(p, perDepth, s.HT, s.epsY), accept, force,
                                [&](double d) { return toppedMidSpanZone(p, d); });
        if (!end.accepted && end.lastTried) force(*end.lastTried); // the strains of the last trial
        x = end.x;
    } else {
        x = steppedSearch(0.1, s.HT, s.step_mm, accept);
    }
    p.neutralAxis_post = x;
    p.eps_sup_post = e.top;
    p.eps_inf_post = e.bottom;
    p.MRd_post = toppedMidSpanMoment_Nmm(p, s.HT, x, e);
}

// While the topping's strain governs, the strain carried to the next trial
// comes back from (eps / (HT - x)) * (HT - x), mostly the very same value.
// Storing it only when its bits change lets the next trial's division start
// without waiting for this one's, which makes the search several times faster;
// the values are those of an unconditional store.
void keepIfChanged(double& carried, double next)
{
    if (std::bit_cast<std::uint64_t>(next) != std::bit_cast<std::uint64_t>(carried)) [[unlikely]]
        carried = next;
}

// Support with topping, x measured up from the bottom face. The section rotates
// about the neutral axis until the bottom fibre reaches 0.0035 or the top of the
// topping the strain held in eps_HPC (its cracking strain at the first step).
struct SupportTrial {
    BarStrains bars;
    double eps_concrete = 0;
};

SupportTrial toppedSupportStrains(std::int32_t HT, double x, double epsY, const SectionRecord& p, double& toppingStrain)
{
    double phi = runtime::div(kConcreteUltimateStrain, x);
    const double phiTopping = runtime::div(toppingStrain, HT - x);
    if (!(phi < phiTopping)) phi = phiTopping;
    SupportTrial t;
    t.bars.bottom = runtime::finite((x - p.C) * phi);
    if (epsY < t.bars.bottom) t.bars.bottom = epsY;
    t.bars.top = runtime::finite((x - p.H + p.C) * phi); // tension of the top bars is not limited
    if (epsY < t.bars.top) t.bars.top = epsY;
    t.eps_concrete = runtime::finite(x * phi);
    keepIfChanged(toppingStrain, runtime::finite((HT - x) * phi));
    return t;
}

// Tensile force of the HPC topping over its whole thickness, N.
double toppingTension_N(const SectionRecord& p) { return runtime::mul32(p.hR, p.Bs) * p.fftd; }

// Once the web is fully compressed it is taken at fcd, without the 0.8 factor.
double toppedSupportForce_N(const SectionRecord& p, std::int32_t HT, double x, const BarStrains& e)
{
    const double Es = p.Esteel;
    if (x <= p.ha)
        return runtime::finite(0.8 * p.fcd * x * p.b + p.Afinf * e.bottom * Es + p.Afsup * e.top * Es -
                               toppingTension_N(p));
    if (x <= p.H)
        return runtime::finite(0.8 * p.fcd * p.Bs * (x - p.ha) + p.fcd * p.b * p.ha + p.Afinf * e.bottom * Es +
                               p.Afsup * e.top * Es - toppingTension_N(p));
    return runtime::finite(p.fcd * p.Bs * p.hs + p.fcd * p.b * p.ha + 0.8 * p.ffcd * p.Bs * (x - p.H) +
                           p.Afinf * e.bottom * Es + p.Afsup * e.top * Es - (HT - x) * p.Bs * p.fftd);
}

// Neutral axis inside the topping: the moment about H/2 of the forces of the
// balance, each force (compression positive) times its distance below H/2: the
// web and the slab fully compressed at fcd, the compressed part of the topping
// at 0.8*ffcd with its centroid halfway up that part, the bars at their levels
// and the cracked part of the topping pulling at fftd from its middle.
double toppedSupportMomentInTopping_Nmm(const SectionRecord& p, std::int32_t HT, double x, const BarStrains& e)
{
    const double Es = p.Esteel;
    const double halfH = half(p.H);
    const double web = p.fcd * p.b * p.ha * (halfH - p.ha / 2.0);
    const double slab = p.fcd * p.Bs * p.hs * (halfH - (p.ha + p.hs / 2.0));
    const double toppingCompressed = 0.8 * p.ffcd * p.Bs * (x - p.H) * (halfH - (p.H + x) / 2.0);
    const double bars = p.Afinf * e.bottom * Es * (halfH - p.C) - p.Afsup * e.top * Es * (halfH - p.C);
    const double toppingTension = (HT - x) * p.Bs * p.fftd * ((x + HT) / 2.0 - halfH);
    return runtime::finite(web + slab + toppingCompressed + bars + toppingTension);
}

// Hogging moment about mid-depth H/2 of the existing section, N*mm, made
// non-positive. Inside the slab the slab's arm is counted upwards from
// mid-depth and the topping term is subtracted, as the check prescribes.
double toppedSupportMoment_Nmm(const SectionRecord& p, std::int32_t HT, double x, const BarStrains& e)
{
    const double Es = p.Esteel;
    const double halfH = half(p.H);
    if (x <= p.ha)
        return -std::fabs(
            runtime::finite((halfH - 0.4 * x) * (0.8 * p.fcd * x * p.b) + p.Afinf * e.bottom * Es * (halfH - p.C) -
                            p.Afsup * e.top * Es * (halfH - p.C) + toppingTension_N(p) * (halfH + p.hR / 2.0)));
    if (x <= p.H)
        return -std::fabs(
            runtime::finite(((x - p.ha) * 0.4 + p.ha - halfH) * (0.8 * p.fcd * p.Bs * (x - p.ha)) +
                            (halfH - p.ha / 2.0) * (p.fcd * p.b * p.ha) + p.Afinf * e.bottom * Es * (halfH - p.C) -
                            p.Afsup * e.top * Es * (halfH - p.C) - (halfH + p.hR / 2.0) * toppingTension_N(p)));
    return -std::fabs(toppedSupportMomentInTopping_Nmm(p, HT, x, e));
}

// ---- Passing quickly over support trials that cannot balance ----------------
// Most trials of the support search lie where the topping's strain governs the
// curvature and the force is still far below the band. There a trial's only
// lasting effect is the topping strain it carries on, so a block of trials is
// first run for that strain alone (a division and a product each) and then
// accepted as rejected when it provably is: every trial of the block takes the
// topping's curvature with room to spare, all lie in one zone of the force, and
// the force at the block's last depth is below the band by far more than any
// rounding. In that regime and zone every term of the force grows with depth,
// so no earlier trial of the block can reach the band. Otherwise the block is
// halved and tried again from the same depth, down to a few trials, which are
// then run one by one as before: the depths, strains and results are bit for
// bit those of the plain search.

// The longest block of trials passed at once, and the fewest (run one by one
// when even they cannot be passed).
constexpr int kSupportBlockTrials = 256;
constexpr int kFewestSupportBlockTrials = 8;
constexpr double kSupportCheckMargin = 1e-9; // relative; rounding and the strain's drift are ~1e-13

// The conditions under which every force term grows with depth and no trial of
// a block can overflow: no negative strength, width or bar area, a tensile
// strain of the topping that is a plain number, and magnitudes far from overflow.
bool supportBlocksAllowed(const SectionRecord& p, const ToppedSearch& s, double toppingStrain)
{
    const auto plain = [](double v) { return v >= 0 && v <= 1e50; };
    return s.HT > 0 && s.step_mm > 0 && p.C >= 0 && p.hR >= 0 && p.H > p.C && p.ha >= 0 && p.b >= 0 && p.Bs >= 0 &&
           p.Afinf >= 0 && p.Afsup >= 0 && plain(p.fcd) && plain(p.ffcd) && plain(p.fftd) && plain(p.Esteel) &&
           plain(s.epsY) && plain(toppingStrain);
}

// An upper bound of the magnitudes of the force's terms at depth x, N.
double supportForceScale_N(const SectionRecord& p, std::int32_t HT, double x, const BarStrains& e)
{
    return p.fcd * (static_cast<double>(p.b) + p.Bs) * x + p.ffcd * p.Bs * x +
           p.Esteel * (p.Afinf * std::fabs(e.bottom) + p.Afsup * std::fabs(e.top)) +
           static_cast<double>(p.Bs) * HT * p.fftd;
}

// The topping strain carried through trials at `depths` where the topping's
// strain governs: each trial gives back (eps / (HT - x)) * (HT - x). The value
// mostly comes back unchanged, so a short run of trials is first worked out
// for the strain held now, all at once (independent divisions the compiler
// can pair), and taken up to the first trial that changes it; from there the
// run starts again with the changed strain. A run whose remaining depths show
// by their significands alone that the strain comes back unchanged (see
// RoundTripSkip) is taken without a division. The result is that of the trials
// taken one after another.
//
// Why the significands tell: with eps and r = HT - x plain positive numbers and
// the significand of eps below that of r, eps / r lies in the binade below
// eps's ratio, so its rounding error times r is under a quarter of r's
// significand in units of eps's last place, less than half a unit: the product
// rounds back to eps, unless eps is a power of two (whose lower neighbour lies
// only half a unit away). Inside one binade the significand of r falls as x
// grows, so a run passes when its last depth does and its first lies in the
// same binade.
class RoundTripSkip {
public:
    explicit RoundTripSkip(double strain)
        : strainBits_(std::bit_cast<std::uint64_t>(strain) & kSignificand),
          usable_(strain >= 1e-150 && strain <= 1e150 && strainBits_ != 0)
    {
    }

    bool runUnchanged(double firstRemaining, double lastRemaining) const
    {
        if (!usable_ || !(lastRemaining >= 1e-100 && firstRemaining <= 1e100)) return false;
        const std::uint64_t first = std::bit_cast<std::uint64_t>(firstRemaining);
        const std::uint64_t last = std::bit_cast<std::uint64_t>(lastRemaining);
        return (first & ~kSignificand) == (last & ~kSignificand) && (last & kSignificand) > strainBits_;
    }

private:
    static constexpr std::uint64_t kSignificand = (std::uint64_t{1} << 52) - 1;
    std::uint64_t strainBits_;
    bool usable_;
};

double carryToppingStrain(std::int32_t HT, std::span<const double> depths, double strain)
{
    constexpr std::size_t kRun = 16;
    std::array<double, kRun> back{};
    std::size_t next = 0;
    while (next < depths.size()) {
        const std::size_t count = std::min(kRun, depths.size() - next);
        if (RoundTripSkip(strain).runUnchanged(HT - depths[next], HT - depths[next + count - 1])) {
            next += count;
            continue;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const double remaining = HT - depths[next + i];
            back[i] = remaining * (strain / remaining);
        }
        std::size_t same = 0;
        while (same < count && std::bit_cast<std::uint64_t>(back[same]) == std::bit_cast<std::uint64_t>(strain)) ++same;
        if (same < count) {
            strain = back[same];
            ++same;
        }
        next += same;
    }
    return strain;
}

int supportZone(const SectionRecord& p, double x) { return x <= p.ha ? 0 : (x <= p.H ? 1 : 2); }

class SupportSearch {
public:
    SupportSearch(SectionRecord& p, const ToppedSearch& s, AnalysisProgress& progress, bool passBlocks)
        : p_(p), s_(s), progress_(progress), toppingStrain_(p.eps_HPC),
          blocksAllowed_(passBlocks && supportBlocksAllowed(p, s, toppingStrain_))
    {
    }

    // The accepted depth, or the first beyond the top of the topping. The record
    // keeps the topping strain of the last completed trial, also when a
    // run-time error ends the search.
    double run()
    {
        try {
            const double x = search();
            p_.eps_HPC = toppingStrain_;
            return x;
        } catch (const runtime::RuntimeError&) {
            p_.eps_HPC = toppingStrain_;
            throw;
        }
    }

    const SupportTrial& lastTrial() const { return last_; }

private:
    double search()
    {
        double x = 0.1;
        int plainTrials = 0;
        int blockTrials = kSupportBlockTrials;
        while (x <= s_.HT) {
            if (plainTrials == 0 && blocksAllowed_) {
                if (passBlock(x, blockTrials)) { // the next block follows at once
                    blockTrials = std::min(2 * blockTrials, kSupportBlockTrials);
                    continue;
                }
                if (blockTrials > kFewestSupportBlockTrials) {
                    blockTrials /= 2;
                    continue;
                }
                plainTrials = blockTrials;
            }
            if (trial(x)) return x;
            if (plainTrials > 0) --plainTrials;
            x += s_.step_mm;
        }
        return x;
    }

    bool trial(double x)
    {
        last_ = toppedSupportStrains(s_.HT, x, s_.epsY, p_, toppingStrain_);
        progress_.eps_concrete = last_.eps_concrete;
        return balanced(toppedSupportForce_N(p_, s_.HT, x, last_.bars), s_.tol_N);
    }

    // Runs a block of `trials` trials from x for the topping strain alone; when
    // the block is proven rejected, moves x and the strain past it and returns true.
    bool passBlock(double& x, int trials)
    {
        double next = x;
        double lastDepth = x;
        double increment = 0;
        const auto count = static_cast<std::size_t>(trials);
        if (stretches_.advance(next, count, lastDepth, increment) < count || !(next <= s_.HT)) return false;
        if (supportZone(p_, x) != supportZone(p_, lastDepth) || !(lastDepth < s_.HT)) return false;
        if (concreteGovernsFrom(x, lastDepth)) return passConcreteBlock(x, next, lastDepth);
        // The topping must govern at the last depth; its strain drifts by far
        // less than this margin over a block, so a block that fails here would
        // fail the test below on the carried strain too.
        if (!(kConcreteUltimateStrain / lastDepth >
              toppingStrain_ / (s_.HT - lastDepth) * (1 + 2 * kSupportCheckMargin)))
            return false;
        // The whole block's strain settled from its end depths alone: no depth
        // is formed and no division made.
        const bool strainHeld = RoundTripSkip(toppingStrain_).runUnchanged(s_.HT - x, s_.HT - lastDepth);
        const double strainBeforeLast = strainHeld ? toppingStrain_ : carriedBeforeLast(x, increment, count);
        if (!(kConcreteUltimateStrain / lastDepth > strainBeforeLast / (s_.HT - lastDepth) * (1 + kSupportCheckMargin)))
            return false;
        return passIfForceMissesBand(x, toppingStrain_, lastDepth, strainBeforeLast, next);
    }

    // Whether the bottom fibre's 0.0035 governs the curvature at every trial
    // from `first` to `last`. The first trial decides it as the trial itself
    // does, with the strain carried now. Each later trial carries the strain
    // (HT - x) * 0.0035 / x of the one before, which gives the topping a
    // curvature larger than the concrete's by the ratio of successive depths,
    // at least one step in the section's depth: with the step above a
    // billionth of it, far beyond the rounding of a few operations.
    bool concreteGovernsFrom(double first, double last) const
    {
        if (!(first > 0) || !(s_.step_mm >= s_.HT * 1e-9)) return false;
        return kConcreteUltimateStrain / first < toppingStrain_ / (s_.HT - first) &&
               kConcreteUltimateStrain / last < toppingStrain_ / (s_.HT - last);
    }

    // Where the concrete governs, every trial's strains follow from its own
    // depth, the force grows with depth in each zone, and the strain carried
    // out of the block is that of its last trial.
    bool passConcreteBlock(double& x, double next, double last)
    {
        return passIfForceMissesBand(x, toppingStrain_, last, toppingStrain_, next);
    }

    // Passes over the block from `first` to `last` (moving x to `next`) when
    // the force at its ends, with the strains each end's trial carries in,
    // misses the band on the same side by more than any rounding.
    bool passIfForceMissesBand(double& x, double strainAtFirst, double last, double strainAtLast, double next)
    {
        const double first = x;
        try {
            double a = strainAtFirst, b = strainAtLast;
            const SupportTrial atFirst = toppedSupportStrains(s_.HT, first, s_.epsY, p_, a);
            const SupportTrial atLast = toppedSupportStrains(s_.HT, last, s_.epsY, p_, b);
            const double margin_N = kSupportCheckMargin * std::max(supportForceScale_N(p_, s_.HT, first, atFirst.bars),
                                                                   supportForceScale_N(p_, s_.HT, last, atLast.bars));
            if (!(toppedSupportForce_N(p_, s_.HT, last, atLast.bars) < -s_.tol_N - margin_N ||
                  toppedSupportForce_N(p_, s_.HT, first, atFirst.bars) >= s_.tol_N + margin_N))
                return false;
            x = next;
            toppingStrain_ = b; // as the block's last trial leaves it
            progress_.eps_concrete = atLast.eps_concrete;
            return true;
        } catch (const runtime::RuntimeError&) {
            return false; // the plain trials raise the error where they meet it
        }
    }

    // The topping strain carried through every trial of the block from x but
    // its last; the depths are x + i * increment when the block is one run of
    // the counter (exact), and are formed by the counter otherwise.
    double carriedBeforeLast(double x, double increment, std::size_t count) const
    {
        std::array<double, kSupportBlockTrials> storage;
        const std::span<double> depths(storage.data(), count);
        if (increment != 0) {
            for (int i = 0; i < static_cast<int>(count); ++i) depths[static_cast<std::size_t>(i)] = x + i * increment;
        } else {
            double next = x;
            runtime::fillCounterValues(next, s_.step_mm, s_.HT, depths);
        }
        return carryToppingStrain(s_.HT, depths.first(count - 1), toppingStrain_);
    }

    SectionRecord& p_;
    const ToppedSearch& s_;
    AnalysisProgress& progress_;
    double toppingStrain_;
    const bool blocksAllowed_;
    runtime::CounterStretches stretches_{s_.step_mm, static_cast<double>(s_.HT)};
    SupportTrial last_;
};

void toppedSupportBending(SectionRecord& p, const ToppedSearch& s, AnalysisProgress& progress, bool passBlocks)
{
    SupportSearch search(p, s, progress, passBlocks);
    const double x = search.run();
    const SupportTrial& t = search.lastTrial();
    p.neutralAxis_post = x;
    p.eps_sup_post = t.bars.top;
    p.eps_inf_post = t.bars.bottom;
    p.MRd_post = toppedSupportMoment_Nmm(p, s.HT, x, t.bars);
}

} // namespace

namespace {

AnalysisProgress existingAnalysis(SectionRecord& p, bool midSpan, bool passBlocks)
{
    AnalysisProgress progress;
    try {
        existingBending(p, midSpan, passBlocks);
        progress.bendingDone = true;
        existingShear(p);
        progress.shearDone = true;
        p.calculated = 1;
    } catch (const runtime::RuntimeError& e) {
        progress.interruptedBy = e;
    }
    return progress;
}

} // namespace

AnalysisProgress analyseExistingFloor(SectionRecord& p, bool midSpan) { return existingAnalysis(p, midSpan, true); }

AnalysisProgress detail::analyseExistingFloorTrialByTrial(SectionRecord& p, bool midSpan)
{
    return existingAnalysis(p, midSpan, false);
}

namespace {

AnalysisProgress toppedAnalysis(SectionRecord& p, bool midSpan, bool passBlocks)
{
    AnalysisProgress progress;
    try {
        const ToppedSearch s = toppedCommonValues(p);
        if (!midSpan) {
            toppedSupportBending(p, s, progress, passBlocks);
            progress.bendingDone = true;
        } else if (barsCanBalanceTopping(p)) {
            toppedMidSpanBending(p, s, passBlocks);
            progress.bendingDone = true;
        } else {
            progress.bendingSkipped = true;
        }
        toppedShear(p, s.HT);
        progress.shearDone = true;
    } catch (const runtime::RuntimeError& e) {
        progress.interruptedBy = e;
    }
    return progress;
}

} // namespace

AnalysisProgress analyseToppedFloor(SectionRecord& p, bool midSpan) { return toppedAnalysis(p, midSpan, true); }

AnalysisProgress detail::analyseToppedFloorTrialByTrial(SectionRecord& p, bool midSpan)
{
    return toppedAnalysis(p, midSpan, false);
}

} // namespace hpc::floor
