#pragma once
// What the ultimate-limit-state analyses of the rectangular beam/column section
// share: the member type, and how the resisting moment was found.

namespace hpc::beamcolumn {

enum class MemberType { None, Beam, Column };

inline constexpr double kSteelTensionPivotStrain = 0.01;

// How the resisting moment at the acting axial load was found.
enum class FlexureOutcome {
    Balanced, // a neutral-axis depth carries the acting load
    // No depth of the stress block carries it: the moment is read from the
    // section's own domain at the acting load
    AxisOutsideSection,
    // The acting tension exceeds what the bars (and the jacket) can carry: no moment
    TensionBeyondCapacity,
    // Jacketed column: the search's moment lay beyond the section's own domain
    // at the acting load and was limited to the domain's
    MomentLimitedToDomain,
};

} // namespace hpc::beamcolumn
