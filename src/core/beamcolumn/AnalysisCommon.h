#pragma once
// Rules shared by the analyses of the section before and after strengthening:
// the elastic-perfectly plastic steel, the stirrup geometry and the effect of the
// axial stress on the shear strut. Each expression keeps the order of operations
// of the original calculation, which decides the last bits of the results.

#include "shell/CParametri.h"
#include "vb/VbMath.h"

namespace hpc::beamcolumn::detail {

// Yield strain of the bars, fyd / Es.
inline double yieldStrain(const CParametri& p) { return vb::div(p.fyd, p.Esteel); }

// Elastic-perfectly plastic steel: a strain beyond the yield strain in either
// direction is held at the yield strain (a value equal to a bound is kept).
inline double clampToYield(double strain, double yieldStrain)
{
    if (strain > yieldStrain)
        return yieldStrain;
    if (strain < -yieldStrain)
        return -yieldStrain;
    return strain;
}

// Area of one stirrup leg (mm^2) from the bar diameter (mm).
inline double stirrupLegArea(const CParametri& p) { return p.pi_greco * vb::power(p.d_staffe, 2) / 4; }

// Vertical stirrups: alpha = 90 degrees converted with the stored pi, so that
// cot(alpha) is the tiny residue the original calculation carried, not 0.
struct StirrupAngle {
    double sinAlpha = 0;
    double cotAlpha = 0;
};
StirrupAngle verticalStirrups(const CParametri& p);

// Coefficient alpha_c of the axial stress sigma_cp (compression positive, MPa)
// on the strut resistance, against the strut strength used by the member's
// formula. The strut is crushed (alpha_c = 0) when sigma_cp reaches that strength.
struct StrutCoefficient {
    double alphaC = 0;
    bool crushed = false;
};
StrutCoefficient strutAxialCoefficient(double nsd_N, double sigmaCp_MPa, double strutStrength_MPa);

// A value about to be stored in the record: never infinite or NaN.
inline double finiteResult(double v) { return vb::finite(v); }

} // namespace hpc::beamcolumn::detail
