#pragma once
// A smooth interaction domain for the viewer and chart tests: a lens from pure
// tension nt to pure compression nc, its peak moment mMax at the middle of the
// N range, as the 205 rows a calculation writes.

#include <array>
#include <cmath>
#include <cstddef>

#include "interaction/DomainFile.h"

namespace hpc::testing {

inline DomainTable lensDomain(double nt_kN, double nc_kN, double mMax_kNm)
{
    std::array<DomainPoint, kDomainSweepPoints> sweep{};
    for (int k = 0; k < kDomainSweepPoints; ++k) {
        const double u = k / 100.0;
        sweep[static_cast<std::size_t>(k)] = {nt_kN + u * (nc_kN - nt_kN), mMax_kNm * std::sin(u * M_PI)};
    }
    return assembleDomain(nt_kN, nc_kN, sweep);
}

} // namespace hpc::testing
