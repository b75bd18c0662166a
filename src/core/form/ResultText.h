#pragma once
// Texts of the locked result boxes: every value with two decimals in the user's
// number format, forces in kN and strains per mille.

#include <string>

#include "runtime/Format.h"

namespace hpc {

inline constexpr const char* kTwoDecimals = "##0.00";
inline constexpr const char* kPerMilleSign = "\u2030";

// A strain (pure number) shown per mille, the sign kept: "-1,98‰".
inline std::string perMilleText(double strain, char separator)
{
    return runtime::format(strain * 1000.0, kTwoDecimals, separator) + kPerMilleSign;
}

// A force in N shown in kN.
inline std::string kiloNewtonText(double newtons, char separator)
{
    return runtime::format(newtons / 1000.0, kTwoDecimals, separator);
}

} // namespace hpc
