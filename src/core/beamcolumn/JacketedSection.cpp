// The analysis of the jacketed beam or column section, in this order: cover
// removal and overall sizes, HPC design strengths, squash load and its gate,
// equilibrium tolerance, simplified neutral-axis search, shear after
// strengthening, interaction domain (column), final neutral-axis search and the
// common ending. A run-time error anywhere ends the analysis silently at the
// common ending; values computed before it stay in the record.
//
// Depths are measured downwards from the top face of the jacketed section.

#include "beamcolumn/JacketedSection.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "beamcolumn/AnalysisCommon.h"
#include "beamcolumn/AnalysisJacketed.h"
#include "beamcolumn/JacketPresets.h"
#include "interaction/SafetyFactor.h"
#include "runtime/Counter.h"

namespace hpc::beamcolumn {

namespace {

using detail::DeferredValue;

constexpr double kHpcPartialFactor = kJacketHpcPresets.partialFactor; // ffcd and fftd
constexpr double kHpcLongTermFactor = kJacketHpcPresets.compressionFactor; // on fck_hpc
constexpr double kConcretePartialFactorShear = 1.5;
constexpr double kExistingConcreteFckOffset_MPa = 8;
constexpr double kMinTolerance_N = 100;
constexpr double kSimplifiedSearchSteps = 100000; // step Htot / 100000
constexpr double kFirstSimplifiedDepth_mm = 0.1;

// ---- Set-up ------------------------------------------------------------------

// Cover removal: the bars then sit on the faces of the reduced core. A column
// loses the cover on all four faces, a beam (whose top is the slab) on the
// sides and the bottom only.
void removeCover(SectionRecord& p, MemberType member)
{
    const std::int32_t coversInDepth = member == MemberType::Column ? 2 : member == MemberType::Beam ? 1 : 0;
    const std::int32_t cover = p.C;
    p.b = runtime::sub32(p.b, runtime::mul32(2, cover));
    p.H = runtime::sub32(p.H, runtime::mul32(coversInDepth, cover));
    p.C = 0;
}

// HPC area (mm^2): a column has side jackets over the core depth and full-width
// top and bottom layers; a beam has side jackets below the slab and a
// full-width bottom layer. 0 when no member type is chosen.
std::int32_t hpcArea(const SectionRecord& p, MemberType member, std::int32_t Btot)
{
    const std::int32_t sides = runtime::add32(p.b1, p.b2);
    if (member == MemberType::Column)
        return runtime::add32(runtime::mul32(p.H, sides), runtime::mul32(Btot, runtime::add32(p.h1, p.h2)));
    if (member == MemberType::Beam)
        return runtime::add32(runtime::mul32(runtime::sub32(p.H, p.q), sides), runtime::mul32(p.h1, Btot));
    return 0;
}

// Core concrete over 0.8 of its area at fcd, all bars at fyd, the whole HPC
// area at eta * ffcd (N).
double jacketedSquashLoad(const SectionRecord& p, std::int32_t Arinf)
{
    return 0.8 * p.b * p.H * p.fcd + runtime::add32(p.Afinf, p.Afsup) * p.fyd + Arinf * p.ffcd * p.eta;
}

// One thousandth of the existing section's squash load, never below 100 N.
double equilibriumTolerance(const SectionRecord& p)
{
    const double tolerance = p.NRd / 1000;
    return tolerance < kMinTolerance_N ? kMinTolerance_N : tolerance;
}

// ---- Simplified neutral-axis search --------------------------------------------

// The top face at the crushing strain; eps_sup compression positive, eps_inf
// tension positive. A column's bars lie below the top jacket, a beam's (no top
// jacket) below its top face.
struct SimplifiedStrains {
    double sup = 0;
    double inf = 0;
};

class SimplifiedSearch {
public:
    SimplifiedSearch(const SectionRecord& p, MemberType member, const JacketedGeometry& g)
        : s_(p, g), member_(member), yieldStrain_(DeferredValue::of([&] { return detail::yieldStrain(p); })),
          sides_(DeferredValue::of([&] { return runtime::add32(p.b1, p.b2); })),
          columnBottomBarDepth_(DeferredValue::of([&] { return runtime::sub32(runtime::add32(p.H, p.h2), p.C); })),
          beamBottomBarDepth_(DeferredValue::of([&] { return runtime::sub32(p.H, p.C); })),
          lowestCoreDepth_(DeferredValue::of([&] { return runtime::sub32(g.Htot, p.h1); })),
          belowSlab_(DeferredValue::of([&] { return runtime::sub32(g.Htot, p.q); })),
          coreBottom_(DeferredValue::of([&] { return runtime::add32(p.H, p.h2); })),
          beamJacketDepth_(DeferredValue::of([&] { return runtime::sub32(runtime::add32(p.h1, p.H), p.q); })),
          beamBottom_(DeferredValue::of([&] { return runtime::add32(p.h1, p.H); }))
    {
    }

