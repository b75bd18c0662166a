// The analysis of the jacketed beam or column section, in this order: cover
// removal and overall sizes, HPC design strengths, squash load and its gate,
// equilibrium tolerance, simplified neutral-axis search, shear after
// strengthening, interaction domain (column), final neutral-axis search and the
// common ending. A run-time error anywhere ends the analysis silently at the
// common ending; values computed before it stay in the record.
//
// Depths are measured downwards from the top face of the jacketed section.

#include <cmath>
#include <optional>

#include "beamcolumn/AnalysisCommon.h"
#include "beamcolumn/AnalysisJacketed.h"

namespace hpc::beamcolumn {

namespace {

using detail::clampToYield;
using detail::finiteResult;

constexpr double kHpcPartialFactor = 1.5;         // ffcd and fftd
constexpr double kHpcLongTermFactor = 0.85;       // on fck_fibro
constexpr double kConcretePartialFactorShear = 1.5;
constexpr double kExistingConcreteFckOffset_MPa = 8;
constexpr double kMinTolerance_N = 100;
constexpr int kSimplifiedSearchSteps = 100000;    // step Htot / 100000
constexpr int kFinalSearchSteps = 10000;          // step Htot / 10000
constexpr double kFirstSimplifiedDepth_mm = 0.1;

// ---- Set-up ------------------------------------------------------------------

// Cover removal: the bars then sit on the faces of the reduced core. A column
// loses the cover on all four faces, a beam (whose top is the slab) on the
// sides and the bottom only.
void removeCover(CParametri& p, MemberType member)
{
    const std::int32_t faces = member == MemberType::Column ? 2 : member == MemberType::Beam ? 1 : 0;
    const std::int32_t cover = p.C;
    p.b = vb::sub32(p.b, vb::mul32(2, cover));
    p.H = vb::sub32(p.H, vb::mul32(faces, cover));
    p.C = 0;
}

// HPC area (mm^2): a column has side jackets over the core depth and full-width
// top and bottom layers; a beam has side jackets below the slab and a
// full-width bottom layer. 0 when no member type is chosen.
std::int32_t hpcArea(const CParametri& p, MemberType member, std::int32_t Btot)
{
    const std::int32_t sides = vb::add32(p.b1, p.b2);
    if (member == MemberType::Column)
        return vb::add32(vb::mul32(p.H, sides), vb::mul32(Btot, vb::add32(p.h1, p.h2)));
    if (member == MemberType::Beam)
        return vb::add32(vb::mul32(vb::sub32(p.H, p.q), sides), vb::mul32(p.h1, Btot));
    return 0;
}

// Core concrete over 0.8 of its area at fcd, all bars at fyd, the whole HPC
// area at eta * ffcd (N).
double jacketedSquashLoad(const CParametri& p, std::int32_t Arinf)
{
    return 0.8 * p.b * p.H * p.fcd + vb::add32(p.Afinf, p.Afsup) * p.fyd + Arinf * p.ffcd * p.eta;
}

// One thousandth of the existing section's squash load, never below 100 N.
double equilibriumTolerance(const CParametri& p)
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
    SimplifiedSearch(const CParametri& p, MemberType member, const JacketedGeometry& g)
        : p_(p), member_(member), g_(g), sides_(vb::add32(p.b1, p.b2)), yieldStrain_(detail::yieldStrain(p))
    {
    }

    // Sweeps x from 0.1 mm to Htot in steps of Htot / 100000 (x advanced by
    // repeated addition) and stops at the first accepted residual. Without one,
    // x ends one step past Htot with the strains of the last trial.
    double search(double tolerance)
    {
        const double step = g_.Htot / static_cast<double>(kSimplifiedSearchSteps);
        const std::int32_t lowestCoreDepth = vb::sub32(g_.Htot, p_.h1);
        double x = kFirstSimplifiedDepth_mm;
        while (x <= g_.Htot) {
            computeStrains(x);
            if (x <= p_.h2) {
                if (member_ == MemberType::Column && accepted(topJacketResidual(x), tolerance))
                    break;
            } else if (x > lowestCoreDepth) {
                // Axis in the bottom jacket: not evaluated by this search.
            } else if (accepted(coreResidual(x), tolerance) || accepted(wholeCoreResidual(x), tolerance)) {
                break;
            }
            x = x + step;
        }
        return x;
    }

