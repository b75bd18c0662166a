#pragma once
// Material laws both modules' section analyses share.

namespace hpc {

// Strain of the most compressed concrete fibre at the ultimate limit state.
inline constexpr double kConcreteUltimateStrain = 0.0035;

// Rectangular stress block of the existing concrete in both modules' analyses:
// the design strength fcd (η = 1) over 0.8 of the compressed depth (λ = 0.8),
// its resultant at 0.4 of that depth.
inline constexpr double kConcreteBlockDepthFactor = 0.8;
inline constexpr double kConcreteBlockStrengthFactor = 1.0;

// Elastic-perfectly plastic steel: a strain beyond the yield strain in either
// direction is held at the yield strain (a value equal to a bound is kept).
inline double clampToYield(double strain, double yieldStrain)
{
    if (strain > yieldStrain) return yieldStrain;
    if (strain < -yieldStrain) return -yieldStrain;
    return strain;
}

} // namespace hpc