    // Sweeps x from 0.1 mm to Htot in steps of Htot / 100000 (x advanced by
    // repeated addition) and stops at the first accepted residual. Without one,
    // x ends one step past Htot with the strains of the last trial.
    double search(double tolerance)
    {
        return residualsMonotonic() ? searchByBlocks(tolerance) : searchLiterally(tolerance);
    }

    // The sweep as written: every trial depth evaluated in turn.
    double searchLiterally(double tolerance)
    {
        const double step = s_.Htot / kSimplifiedSearchSteps;
        double x = kFirstSimplifiedDepth_mm;
        while (x <= s_.Htot) {
            if (acceptedAt(x, tolerance)) break;
            x = x + step;
        }
        return x;
    }

    // The same sweep, same trial depths, same acceptance, with blocks of trial
    // depths passed over when no depth of the block can be accepted: with
    // physical inputs every residual grows with x (more concrete and HPC in
    // compression, top bars less stretched, bottom bars more), so its values in
    // a block lie between those at the block's ends. A block is passed over
    // only when both end values miss the tolerance window on the same side by
    // more than any rounding difference.
    double searchByBlocks(double tolerance)
    {
        const runtime::SweepEnd sweep = runtime::sweepByBlocks<kBlockSize>(
            kFirstSimplifiedDepth_mm, s_.Htot / kSimplifiedSearchSteps, s_.Htot,
            [&](double x) { return acceptedAt(x, tolerance); },
            [&](double first, double last) { return !blockMayAccept(first, last, tolerance); });
        if (sweep.accepted) return sweep.x; // with the strains of its trial
        if (sweep.lastTried)
            computeStrains(*sweep.lastTried); // the strains of the last trial
        else
            eps_ = {};
        return sweep.x;
    }

    // Moment (N*mm) at the depth the search ended on, with its strains.
    std::optional<double> moment(double x) const
    {
        if (member_ == MemberType::Column) return columnMoment(x);
        if (member_ == MemberType::Beam) return beamMoment(x);
        return std::nullopt;
    }

    const SimplifiedStrains& strains() const { return eps_; }

private:
    static constexpr std::size_t kBlockSize = 256;

    static bool accepted(double residual, double tolerance) { return -tolerance <= residual && residual < tolerance; }

    // One trial depth: its strains, then the residuals that apply where the
    // axis lies.
    bool acceptedAt(double x, double tolerance)
    {
        computeStrains(x);
        if (x <= s_.h2) return member_ == MemberType::Column && accepted(topJacketResidual(x), tolerance);
        if (x > lowestCoreDepth_()) return false; // axis in the bottom jacket: not evaluated by this search
        return accepted(coreResidual(x), tolerance) || accepted(wholeCoreResidual(x), tolerance);
    }

    // Every residual is a non-decreasing function of x when the material and
    // size factors are not negative, the bars lie below the top face and above
    // the bottom face, and no size overflows.
    bool residualsMonotonic() const
    {
        const detail::SectionValues& s = s_;
        if (member_ == MemberType::None) return false;
        for (const DeferredValue* v :
             {&yieldStrain_, &sides_, &columnBottomBarDepth_, &beamBottomBarDepth_, &lowestCoreDepth_, &belowSlab_})
            if (!v->valid()) return false;
        const bool column = member_ == MemberType::Column;
        const double topBars = column ? s.h2 + s.C : s.C;
        const double bottomBars = column ? columnBottomBarDepth_() : beamBottomBarDepth_();
        const double sides = sides_();
        const double factors[] = {
            yieldStrain_(), s.b * s.fcd,  sides * s.eta * s.ffcd, s.ffcd * s.Btot * s.eta, s.fftd * s.Btot,
            sides * s.fftd, s.b * s.fftd, s.Afsup * s.Es,         s.Afinf * s.Es,          topBars,
            bottomBars,     s_.Htot};
        for (double f : factors)
            if (!(f >= 0) || !std::isfinite(f)) return false;
        return std::isfinite(s.Nsd) && std::isfinite(s.H) && std::isfinite(s.q);
    }