    // Moment (N*mm) at the depth the search ended on, with its strains.
    std::optional<double> moment(double x) const
    {
        if (member_ == MemberType::Column)
            return columnMoment(x);
        if (member_ == MemberType::Beam)
            return beamMoment(x);
        return std::nullopt;
    }

    const SimplifiedStrains& strains() const { return eps_; }

private:
    static bool accepted(double residual, double tolerance) { return -tolerance <= residual && residual < tolerance; }

    void computeStrains(double x)
    {
        const CParametri& p = p_;
        if (member_ == MemberType::Column) {
            eps_.sup = clampToYield(kConcreteUltimateStrain * (x - p.h2 - p.C) / x, yieldStrain_);
            eps_.inf = clampToYield(
                kConcreteUltimateStrain * (vb::sub32(vb::add32(p.H, p.h2), p.C) - x) / x, yieldStrain_);
        } else if (member_ == MemberType::Beam) {
            eps_.sup = clampToYield(kConcreteUltimateStrain * (x - p.C) / x, yieldStrain_);
            eps_.inf = clampToYield(kConcreteUltimateStrain * (vb::sub32(p.H, p.C) - x) / x, yieldStrain_);
        }
    }

    double fSup() const { return p_.Afsup * eps_.sup * p_.Esteel; }
    double fInf() const { return p_.Afinf * eps_.inf * p_.Esteel; }

    // Column, axis in the top jacket: HPC block over the full width, the rest of
    // the HPC in tension. The top bars lie below the axis, so their force
    // (compression positive, here negative) is added as it stands.
    double topJacketResidual(double x) const
    {
        const CParametri& p = p_;
        return p.ffcd * x * g_.Btot * p.eta - (p.h2 - x) * p.fftd * g_.Btot - p.H * p.fftd * sides_ -
               p.h1 * p.fftd * g_.Btot + fSup() - fInf() - p.Nsd;
    }

    // Axis in the core, the core concrete over 0.8 of its compressed depth.
    double coreResidual(double x) const
    {
        const CParametri& p = p_;
        if (member_ == MemberType::Column)
            return 0.8 * p.b * p.fcd * (x - p.h2) + sides_ * p.eta * p.ffcd * x + p.ffcd * p.eta * p.b * p.h2 +
                   fSup() - sides_ * p.fftd * (g_.Htot - x) - p.b * p.fftd * p.h1 - fInf() - p.Nsd;
        if (member_ != MemberType::Beam)
            return kNotEvaluated;
        // Beam: the side jackets start below the slab of depth q.
        if (x > p.q)
            return sides_ * p.eta * p.ffcd * (x - p.q) + 0.8 * p.b * p.fcd * x + fSup() -
                   sides_ * p.fftd * (g_.Htot - x) - p.b * p.fftd * p.h1 - fInf() - p.Nsd;
        return 0.8 * p.b * p.fcd * x + fSup() - sides_ * p.fftd * vb::sub32(g_.Htot, p.q) - p.b * p.fftd * p.h1 -
               fInf() - p.Nsd;
    }

    // The whole core depth at 0.8 fcd, the HPC below the axis over the full
    // width in tension.
    double wholeCoreResidual(double x) const
    {
        const CParametri& p = p_;
        if (member_ == MemberType::Column)
            return sides_ * p.eta * p.ffcd * x + 0.8 * p.b * p.fcd * p.H + p.ffcd * p.eta * p.b * p.h2 + fSup() -
                   sides_ * p.fftd * (g_.Htot - x) - p.b * p.fftd * (g_.Htot - x) - fInf() - p.Nsd;
        if (member_ != MemberType::Beam)
            return kNotEvaluated;
        return sides_ * p.eta * p.ffcd * (x - p.q) + 0.8 * p.b * p.fcd * p.H + fSup() -
               sides_ * p.fftd * (g_.Htot - x) - p.b * p.fftd * (g_.Htot - x) - fInf() - p.Nsd;
    }

