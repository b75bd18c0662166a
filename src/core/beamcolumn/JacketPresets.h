#pragma once
// The HPC mortar of the beam/column jacket: the values written, locked, into the
// jacket boxes when the jacket is ticked, and the factors the jacketed analysis
// applies to them. The data sheets print their table from these same values.

namespace hpc::beamcolumn {

struct JacketHpcPresets {
    int fck_MPa = 70; // characteristic compressive strength f*Fck
    double Ec_MPa = 38000; // elastic modulus in compression E*c
    int density_kg_m3 = 2500; // unit weight, shown only
    double fFtk_MPa = 8.5; // characteristic tensile strength f*Ftk
    double lambda = 0.75; // stress-block depth factor (EC2 3.1.7(3))
    double eta = 0.90; // stress-block strength factor (EC2 3.1.7(3))
    double partialFactor = 1.5; // divisor of both design strengths
    double compressionFactor = 0.85; // long-term factor on the compressive strength
};
inline constexpr JacketHpcPresets kJacketHpcPresets{};

} // namespace hpc::beamcolumn
