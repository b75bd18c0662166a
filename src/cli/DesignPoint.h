#pragma once
// --design-point N,M: the safety factor of a design point (kN, kNm) against the
// interaction domains a column calculation wrote; --size-jacket N,M[,V]: the
// thinnest jacket that carries it. For the JSON and the readable report.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "beamcolumn/JacketSizing.h"
#include "interaction/DomainFile.h"

namespace hpc::cli {

// The largest |N|, |M| or |V| the options take, in kN or kNm: far beyond any
// member, and small enough that every safety factor and sizing stays finite.
inline constexpr double kActionLimit = 1e9;

// "1500,450" or "-200.5,-80": two plain decimal numbers with a point as decimal
// separator, separated by a comma, each within ±kActionLimit; nothing for any
// other text (exponents, hexadecimal, a sign "+", blanks, inf, nan).
std::optional<DomainPoint> parseDesignPoint(const std::string& text);

// --size-jacket "N,M" or "N,M,V" (kN, kNm, kN), numbers as for the design point.
std::optional<beamcolumn::DesignActions> parseSizingActions(const std::string& text);

// Why the value of --design-point or --size-jacket was refused, naming both.
std::string refusedActionsText(const std::string& option, const std::string& text);

// {"t": 35, "lambda": 1.02, "MRd_post": …, "Vrd_post": …} (lambda null for a
// beam), or {"t": null, "reason": "…"}.
nlohmann::ordered_json sizingJson(const beamcolumn::JacketSizing& sizing);

// {"N":…, "M":…, "SdF": {"lambda":…, "inside":…}, "SdP": {…}}, against the
// domains the calculation computed as their files hold them (read as the viewer
// reads the files); nothing without "SdF.txt". An infinite lambda (the point
// (0, 0)) is written as null.
std::optional<nlohmann::ordered_json> designJson(DomainPoint design, const CalculatedDomains& domains,
                                                 char decimalSeparator);

// "Design point N = 1500 kN, M = 450 kNm: SdF lambda = 0.63 (outside), SdP
// lambda = 1.30 (inside)\n"; empty when there is no domain.
std::string designLine(DomainPoint design, const CalculatedDomains& domains, char decimalSeparator);

} // namespace hpc::cli