    double columnMoment(double x) const
    {
        const CParametri& p = p_;
        const double e = p.H / 2.0 - p.C;
        const double lx2 = p.lambda * x / 2;
        if (x <= p.h2)
            // Two side-jacket tension terms of equal size and opposite sign cancel.
            return (p.H / 2.0 + p.h2 - lx2) * p.eta * p.ffcd * g_.Btot * x -
                   (p.H / 2.0 + (p.h2 - x) / 2) * p.fftd * g_.Btot * (p.h2 - x) +
                   (p.H / 2.0 + p.h1 / 2.0) * p.fftd * g_.Btot * p.h1 + fSup() * e + fInf() * e;
        if (x <= vb::add32(p.H, p.h2))
            return 0.8 * p.b * p.fcd * (x - p.h2) * (p.H / 2.0 - 0.4 * (x - p.h2)) +
                   (p.H / 2.0 + p.h2 / 2.0) * p.ffcd * p.b * p.h2 +
                   (p.H / 2.0 + p.h2 - lx2) * p.eta * p.ffcd * sides_ * x +
                   (p.H / 2.0 - (g_.Htot - x) / 2) * p.fftd * sides_ * (g_.Htot - x) +
                   (p.H / 2.0 + p.h1 / 2.0) * p.fftd * p.b * p.h1 + fSup() * e + fInf() * e;
        return (p.H / 2.0 - lx2) * p.eta * p.ffcd * sides_ * x + (p.H / 2.0 + p.h2 / 2.0) * p.ffcd * p.b * p.h2 -
               (p.H / 2.0 - lx2 + p.lambda * p.h1 / 2 + p.lambda * p.H / 2) * p.eta * p.ffcd * p.b *
                   (x - p.h1 - p.H) +
               (p.H / 2.0 + (g_.Htot - x) / 2) * p.fftd * g_.Btot * (g_.Htot - x) + fSup() * e - fInf() * e;
    }

    double beamMoment(double x) const
    {
        const CParametri& p = p_;
        const double e = p.H / 2.0 - p.C;
        const double lx2 = p.lambda * x / 2;
        const std::int32_t tensionDepth = vb::sub32(vb::add32(p.h1, p.H), p.q); // h1 + H - q
        if (x <= p.q)
            return (p.H / 2.0 - 0.4 * x) * 0.8 * p.b * p.fcd * x + fSup() * e +
                   (p.q / 2.0 - p.h1 / 2.0) * p.fftd * sides_ * tensionDepth +
                   (p.H / 2.0 + p.h1 / 2.0) * p.fftd * p.b * p.h1 + fInf() * e;
        if (x <= p.H)
            return (p.H / 2.0 - lx2 + p.lambda * p.q / 2) * p.eta * p.ffcd * sides_ * (x - p.q) +
                   (p.H / 2.0 - 0.4 * x) * 0.8 * p.b * p.fcd * x + fSup() * e +
                   (p.H / 2.0 - (vb::add32(p.h1, p.H) - x) / 2) * p.fftd * sides_ * (vb::add32(p.h1, p.H) - x) +
                   fInf() * e;
        return p.fftd * g_.Btot * vb::power(vb::add32(p.h1, p.H) - x, 2) / 2 + fSup() * e -
               (p.H / 2.0 - lx2 + p.lambda * p.q / 2) * p.eta * p.ffcd * sides_ * (x - p.q) -
               (p.H / 2.0 + lx2 - p.lambda * p.H / 2) * p.eta * p.ffcd * p.b * (x - p.H) + fInf() * e;
    }

    // A residual that can never be accepted (no member type chosen).
    static constexpr double kNotEvaluated = 1e300;

    const CParametri& p_;
    MemberType member_;
    const JacketedGeometry& g_;
    std::int32_t sides_;
    double yieldStrain_;
    SimplifiedStrains eps_;
};

} // namespace

detail::SimplifiedSearchResult detail::simplifiedNeutralAxis(const CParametri& p, MemberType member,
                                                             const JacketedGeometry& g, double tolerance)
{
    SimplifiedSearch search(p, member, g);
    const double x = search.search(tolerance);
    return {x, search.moment(x), search.strains().sup, search.strains().inf};
}