    // Whether a depth in [xa, xb] (trial depths xa <= x <= xb) might be
    // accepted: false only when the block lies in one zone of the section and
    // every residual that applies there misses the window at both ends.
    bool blockMayAccept(double xa, double xb, double tolerance)
    {
        const double h2 = s_.h2;
        const double lowest = lowestCoreDepth_();
        if (xb <= h2)
            return member_ == MemberType::Column && mayAccept(xa, xb, tolerance, &SimplifiedSearch::topJacketResidual);
        if (xa > h2 && xa > lowest) return false;
        if (!(xa > h2 && xb <= lowest)) return true; // the block straddles a zone boundary
        if (member_ == MemberType::Beam && !(xb <= s_.q || xa > s_.q))
            return true; // the beam's core residual changes form at the slab depth
        return mayAccept(xa, xb, tolerance, &SimplifiedSearch::coreResidual) ||
               mayAccept(xa, xb, tolerance, &SimplifiedSearch::wholeCoreResidual);
    }

    bool mayAccept(double xa, double xb, double tolerance, double (SimplifiedSearch::*residual)(double) const)
    {
        computeStrains(xa);
        const double ra = (this->*residual)(xa);
        computeStrains(xb);
        const double rb = (this->*residual)(xb);
        const double margin = roundingMargin(xa);
        const bool allBelow = rb + margin < -tolerance;
        const bool allAbove = ra - margin >= tolerance;
        return !(allBelow || allAbove);
    }

    // Bound of the difference between two evaluations of a residual in the
    // block (rounding of some thirty operations on terms no larger than this
    // scale), with a factor of about a million to spare.
    double roundingMargin(double xa) const
    {
        const detail::SectionValues& s = s_;
        const double sizes = std::fabs(s.Htot) + std::fabs(s.h1) + std::fabs(s.h2) + std::fabs(s.H) + std::fabs(s.C) +
                             std::fabs(s.q) + 1;
        const double forcePerLength = 0.8 * std::fabs(s.b * s.fcd) + std::fabs(sides_() * s.eta * s.ffcd) +
                                      std::fabs(s.ffcd * s.Btot * s.eta) + std::fabs(s.fftd * s.Btot) +
                                      std::fabs(sides_() * s.fftd) + std::fabs(s.b * s.fftd) +
                                      std::fabs(s.ffcd * s.eta * s.b);
        const double bars = (std::fabs(s.Afsup) + std::fabs(s.Afinf)) * std::fabs(s.Es) *
                            (yieldStrain_() + kConcreteUltimateStrain * 2 * sizes / xa);
        return 1e-9 * (forcePerLength * sizes + bars + std::fabs(s.Nsd));
    }

    void computeStrains(double x)
    {
        const detail::SectionValues& s = s_;
        if (member_ == MemberType::Column) {
            eps_.sup = clampToYield(kConcreteUltimateStrain * (x - s.h2 - s.C) / x, yieldStrain_());
            eps_.inf = clampToYield(kConcreteUltimateStrain * (columnBottomBarDepth_() - x) / x, yieldStrain_());
        } else if (member_ == MemberType::Beam) {
            eps_.sup = clampToYield(kConcreteUltimateStrain * (x - s.C) / x, yieldStrain_());
            eps_.inf = clampToYield(kConcreteUltimateStrain * (beamBottomBarDepth_() - x) / x, yieldStrain_());
        }
    }

    double fSup() const { return s_.Afsup * eps_.sup * s_.Es; }
    double fInf() const { return s_.Afinf * eps_.inf * s_.Es; }

