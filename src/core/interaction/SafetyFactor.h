#pragma once
// Safety factor of a design point against an M-N interaction domain: the factor
// lambda by which the design actions (N kN, M kNm) can grow in proportion, from
// zero load, before they reach the boundary of the domain. The domain is the
// closed polygon through its rows in order (the last row joined to the first).

#include <optional>
#include <span>
#include <vector>

#include "interaction/DomainFile.h"

namespace hpc {

struct SafetyFactor {
    // Smallest lambda > 0 where the ray from (0, 0) through the design point
    // meets the boundary. +infinity for the point (0, 0) itself; 0 when the
    // domain does not hold the origin strictly inside (no load can be carried).
    double lambda = 0;
    // lambda >= 1: the whole proportional load path up to the design point lies
    // inside the domain. A point on the boundary counts as inside.
    bool inside = false;

    // Utilisation 1 / lambda: 0 for the origin, +infinity when nothing is carried.
    double utilisation() const;
};

// With maxAxial_kN, the section's maximum axial load: a compressed design point
// (N > 0) can grow at most to it, so lambda is at most maxAxial_kN / N. The
// domain's compression end lies beyond that load (full concrete area there).
SafetyFactor safetyFactor(std::span<const DomainPoint> domain, DomainPoint design,
                          std::optional<double> maxAxial_kN = std::nullopt);

// The factors of many design points against one domain, each equal to
// safetyFactor's; the domain's own checks are made once.
std::vector<SafetyFactor> safetyFactors(std::span<const DomainPoint> domain, std::span<const DomainPoint> designs,
                                        std::optional<double> maxAxial_kN = std::nullopt);

} // namespace hpc