namespace {

// First neutral axis, bar strains after strengthening and a first resisting
// moment (kept when the final search accepts no depth).
void simplifiedSearch(CParametri& p, MemberType member, const JacketedGeometry& g, double tolerance)
{
    const detail::SimplifiedSearchResult found = detail::simplifiedNeutralAxis(p, member, g, tolerance);
    if (found.moment_Nmm)
        p.MRd_post = finiteResult(*found.moment_Nmm / 1000000);
    p.eps_sup_post = finiteResult(found.epsSup);
    p.eps_inf_post = finiteResult(found.epsInf);
    p.asse_n_post = finiteResult(found.x);
}

// ---- Shear after strengthening -------------------------------------------------

// Strut over the whole jacketed width, existing two-legged stirrups, and the
// side jackets as a member without shear reinforcement (no longitudinal bars in
// the jacket, so only the axial-stress term and the minimum remain).
void shearAfterStrengthening(CParametri& p, double gammaSteelShear, const JacketedGeometry& g,
                             JacketedSectionEvents& events)
{
    const double gammaC = kConcretePartialFactorShear;
    double sizeFactor = vb::power(vb::div(200, vb::add32(p.h2, p.H)), 0.5) + 1; // k, at most 2
    if (sizeFactor > 2)
        sizeFactor = 2;
    const double asw1 = detail::stirrupLegArea(p);
    const double sigmaJacket = vb::div(p.Nsd, g.Arinf);
    const double sigmaCp = vb::div(p.Nsd, vb::mul32(p.H, p.b));
    const double alphaC = detail::strutAxialCoefficient(p.Nsd, sigmaCp, p.fcd).alphaC;
    const detail::StirrupAngle angle = detail::verticalStirrups(p);
    const std::int32_t sides = vb::add32(p.b1, p.b2);
    // Stirrup area per mm equivalent to the side jackets' tensile strength.
    const double aeq = vb::div(p.fftuk / kHpcPartialFactor * sides, p.fyd);
    const std::int32_t effectiveDepth = vb::sub32(p.H, p.C);
    const double vrsd = vb::div(vb::div(2 * asw1, p.s_staffe) * 0.9 * effectiveDepth * p.fyd, gammaSteelShear) *
                        (angle.cotAlpha + 1) * angle.sinAlpha;
    events.VrdStaffeEq =
        finiteResult(vb::div((vb::div(2 * asw1, p.s_staffe) + aeq) * 0.9 * effectiveDepth * p.fyd, gammaSteelShear) *
                     (angle.cotAlpha + 1) * angle.sinAlpha);
    // (1 + cot^2 theta) = 2 for the 45 degree strut.
    p.Vrdc_post = finiteResult(0.9 * effectiveDepth * g.Btot * alphaC * 0.5 * (p.fcd / gammaC) *
                               (angle.cotAlpha + 1) / 2);
    const std::int32_t jacketDepth = vb::sub32(vb::add32(p.h1, p.H), p.q); // h1 + H - q
    p.Vrdf = finiteResult((0.18 / gammaC * sizeFactor * vb::power(0, 1.0 / 3) + 0.15 * sigmaJacket) * sides *
                          jacketDepth);
    const double vMin = (0.035 * vb::power(sizeFactor, 1.5) * vb::power(p.fck_fibro, 0.5) + 0.15 * sigmaJacket) *
                        sides * jacketDepth;
    if (p.Vrdf < vMin)
        p.Vrdf = finiteResult(vMin);
    p.Vrd_post = finiteResult(p.Vrdf + vrsd);
    if (p.Vrd_post > p.Vrdc_post)
        p.Vrd_post = p.Vrdc_post;
    events.shearComputed = true;
}

// ---- Interaction domain and final search ---------------------------------------

// Trial depths from -Htot/2 to 1.5 Htot in 101 points; `x` follows the current
// trial so that an interruption leaves it where it stood.
DomainTable jacketedDomain(const CParametri& p, const JacketedGeometry& g, double& x)
{
    const std::int32_t bars = vb::add32(p.Afsup, p.Afinf);
    const double tension_kN = finiteResult(-(bars * p.fyd + g.Arinf * p.fftd) / 1000);
    const double compression_kN =
        finiteResult((bars * p.fyd + vb::mul32(p.H, p.b) * p.fcd + g.Arinf * p.ffcd) / 1000);
    auto depth = [&](int k) { return vb::mul32(g.Htot, k - 25) / 50.0; };
    x = depth(0);
    const detail::JacketedModel model(p, g);
    std::array<DomainPoint, kDomainSweepPoints> sweep{};
    for (int k = 0; k < kDomainSweepPoints; ++k) {
        x = depth(k);
        const JacketedResponse r = model.response(x, true);
        sweep[k] = {finiteResult(r.N / 1000), finiteResult(r.M / 1000000)};
    }
    return assembleDomain(tension_kN, compression_kN, sweep);
}

// Sweeps x from -Htot/2 to 1.5 Htot in steps of Htot / 10000 (repeated
// addition) until |N - Nsd| < tolerance; Nrd_post holds N of every trial.
// Returns whether a depth was accepted; `x` ends on it, or one step past the end.
bool finalSearch(CParametri& p, const JacketedGeometry& g, double tolerance, double& x)
{
    x = -(g.Htot / 2.0);
    const double step = g.Htot / static_cast<double>(kFinalSearchSteps);
    const double end = 1.5 * g.Htot;
    const detail::JacketedModel model(p, g);
    while (x <= end) {
        const JacketedResponse r = model.response(x, false);
        p.Nrd_post = finiteResult(r.N);
        if (std::fabs(p.Nrd_post - p.Nsd) < tolerance) {
            p.MRd_post = finiteResult(r.M / 1000000);
            return true;
        }
        if (step == 0)
            break; // a section of no depth has a single trial depth; never loop on it
        x = x + step;
    }
    return false;
}

// Steps after the gate; x is the trial depth that the common ending stores.
void analyseAfterGate(CParametri& p, MemberType member, double gammaSteelShear,
                      const std::function<void(const DomainTable&)>& writeDomain, JacketedSectionEvents& events,
                      double& x)
{
    const JacketedGeometry& g = events.geometry;
    const double tolerance = equilibriumTolerance(p);
    simplifiedSearch(p, member, g, tolerance);
    shearAfterStrengthening(p, gammaSteelShear, g, events);
    if (member == MemberType::Column) {
        events.domain = jacketedDomain(p, g, x);
        if (writeDomain)
            writeDomain(*events.domain);
    }
    events.finalSearchAccepted = finalSearch(p, g, tolerance, x);
}

} // namespace

