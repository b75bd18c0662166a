#pragma once
// Rules shared by the analyses of the section before and after strengthening:
// the elastic-perfectly plastic steel, the stirrup geometry and the effect of the
// axial stress on the shear strut. Each expression keeps the order of operations
// of the original calculation, which decides the last bits of the results.

#include <cmath>

#include "model/SectionMaterials.h"
#include "model/SectionRecord.h"
#include "runtime/Checked.h"
#include "runtime/RuntimeError.h"

namespace hpc::beamcolumn::detail {

// Yield strain of the bars, fyd / Es.
inline double yieldStrain(const SectionRecord& p) { return runtime::div(p.fyd, p.Esteel); }

// Area of one stirrup leg (mm^2) from the bar diameter (mm).
inline double stirrupLegArea(const SectionRecord& p) { return p.pi * runtime::power(p.stirrupDiameter, 2) / 4; }

// Vertical stirrups: alpha = 90 degrees converted with the stored pi, so that
// cot(alpha) is the tiny residue the original calculation carried, not 0.
struct StirrupAngle {
    double sinAlpha = 0;
    double cotAlpha = 0;
};
StirrupAngle verticalStirrups(const SectionRecord& p);

// Coefficient alpha_c of the axial stress sigma_cp (compression positive, MPa)
// on the strut resistance, against the strut strength used by the member's
// formula. The strut is crushed (alpha_c = 0) when sigma_cp reaches that strength.
struct StrutCoefficient {
    double alphaC = 0;
    bool crushed = false;
};
StrutCoefficient strutAxialCoefficient(double nsd_N, double sigmaCp_MPa, double strutStrength_MPa);

// A value of the section that a sweep needs at every trial (a 32-bit sum or
// product of sizes, the yield strain) worked out once, ahead of the sweep. Its
// run-time error (an overflow, a division by zero) is raised where the value is
// used, as the straight evaluation of the formula would raise it there.
class DeferredValue {
public:
    DeferredValue() = default;
    template <typename Compute>
    static DeferredValue of(Compute&& compute)
    {
        DeferredValue result;
        try {
            result.value_ = compute();
        } catch (const runtime::RuntimeError& e) {
            result.error_ = e.number();
        }
        return result;
    }
    bool valid() const { return error_ == 0; }
    double operator()() const
    {
        if (error_ != 0) runtime::raise(error_);
        return value_;
    }

private:
    double value_ = 0;
    int error_ = 0;
};

// The existing section's sweep for the neutral-axis depth at the acting axial
// load, accepting a residual in [-tolerance, tolerance): as the analysis runs
// it, passing over blocks of depths that cannot be accepted, and trial by
// trial, the reference the first must match bit for bit.
double existingNeutralAxis(const SectionRecord& p, double tolerance);
double existingNeutralAxisTrialByTrial(const SectionRecord& p, double tolerance);

} // namespace hpc::beamcolumn::detail