    // Column, axis in the top jacket: HPC block over the full width, the rest of
    // the HPC in tension. The top bars lie below the axis, so their force
    // (compression positive, here negative) is added as it stands.
    double topJacketResidual(double x) const
    {
        const detail::SectionValues& s = s_;
        return s.ffcd * x * s.Btot * s.eta - (s.h2 - x) * s.fftd * s.Btot - s.H * s.fftd * sides_() -
               s.h1 * s.fftd * s.Btot + fSup() - fInf() - s.Nsd;
    }

    // Axis in the core, the core concrete over 0.8 of its compressed depth.
    double coreResidual(double x) const
    {
        const detail::SectionValues& s = s_;
        if (member_ == MemberType::Column)
            return 0.8 * s.b * s.fcd * (x - s.h2) + sides_() * s.eta * s.ffcd * x + s.ffcd * s.eta * s.b * s.h2 +
                   fSup() - sides_() * s.fftd * (s.Htot - x) - s.b * s.fftd * s.h1 - fInf() - s.Nsd;
        if (member_ != MemberType::Beam) return kNotEvaluated;
        // Beam: the side jackets start below the slab of depth q.
        if (x > s.q)
            return sides_() * s.eta * s.ffcd * (x - s.q) + 0.8 * s.b * s.fcd * x + fSup() -
                   sides_() * s.fftd * (s.Htot - x) - s.b * s.fftd * s.h1 - fInf() - s.Nsd;
        return 0.8 * s.b * s.fcd * x + fSup() - sides_() * s.fftd * belowSlab_() - s.b * s.fftd * s.h1 - fInf() - s.Nsd;
    }

    // The whole core depth at 0.8 fcd, the HPC below the axis over the full
    // width in tension.
    double wholeCoreResidual(double x) const
    {
        const detail::SectionValues& s = s_;
        if (member_ == MemberType::Column)
            return sides_() * s.eta * s.ffcd * x + 0.8 * s.b * s.fcd * s.H + s.ffcd * s.eta * s.b * s.h2 + fSup() -
                   sides_() * s.fftd * (s.Htot - x) - s.b * s.fftd * (s.Htot - x) - fInf() - s.Nsd;
        if (member_ != MemberType::Beam) return kNotEvaluated;
        return sides_() * s.eta * s.ffcd * (x - s.q) + 0.8 * s.b * s.fcd * s.H + fSup() -
               sides_() * s.fftd * (s.Htot - x) - s.b * s.fftd * (s.Htot - x) - fInf() - s.Nsd;
    }

    double columnMoment(double x) const
    {
        const detail::SectionValues& s = s_;
        const double e = s.H / 2 - s.C;
        const double lx2 = s.lambda * x / 2;
        if (x <= s.h2)
            // Two side-jacket tension terms of equal size and opposite sign cancel.
            return (s.H / 2 + s.h2 - lx2) * s.eta * s.ffcd * s.Btot * x -
                   (s.H / 2 + (s.h2 - x) / 2) * s.fftd * s.Btot * (s.h2 - x) +
                   (s.H / 2 + s.h1 / 2) * s.fftd * s.Btot * s.h1 + fSup() * e + fInf() * e;
        if (x <= coreBottom_())
            return 0.8 * s.b * s.fcd * (x - s.h2) * (s.H / 2 - 0.4 * (x - s.h2)) +
                   (s.H / 2 + s.h2 / 2) * s.ffcd * s.b * s.h2 + (s.H / 2 + s.h2 - lx2) * s.eta * s.ffcd * sides_() * x +
                   (s.H / 2 - (s.Htot - x) / 2) * s.fftd * sides_() * (s.Htot - x) +
                   (s.H / 2 + s.h1 / 2) * s.fftd * s.b * s.h1 + fSup() * e + fInf() * e;
        return (s.H / 2 - lx2) * s.eta * s.ffcd * sides_() * x + (s.H / 2 + s.h2 / 2) * s.ffcd * s.b * s.h2 -
               (s.H / 2 - lx2 + s.lambda * s.h1 / 2 + s.lambda * s.H / 2) * s.eta * s.ffcd * s.b * (x - s.h1 - s.H) +
               (s.H / 2 + (s.Htot - x) / 2) * s.fftd * s.Btot * (s.Htot - x) + fSup() * e - fInf() * e;
    }

