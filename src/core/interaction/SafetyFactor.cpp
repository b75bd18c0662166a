#include "interaction/SafetyFactor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace hpc {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Relative tolerances: the rows carry two decimals, so anything far below that
// is rounding of the arithmetic, not geometry.
constexpr double kParallelTolerance = 1e-14;
constexpr double kEndpointTolerance = 1e-12;
constexpr double kBoundaryTolerance = 1e-12;

struct Vec {
    double x, y;
};

Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double length(Vec a) { return std::hypot(a.x, a.y); }

// Bounds of length(a) that cost no square root: it is never below the larger
// component (the rounded hypotenuse of a longer vector cannot fall below a
// representable side) nor above the sum of both by more than a few roundings.
double lengthLowerBound(Vec a) { return std::max(std::fabs(a.x), std::fabs(a.y)); }
double lengthUpperBound(Vec a) { return (std::fabs(a.x) + std::fabs(a.y)) * (1 + 1e-15); }
Vec vec(const DomainPoint& p) { return {p.N_kN, p.M_kNm}; }

// Whether the segment a-b passes within `tolerance` of the origin: the
// distance from the origin to its nearest point, worked out in full only when
// that point's larger component does not already tell.
bool passesWithin(Vec a, Vec b, double tolerance)
{
    const Vec d = b - a;
    const double dd = dot(d, d);
    const double s = dd > 0 ? std::clamp(-dot(a, d) / dd, 0.0, 1.0) : 0.0;
    const Vec nearest{a.x + s * d.x, a.y + s * d.y};
    if (lengthLowerBound(nearest) > tolerance) return false;
    return length(nearest) <= tolerance;
}

// The domain's size, for the tolerances.
double domainScale(std::span<const DomainPoint> domain)
{
    double scale = 0;
    for (const DomainPoint& p : domain)
        if (!(lengthUpperBound(vec(p)) < scale)) scale = std::max(scale, length(vec(p))); // else cannot be longer
    return scale;
}

template <typename Visit>
void forEachEdge(std::span<const DomainPoint> domain, Visit visit)
{
    for (std::size_t i = 0; i < domain.size(); ++i) visit(vec(domain[i]), vec(domain[(i + 1) % domain.size()]));
}

// True when the origin lies inside the polygon and not on (or next to) its
// boundary: crossing number of the ray along +N, then a distance check.
bool holdsOriginStrictly(std::span<const DomainPoint> domain)
{
    const double tolerance = kBoundaryTolerance * domainScale(domain);
    if (!(tolerance > 0)) return false;
    bool inside = false;
    bool onBoundary = false;
    forEachEdge(domain, [&](Vec a, Vec b) {
        onBoundary = onBoundary || passesWithin(a, b, tolerance);
        if ((a.y > 0) != (b.y > 0) && a.x + (0 - a.y) * (b.x - a.x) / (b.y - a.y) > 0) inside = !inside;
    });
    return inside && !onBoundary;
}

// Smallest t > 0 where t * p lies on the segment a-b.
std::optional<double> rayHit(Vec p, Vec a, Vec b)
{
    const Vec d = b - a;
    const double denominator = cross(p, d);
    // Far from parallel when the bound alone shows it: no square roots then.
    const bool farFromParallel =
        std::abs(denominator) > 2 * kParallelTolerance * lengthUpperBound(p) * lengthUpperBound(d);
    if (!farFromParallel && std::abs(denominator) <= kParallelTolerance * length(p) * length(d)) {
        // Parallel: only a segment lying along the ray counts, at its nearer end.
        if (std::abs(cross(a, p)) > kEndpointTolerance * length(a) * length(p)) return std::nullopt;
        const double ta = dot(a, p) / dot(p, p), tb = dot(b, p) / dot(p, p);
        const double t = std::min(ta, tb) > 0 ? std::min(ta, tb) : std::max(ta, tb);
        return t > 0 ? std::optional(t) : std::nullopt;
    }
    const double s = cross(a, p) / denominator;
    const double t = cross(a, d) / denominator;
    if (s < -kEndpointTolerance || s > 1 + kEndpointTolerance || !(t > 0)) return std::nullopt;
    return t;
}

} // namespace

double SafetyFactor::utilisation() const
{
    if (lambda == kInfinity) return 0;
    return lambda > 0 ? 1 / lambda : kInfinity;
}

namespace {

// The factor once the domain's own test, whether it holds the origin, is known.
SafetyFactor factorWithin(std::span<const DomainPoint> domain, bool holdsOrigin, DomainPoint design,
                          std::optional<double> maxAxial_kN)
{
    const Vec p = vec(design);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !holdsOrigin) return {0, false};
    if (p.x == 0 && p.y == 0) return {kInfinity, true};
    double lambda = kInfinity;
    forEachEdge(domain, [&](Vec a, Vec b) {
        if (const std::optional<double> t = rayHit(p, a, b)) lambda = std::min(lambda, *t);
    });
    if (maxAxial_kN && p.x > 0) lambda = std::min(lambda, std::max(*maxAxial_kN, 0.0) / p.x);
    return {lambda, lambda >= 1 - kBoundaryTolerance};
}

} // namespace

SafetyFactor safetyFactor(std::span<const DomainPoint> domain, DomainPoint design, std::optional<double> maxAxial_kN)
{
    return factorWithin(domain, holdsOriginStrictly(domain), design, maxAxial_kN);
}

std::vector<SafetyFactor> safetyFactors(std::span<const DomainPoint> domain, std::span<const DomainPoint> designs,
                                        std::optional<double> maxAxial_kN)
{
    const bool holdsOrigin = holdsOriginStrictly(domain);
    std::vector<SafetyFactor> factors;
    factors.reserve(designs.size());
    for (const DomainPoint& design : designs) factors.push_back(factorWithin(domain, holdsOrigin, design, maxAxial_kN));
    return factors;
}

} // namespace hpc