void analyseJacketedSection(CParametri& p, MemberType member, bool coverRemoval, double gammaSteelShear,
                            const std::function<void(const DomainTable&)>& writeDomain,
                            JacketedSectionEvents& events)
{
    double x = 0; // trial depth of the domain and of the final search
    try {
        if (coverRemoval)
            removeCover(p, member);
        p.fck = finiteResult(p.fcm - kExistingConcreteFckOffset_MPa);
        JacketedGeometry& g = events.geometry;
        g.Btot = vb::add32(vb::add32(p.b, p.b1), p.b2);
        g.Htot = vb::add32(vb::add32(p.H, p.h1), p.h2);
        p.ffcd = finiteResult(p.fck_fibro * kHpcLongTermFactor / kHpcPartialFactor);
        p.fftd = finiteResult(p.fftk / kHpcPartialFactor);
        g.Arinf = hpcArea(p, member, g.Btot);
        p.NRd_max = finiteResult(jacketedSquashLoad(p, g.Arinf));
        if (!(p.NRd_max >= p.Nsd)) {
            events.axialLoadTooHigh = true;
            return;
        }
        analyseAfterGate(p, member, gammaSteelShear, writeDomain, events, x);
    } catch (const vb::RuntimeError& error) {
        events.interruptedBy = error;
    }
    // Common ending.
    p.asse_n_post = x;
}

} // namespace hpc::beamcolumn