    double beamMoment(double x) const
    {
        const detail::SectionValues& s = s_;
        const double e = s.H / 2 - s.C;
        const double lx2 = s.lambda * x / 2;
        if (x <= s.q)
            return (s.H / 2 - 0.4 * x) * 0.8 * s.b * s.fcd * x + fSup() * e +
                   (s.q / 2 - s.h1 / 2) * s.fftd * sides_() * beamJacketDepth_() +
                   (s.H / 2 + s.h1 / 2) * s.fftd * s.b * s.h1 + fInf() * e;
        if (x <= s.H)
            return (s.H / 2 - lx2 + s.lambda * s.q / 2) * s.eta * s.ffcd * sides_() * (x - s.q) +
                   (s.H / 2 - 0.4 * x) * 0.8 * s.b * s.fcd * x + fSup() * e +
                   (s.H / 2 - (beamBottom_() - x) / 2) * s.fftd * sides_() * (beamBottom_() - x) + fInf() * e;
        return s.fftd * s.Btot * runtime::power(beamBottom_() - x, 2) / 2 + fSup() * e -
               (s.H / 2 - lx2 + s.lambda * s.q / 2) * s.eta * s.ffcd * sides_() * (x - s.q) -
               (s.H / 2 + lx2 - s.lambda * s.H / 2) * s.eta * s.ffcd * s.b * (x - s.H) + fInf() * e;
    }

    // A residual that can never be accepted (no member type chosen).
    static constexpr double kNotEvaluated = 1e300;

