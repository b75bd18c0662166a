// Response of the jacketed section at a trial neutral-axis depth x: working bar
// strains, axial resistance N and moment M, in nine cases by where the axis lies.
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

#include "beamcolumn/AnalysisCommon.h"
#include "beamcolumn/AnalysisJacketed.h"

namespace hpc::beamcolumn {

namespace detail {

struct JacketedModel::BarForces {
    double sup = 0; // Afsup * eps_sup * Es (N)
    double inf = 0; // Afinf * eps_inf * Es (N)
};

JacketedModel::JacketedModel(const CParametri& p, const JacketedGeometry& g)
    : p_(p),
      g_(g),
      topBarDepth_(vb::add32(p.h2, p.C)),
      bottomBarDepth_(vb::sub32(vb::add32(p.h2, p.H), p.C)),
      coreBottom_(vb::add32(p.h2, p.H)),
      sideJackets_(vb::add32(p.b1, p.b2)),
      yieldStrain_(yieldStrain(p)),
      barArm_(p.H / 2.0 - p.C)
{
}

JacketedModel::BarForces JacketedModel::barForces(double epsSup, double epsInf) const
{
    return {p_.Afsup * epsSup * p_.Esteel, p_.Afinf * epsInf * p_.Esteel};
}

// Strain at `depth` with the top face at the crushing strain and the axis at x,
// tension positive; the compression-positive strain is its negative, written
// (x - depth) / x in the cases that use it.
double JacketedModel::compressionPivotStrain(double depth, double x) const
{
    return clampToYield(kConcreteUltimateStrain * (depth - x) / x, yieldStrain_);
}

// Case 1, x <= 0: the whole section in tension. Both strains tension positive.
JacketedResponse JacketedModel::wholeSectionInTension(double x) const
{
    const CParametri& p = p_;
    const double epsInf = yieldStrain_;
    const double epsSup = clampToYield(
        vb::div(kSteelTensionPivotStrain * (topBarDepth_ - x), bottomBarDepth_ - x), yieldStrain_);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n = -(f.inf + f.sup) - p.fftd * g_.Arinf;
    // The side jackets, wholly in tension, contribute no moment.
    const double m = f.inf * e - f.sup * e - (p.H / 2.0 + p.h2 / 2.0) * p.fftd * p.b * p.h2 +
                     (p.H / 2.0 + p.h1 / 2.0) * p.fftd * p.b * p.h1;
    return {n, m, epsSup, epsInf, 1};
}

// Case 2, 0 < x <= h2: axis in the top jacket. Both strains tension positive.
JacketedResponse JacketedModel::axisInTopJacket(double x) const
{
    const CParametri& p = p_;
    const double epsSup = compressionPivotStrain(topBarDepth_, x);
    const double epsInf = compressionPivotStrain(bottomBarDepth_, x);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n = p.ffcd * g_.Btot * x - f.inf - f.sup -
                     p.fftd * ((g_.Htot - x) * sideJackets_ + (p.h2 - x) * p.b + vb::mul32(p.h1, p.b));
    const double m = (g_.Htot / 2.0 - p.lambda * x / 2) * p.eta * p.ffcd * g_.Btot * x -
                     (p.H / 2.0 + (p.h2 - x) / 2) * p.fftd * g_.Btot * (p.h2 - x) +
                     (p.H / 2.0 + p.h1 / 2.0) * p.fftd * g_.Btot * p.h1 - f.sup * e + f.inf * e;
    return {n, m, epsSup, epsInf, 2};
}

// Case 3, h2 < x < d': axis in the core above the top bars. Both strains
// tension positive. The domain takes the HPC compression at eta * ffcd.
JacketedResponse JacketedModel::axisAboveTopBars(double x, bool domainForm) const
{
    const CParametri& p = p_;
    const double epsSup = compressionPivotStrain(topBarDepth_, x);
    const double epsInf = compressionPivotStrain(bottomBarDepth_, x);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double hpcCompression = domainForm ? p.eta * p.ffcd : p.ffcd;
    const double n = 0.8 * p.b * p.fcd * (x - p.h2) - f.sup - f.inf +
                     hpcCompression * (sideJackets_ * x + vb::mul32(p.h2, p.b)) -
                     p.fftd * ((vb::add32(p.H, p.h2) - x) * sideJackets_ + vb::mul32(p.h1, g_.Btot));
    const double m = 0.8 * p.b * p.fcd * (x - p.h2) * (p.H / 2.0 - 0.4 * (x - p.h2)) - f.sup * e + f.inf * e +
                     (p.H / 2.0 + p.h2 / 2.0) * p.ffcd * p.b * p.h2 +
                     (p.H / 2.0 + p.h2 - p.lambda * x / 2) * p.eta * p.ffcd * sideJackets_ * x +
                     (g_.Htot / 2.0 - (g_.Htot - x) / 2) * p.fftd * sideJackets_ * (g_.Htot - x) +
                     (p.H / 2.0 + p.h1 / 2.0) * p.fftd * p.b * p.h1;
    return {n, m, epsSup, epsInf, 3};
}

// Case 4, x = d' exactly: the top bars on the axis (no strain). Bottom strain
// tension positive.
JacketedResponse JacketedModel::axisAtTopBars(double x) const
{
    const CParametri& p = p_;
    const double epsSup = 0;
    const double epsInf = compressionPivotStrain(bottomBarDepth_, x);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const std::int32_t tensionDepth = vb::sub32(vb::add32(p.H, p.h1), p.C); // H + h1 - C
    const double n = 0.8 * p.b * p.fcd * p.C - f.inf + p.ffcd * (sideJackets_ * x + vb::mul32(p.h2, p.b)) -
                     p.fftd * ((g_.Htot - x) * sideJackets_ + vb::mul32(p.h1, p.b));
    const double m =
        p.fftd * ((g_.Htot / 2.0 - tensionDepth / 2.0) * sideJackets_ * tensionDepth +
                  vb::mul32(vb::mul32(p.b, p.h1), vb::add32(p.h1, p.H)) / 2.0) +
        p.ffcd * ((g_.Htot / 2.0 - p.lambda * x / 2) * p.eta * sideJackets_ * x +
                  vb::mul32(vb::mul32(p.b, p.h2), vb::add32(p.h2, p.H)) / 2.0) +
        f.inf * e + (p.H / 2.0 - 0.4 * p.C) * 0.8 * p.b * p.fcd * p.C;
    return {n, m, epsSup, epsInf, 4};
}

// Case 5, d' < x < d: axis between the bar layers. Top strain compression
// positive, bottom strain tension positive.
JacketedResponse JacketedModel::axisBetweenBars(double x) const
{
    const CParametri& p = p_;
    const double epsSup = clampToYield(kConcreteUltimateStrain * (x - topBarDepth_) / x, yieldStrain_);
    const double epsInf = compressionPivotStrain(bottomBarDepth_, x);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n = 0.8 * p.b * p.fcd * (x - p.h2) + f.sup - f.inf +
                     p.ffcd * (sideJackets_ * x + vb::mul32(p.h2, p.b)) -
                     p.fftd * ((g_.Htot - x) * sideJackets_ + vb::mul32(p.h1, p.b));
    const double m = 0.8 * p.b * p.fcd * (x - p.h2) * (p.H / 2.0 - 0.4 * (x - p.h2)) + f.sup * e + f.inf * e +
                     p.ffcd * p.b * p.h2 * vb::add32(p.h2, p.H) / 2 +
                     (p.H / 2.0 + p.h2 - p.lambda * x / 2) * p.eta * p.ffcd * sideJackets_ * x +
                     (g_.Htot / 2.0 - (g_.Htot - x) / 2) * p.fftd * sideJackets_ * (g_.Htot - x) +
                     (p.H / 2.0 + p.h1 / 2.0) * p.fftd * p.b * p.h1;
    return {n, m, epsSup, epsInf, 5};
}

// Factor on the side jackets' share of the HPC compression in N for cases 6 to
// 8. The final search takes the side jackets at ffcd. For the interaction
// domain we take them at eta * ffcd, the same stress as the side jackets' block
// in the moment sums and in the domain's case 3; the top jacket and the
// compressed part of the bottom jacket, whose whole thickness is compressed,
// stay at ffcd as in their moment terms.
static double sideJacketFactor(const CParametri& p, bool domainForm) { return domainForm ? p.eta : 1.0; }

// Case 6, x = d exactly: the bottom bars on the axis (no strain). Top strain
// compression positive. The core-concrete lever arm is taken from the mid-depth
// of the jacketed section.
JacketedResponse JacketedModel::axisAtBottomBars(double x, bool domainForm) const
{
    const CParametri& p = p_;
    const double epsSup = clampToYield(kConcreteUltimateStrain * (x - topBarDepth_) / x, yieldStrain_);
    const double epsInf = 0;
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n =
        0.8 * p.b * p.fcd * (x - p.h2) + f.sup +
        p.ffcd * (sideJacketFactor(p, domainForm) * sideJackets_ * (x - p.h2) + vb::mul32(p.h2, g_.Btot)) -
        p.fftd * (vb::mul32(sideJackets_, p.C) + vb::mul32(p.h1, g_.Btot));
    const double m = 0.8 * p.b * p.fcd * (x - p.h2) * (g_.Htot / 2.0 - 0.4 * (x - p.h2)) + f.sup * e +
                     p.ffcd * p.b * p.h2 * vb::add32(p.h2, p.H) / 2 +
                     (g_.Htot / 2.0 - p.lambda * x / 2) * p.eta * p.ffcd * sideJackets_ * x +
                     p.fftd * ((p.H / 2.0 - p.C / 2.0) * sideJackets_ * p.C +
                               vb::mul32(vb::mul32(g_.Btot, p.h1), vb::add32(p.h1, p.H)) / 2.0);
    return {n, m, epsSup, epsInf, 6};
}

// Case 7, d < x <= h2 + H: axis in the core below the bottom bars. Both strains
// compression positive.
JacketedResponse JacketedModel::axisBelowBottomBars(double x, bool domainForm) const
{
    const CParametri& p = p_;
    const double epsSup = clampToYield(kConcreteUltimateStrain * (x - topBarDepth_) / x, yieldStrain_);
    const double epsInf = clampToYield(kConcreteUltimateStrain * (x - bottomBarDepth_) / x, yieldStrain_);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n =
        0.8 * p.b * p.fcd * (x - p.h2) + f.sup + f.inf +
        p.ffcd * (sideJacketFactor(p, domainForm) * sideJackets_ * (x - p.h2) + vb::mul32(p.h2, g_.Btot)) -
        p.fftd * ((coreBottom_ - x) * sideJackets_ + vb::mul32(p.h1, g_.Btot));
    const double m = 0.8 * p.b * p.fcd * (x - p.h2) * (p.H / 2.0 - 0.4 * (x - p.h2)) + f.sup * e - f.inf * e +
                     p.ffcd * p.b * p.h2 * vb::add32(p.h2, p.H) / 2 +
                     (g_.Htot / 2.0 - p.lambda * x / 2) * p.eta * p.ffcd * sideJackets_ * x +
                     (g_.Htot / 2.0 - (g_.Htot - x) / 2) * p.fftd * sideJackets_ * (g_.Htot - x) +
                     p.fftd * p.b * p.h1 * vb::add32(p.h1, p.H) / 2;
    return {n, m, epsSup, epsInf, 7};
}

// Case 8, h2 + H <= x < Htot: axis in the bottom jacket, the whole core at fcd.
// Both strains compression positive.
JacketedResponse JacketedModel::axisInBottomJacket(double x, bool domainForm) const
{
    const CParametri& p = p_;
    const double epsSup = clampToYield(kConcreteUltimateStrain * (x - topBarDepth_) / x, yieldStrain_);
    const double epsInf = clampToYield(kConcreteUltimateStrain * (x - bottomBarDepth_) / x, yieldStrain_);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double bottomJacketCompressed = x - p.h2 - p.H; // mm
    const double n = p.b * p.fcd * p.H + f.sup + f.inf +
                     p.ffcd * (sideJacketFactor(p, domainForm) * sideJackets_ * x + vb::mul32(p.h2, p.b) +
                               bottomJacketCompressed * p.b) -
                     p.fftd * g_.Btot * (g_.Htot - x);
    const double m = f.sup * e - f.inf * e + p.ffcd * p.b * p.h2 * vb::add32(p.h2, p.H) / 2 +
                     (g_.Htot / 2.0 - p.lambda * x / 2) * p.eta * p.ffcd * sideJackets_ * x -
                     (p.H / 2.0 + bottomJacketCompressed / 2) * p.ffcd * p.b * bottomJacketCompressed +
                     (g_.Htot / 2.0 - (g_.Htot - x) / 2) * p.fftd * g_.Btot * (g_.Htot - x);
    return {n, m, epsSup, epsInf, 8};
}

// Case 9, any other x (x >= Htot): the whole section compressed. Both strains
// compression positive.
JacketedResponse JacketedModel::wholeSectionCompressed(double x) const
{
    const CParametri& p = p_;
    const double epsSup = clampToYield(kConcreteUltimateStrain * (x - topBarDepth_) / x, yieldStrain_);
    const double epsInf = clampToYield(kConcreteUltimateStrain * (x - bottomBarDepth_) / x, yieldStrain_);
    const BarForces f = barForces(epsSup, epsInf);
    const double e = barArm_;
    const double n = p.b * p.fcd * p.H + f.sup + f.inf + p.ffcd * g_.Arinf;
    const double m = f.sup * e - f.inf * e + (g_.Htot / 2.0 - p.h2 / 2.0) * p.ffcd * g_.Btot * p.h2 -
                     (g_.Htot / 2.0 - p.h1 / 2.0) * p.ffcd * g_.Btot * p.h1;
    return {n, m, epsSup, epsInf, 9};
}

// The cases are tested in order and the first that holds applies; x = d' and
// x = d are exact floating comparisons.
JacketedResponse JacketedModel::response(double x, bool domainForm) const
{
    const CParametri& p = p_;
    if (x <= 0)
        return wholeSectionInTension(x);
    if (0 < x && x <= p.h2)
        return axisInTopJacket(x);
    if (p.h2 < x && x < topBarDepth_)
        return axisAboveTopBars(x, domainForm);
    if (x == topBarDepth_)
        return axisAtTopBars(x);
    if (topBarDepth_ < x && x < bottomBarDepth_)
        return axisBetweenBars(x);
    if (x == bottomBarDepth_)
        return axisAtBottomBars(x, domainForm);
    if (bottomBarDepth_ < x && x <= coreBottom_)
        return axisBelowBottomBars(x, domainForm);
    if (coreBottom_ <= x && x < g_.Htot)
        return axisInBottomJacket(x, domainForm);
    return wholeSectionCompressed(x);
}

} // namespace detail

JacketedResponse rispostaSezioneRinforzata(const CParametri& p, const JacketedGeometry& g, double x,
                                           bool domainForm)
{
    return detail::JacketedModel(p, g).response(x, domainForm);
}

} // namespace hpc::beamcolumn