    detail::SectionValues s_;
    MemberType member_;
    DeferredValue yieldStrain_;
    DeferredValue sides_; // b1 + b2
    DeferredValue columnBottomBarDepth_; // H + h2 - C
    DeferredValue beamBottomBarDepth_; // H - C
    DeferredValue lowestCoreDepth_; // Htot - h1
    DeferredValue belowSlab_; // Htot - q
    DeferredValue coreBottom_; // H + h2
    DeferredValue beamJacketDepth_; // h1 + H - q
    DeferredValue beamBottom_; // h1 + H
    SimplifiedStrains eps_;
};

} // namespace

detail::SimplifiedSearchResult detail::simplifiedNeutralAxis(const SectionRecord& p, MemberType member,
                                                             const JacketedGeometry& g, double tolerance)
{
    SimplifiedSearch search(p, member, g);
    const double x = search.search(tolerance);
    return {x, search.moment(x), search.strains().sup, search.strains().inf};
}

detail::SimplifiedSearchResult detail::simplifiedNeutralAxisLiterally(const SectionRecord& p, MemberType member,
                                                                      const JacketedGeometry& g, double tolerance)
{
    SimplifiedSearch search(p, member, g);
    const double x = search.searchLiterally(tolerance);
    return {x, search.moment(x), search.strains().sup, search.strains().inf};
}

namespace {

// First neutral axis, bar strains after strengthening and a first resisting
// moment (kept when the final search accepts no depth).
void simplifiedSearch(SectionRecord& p, MemberType member, const JacketedGeometry& g, double tolerance)
{
    const detail::SimplifiedSearchResult found = detail::simplifiedNeutralAxis(p, member, g, tolerance);
    if (found.moment_Nmm) p.MRd_post = runtime::finite(*found.moment_Nmm / 1000000);
    p.eps_sup_post = runtime::finite(found.epsSup);
    p.eps_inf_post = runtime::finite(found.epsInf);
    p.neutralAxis_post = runtime::finite(found.x);
}

// ---- Shear after strengthening -------------------------------------------------

// Strut over the whole jacketed width, existing two-legged stirrups, and the
// side jackets as a member without shear reinforcement (no longitudinal bars in
// the jacket, so only the axial-stress term and the minimum remain).
void shearAfterStrengthening(SectionRecord& p, double gammaSteelShear, const JacketedGeometry& g,
                             JacketedSectionEvents& events)
{
    const double gammaC = kConcretePartialFactorShear;
    double sizeFactor = runtime::power(runtime::div(200, runtime::add32(p.h2, p.H)), 0.5) + 1; // k, at most 2
    if (sizeFactor > 2) sizeFactor = 2;
    const double asw1 = detail::stirrupLegArea(p);
    const double sigmaJacket = runtime::div(p.Nsd, g.Arinf);
    const double sigmaCp = runtime::div(p.Nsd, runtime::mul32(p.H, p.b));
    const double alphaC = detail::strutAxialCoefficient(p.Nsd, sigmaCp, p.fcd).alphaC;
    const detail::StirrupAngle angle = detail::verticalStirrups(p);
    const std::int32_t sides = runtime::add32(p.b1, p.b2);
    // Stirrup area per mm equivalent to the side jackets' tensile strength.
    const double aeq = runtime::div(p.fftuk / kHpcPartialFactor * sides, p.fyd);
    const std::int32_t effectiveDepth = runtime::sub32(p.H, p.C);
    const double vrsd =
        runtime::div(runtime::div(2 * asw1, p.stirrupSpacing) * 0.9 * effectiveDepth * p.fyd, gammaSteelShear) *
        (angle.cotAlpha + 1) * angle.sinAlpha;
    events.equivalentStirrupShear = runtime::finite(
        runtime::div((runtime::div(2 * asw1, p.stirrupSpacing) + aeq) * 0.9 * effectiveDepth * p.fyd, gammaSteelShear) *
        (angle.cotAlpha + 1) * angle.sinAlpha);
    // (1 + cot^2 theta) = 2 for the 45 degree strut.
    p.Vrdc_post =
        runtime::finite(0.9 * effectiveDepth * g.Btot * alphaC * 0.5 * (p.fcd / gammaC) * (angle.cotAlpha + 1) / 2);
    const std::int32_t jacketDepth = runtime::sub32(runtime::add32(p.h1, p.H), p.q); // h1 + H - q
    p.Vrdf = runtime::finite((0.18 / gammaC * sizeFactor * runtime::power(0, 1.0 / 3) + 0.15 * sigmaJacket) * sides *
                             jacketDepth);
    const double vMin =
        (0.035 * runtime::power(sizeFactor, 1.5) * runtime::power(p.fck_hpc, 0.5) + 0.15 * sigmaJacket) * sides *
        jacketDepth;
    if (p.Vrdf < vMin) p.Vrdf = runtime::finite(vMin);
    p.Vrd_post = runtime::finite(p.Vrdf + vrsd);
    if (p.Vrd_post > p.Vrdc_post) p.Vrd_post = p.Vrdc_post;
    events.shearComputed = true;
}

// ---- Interaction domain and final search ---------------------------------------

// Trial depths from -Htot/2 to 1.5 Htot in 101 points, the top face
// compressed; `x` follows the current trial so that an interruption leaves it
// where it stood.
DomainSweep jacketedSweep(const SectionRecord& p, const JacketedGeometry& g, double& x)
{
    const detail::JacketedModel model(p, g);
    DomainSweep sweep{};
    for (int k = 0; k < kDomainSweepPoints; ++k) {
        x = runtime::mul32(g.Htot, k - 25) / 50.0;
        const JacketedResponse r = model.response(x, true, true);
        sweep[static_cast<std::size_t>(k)] = {runtime::finite(r.N / 1000), runtime::finite(r.M / 1000000)};
    }
    return sweep;
}

DomainTable jacketedDomain(const SectionRecord& p, const JacketedGeometry& g, double& x)
{
    const std::int32_t bars = runtime::add32(p.Afsup, p.Afinf);
    const bool symmetric = p.Afsup == p.Afinf && p.h1 == p.h2;
    const detail::JacketedModel model(p, g);
    const auto endMoment = [&](bool tension) {
        return symmetric ? 0.0 : runtime::finite(model.uniformStrainMoment(tension) / 1000000);
    };
    const double tension_kN = runtime::finite(jacketedTensileCapacity(p, g) / 1000);
    const double compression_kN =
        runtime::finite((bars * p.fyd + runtime::mul32(p.H, p.b) * p.fcd + g.Arinf * p.ffcd) / 1000);
    const DomainSweep topCompressed = jacketedSweep(p, g, x);
    const DomainPoint tensionEnd{tension_kN, endMoment(true)};
    const DomainPoint compressionEnd{compression_kN, endMoment(false)};
    if (symmetric) return assembleDomain(tensionEnd, compressionEnd, topCompressed, topCompressed);
    // The bottom-compressed half: the section turned upside down swaps the bar
    // layers and the top and bottom jackets.
    SectionRecord upsideDown = p;
    std::swap(upsideDown.Afsup, upsideDown.Afinf);
    std::swap(upsideDown.h1, upsideDown.h2);
    return assembleDomain(tensionEnd, compressionEnd, topCompressed, jacketedSweep(upsideDown, g, x));
}

// The final search and the domain are different models of the section: the
// search balances the side jackets' compression at ffcd where the domain (and
// every moment sum) takes it at eta * ffcd, so that above the balanced point
// the search finds a shallower axis and a larger moment; at the bottom bars its
// core-concrete lever arm is taken from the jacketed section's mid-depth; and
// where N jumps between two of the domain's rows (at the top bars) the domain's
// chord passes inside the search's point. Where the point (Nsd, MRd_post) lies
// outside the domain by more than its sampling explains (safety factor below
// 0.99), the moment is the domain's at Nsd. True when it was limited.
bool limitMomentToDomain(SectionRecord& p, const DomainTable& domain)
{
    constexpr double kSamplingAllowance = 0.99;
    const double n_kN = p.Nsd / 1000;
    if (safetyFactor(domain, {n_kN, p.MRd_post}).lambda >= kSamplingAllowance) return false;
    const std::optional<DomainInterpolation> at = topCompressedMomentAt(domain, n_kN);
    if (!at || !(at->M_kNm < p.MRd_post)) return false;
    p.MRd_post = runtime::finite(at->M_kNm);
    return true;
}

// Steps after the gate; x is the trial depth that the common ending stores.
// An acting tension beyond the section's tensile capacity gets no moment, no
// neutral axis and no strains: neither search runs.
void analyseAfterGate(SectionRecord& p, MemberType member, double gammaSteelShear,
                      const std::function<void(const DomainTable&)>& writeDomain, JacketedSectionEvents& events,
                      double& x)
{
    const JacketedGeometry& g = events.geometry;
    const double tolerance = equilibriumTolerance(p);
    const bool tensionBeyondCapacity = p.Nsd < jacketedTensileCapacity(p, g);
    if (!tensionBeyondCapacity) simplifiedSearch(p, member, g, tolerance);
    shearAfterStrengthening(p, gammaSteelShear, g, events);
    if (member == MemberType::Column) {
        events.domain = jacketedDomain(p, g, x);
        if (writeDomain) writeDomain(*events.domain);
    }
    if (tensionBeyondCapacity) {
        events.flexure = FlexureOutcome::TensionBeyondCapacity;
        x = 0;
        return;
    }
    events.finalSearchAccepted = detail::finalEquilibriumSearch(p, g, tolerance, x);
    if (events.domain && limitMomentToDomain(p, *events.domain)) events.flexure = FlexureOutcome::MomentLimitedToDomain;
}

} // namespace

double jacketedTensileCapacity(const SectionRecord& p, const JacketedGeometry& g)
{
    return -(runtime::add32(p.Afsup, p.Afinf) * p.fyd + g.Arinf * p.fftd);
}

void analyseJacketedSection(SectionRecord& p, MemberType member, bool coverRemoval, double gammaSteelShear,
                            const std::function<void(const DomainTable&)>& writeDomain, JacketedSectionEvents& events)
{
    double x = 0; // trial depth of the domain and of the final search
    try {
        if (coverRemoval) removeCover(p, member);
        p.fck = runtime::finite(p.fcm - kExistingConcreteFckOffset_MPa);
        JacketedGeometry& g = events.geometry;
        g.Btot = runtime::add32(runtime::add32(p.b, p.b1), p.b2);
        g.Htot = runtime::add32(runtime::add32(p.H, p.h1), p.h2);
        p.ffcd = runtime::finite(p.fck_hpc * kHpcLongTermFactor / kHpcPartialFactor);
        p.fftd = runtime::finite(p.fftk / kHpcPartialFactor);
        g.Arinf = hpcArea(p, member, g.Btot);
        p.NRd_max = runtime::finite(jacketedSquashLoad(p, g.Arinf));
        if (!(p.NRd_max >= p.Nsd)) {
            events.axialLoadTooHigh = true;
            return;
        }
        analyseAfterGate(p, member, gammaSteelShear, writeDomain, events, x);
    } catch (const runtime::RuntimeError& error) {
        events.interruptedBy = error;
    }
    // Common ending.
    p.neutralAxis_post = x;
}

} // namespace hpc::beamcolumn
