/*
 * Parses the numbers given to --design-point and --size-jacket, and reports a design point's
 * safety factors against a column's interaction domains. Both options read their value through
 * numberList and strictNumber, which accept only comma-separated plain decimals with a point, each
 * bounded by kActionLimit. designJson and designLine share factors(), which reads the domains as
 * their files hold them. factors() yields nothing when SdF is absent or the calculation raises a
 * runtime error, and both outputs then stay empty.
 */
#include "cli/DesignPoint.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <utility>
#include <vector>

#include "interaction/DomainViewTexts.h"
#include "interaction/SafetyFactor.h"
#include "runtime/Convert.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"

namespace hpc::cli {

namespace {

// A plain decimal with a point: an optional minus, digits, optionally a point and
// digits ("1500", "-200.5", ".5"). No sign "+", exponent, hexadecimal, blanks,
// "inf" or "nan", and at most kActionLimit in size.
std::optional<double> strictNumber(const std::string& text)
{
    // A leading minus is skipped before counting. For "-200.5", start is 1, with 4 digits and 1
    // point, so it passes the shape check.
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t digits = 0, points = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if (text[i] == '.')
            ++points;
        else
            return std::nullopt;
    }
    // "", "-", "." and "1.2.3" all fail here: either no digit, or more than one point.
    if (digits == 0 || points > 1) return std::nullopt;
    // A point is the decimal separator whatever the C library's locale.
    double value = 0;
    const std::from_chars_result read = runtime::readDecimal(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed. A partial read counts as a refusal, not a shorter number.
    if (read.ec != std::errc{} || read.ptr != text.data() + text.size()) return std::nullopt;
    // The bound keeps every later safety factor and sizing finite.
    if (!std::isfinite(value) || std::fabs(value) > kActionLimit) return std::nullopt;
    return value;
}

// The factors against "SdF" and, when present, "SdP"; empty without "SdF".
std::vector<std::pair<const char*, SafetyFactor>> factors(DomainPoint design, const CalculatedDomains& domains,
                                                          char decimalSeparator)
{
    std::vector<std::pair<const char*, SafetyFactor>> found;
    try {
        const struct {
            const char* key;
            const std::optional<DomainTable>& table;
            std::optional<double> maxAxial_kN;
        } sections[] = {{"SdF", domains.existing, domains.existingMaxAxial_kN},
                        {"SdP", domains.jacketed, domains.jacketedMaxAxial_kN}};
        for (const auto& section : sections) {
            // SdP is considered only after SdF. Without SdF, nothing is computed even when SdP
            // exists.
            if (!section.table) break;
            // The domains are taken as written with the run's separator, so the factor matches
            // what the domain viewer computes from the files.
            found.emplace_back(section.key,
                               safetyFactor(asWritten(*section.table, decimalSeparator), design, section.maxAxial_kN));
        }
    } catch (const runtime::RuntimeError&) {
        // Any runtime error drops every factor, including one already computed for SdF. The caller
        // then reports no design point at all.
        found.clear();
    }
    return found;
}

// Numbers separated by commas, each with a point as decimal separator.
std::optional<std::vector<double>> numberList(const std::string& text)
{
    std::vector<double> numbers;
    std::size_t from = 0;
    for (;;) {
        const auto comma = text.find(',', from);
        // Each comma-free piece is checked alone. "1500,-450.5" gives {1500, -450.5}, while
        // "1500," has an empty last piece and refuses the whole list.
        const auto number =
            strictNumber(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string::npos) return numbers;
        from = comma + 1;
    }
}

} // namespace

std::optional<DomainPoint> parseDesignPoint(const std::string& text)
{
    const auto numbers = numberList(text);
    // Exactly two numbers, N then M. Three are refused here even though --size-jacket accepts
    // them.
    if (!numbers || numbers->size() != 2) return std::nullopt;
    return DomainPoint{(*numbers)[0], (*numbers)[1]};
}

std::optional<beamcolumn::DesignActions> parseSizingActions(const std::string& text)
{
    const auto numbers = numberList(text);
    if (!numbers || numbers->size() < 2 || numbers->size() > 3) return std::nullopt;
    beamcolumn::DesignActions actions{(*numbers)[0], (*numbers)[1], {}};
    // With two numbers, V stays empty, so the sizing checks moment only.
    if (numbers->size() == 3) actions.V_kN = (*numbers)[2];
    return actions;
}

std::string refusedActionsText(const std::string& option, const std::string& text)
{
    std::ostringstream out;
    // Fixed notation with no decimals prints the limit as 1000000000 instead of 1e+09.
    out << std::fixed << std::setprecision(0) << option << " \"" << text << "\": expected "
        << (option == "--size-jacket" ? "N,M or N,M,V" : "N,M")
        << " as plain decimal numbers with a point (e.g. 1500,-450.5), each between -" << kActionLimit << " and "
        << kActionLimit << " (kN, kNm)";
    return out.str();
}

nlohmann::ordered_json sizingJson(const beamcolumn::JacketSizing& sizing)
{
    if (sizing.outcome != beamcolumn::SizingOutcome::Found)
        return {{"t", nullptr}, {"reason", beamcolumn::sizingLine(English, sizing, '.')}};
    return {{"t", sizing.t_mm},
            {"lambda", sizing.lambda ? nlohmann::ordered_json(*sizing.lambda) : nlohmann::ordered_json(nullptr)},
            {"MRd_post", sizing.MRd_kNm},
            {"Vrd_post", sizing.VRd_kN}};
}

std::optional<nlohmann::ordered_json> designJson(DomainPoint design, const CalculatedDomains& domains,
                                                 char decimalSeparator)
{
    const auto found = factors(design, domains, decimalSeparator);
    if (found.empty()) return std::nullopt;
    nlohmann::ordered_json j{{"N", design.N_kN}, {"M", design.M_kNm}};
    for (const auto& [key, factor] : found) {
        const nlohmann::ordered_json lambda =
            std::isinf(factor.lambda) ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(factor.lambda);
        j[key] = {{"lambda", lambda}, {"inside", factor.inside}};
    }
    return j;
}

std::string designLine(DomainPoint design, const CalculatedDomains& domains, char decimalSeparator)
{
    const auto found = factors(design, domains, decimalSeparator);
    if (found.empty()) return "";
    std::string line = "Design point N = " + runtime::plainDecimal(design.N_kN) +
                       " kN, M = " + runtime::plainDecimal(design.M_kNm) + " kNm:";
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto& [key, factor] = found[i];
        // Entries after the first are joined with commas, for example "SdF lambda = 0.63
        // (outside), SdP lambda = 1.30 (inside)".
        line += std::string(i ? "," : "") + " " + key + " lambda = " + lambdaText(factor.lambda, decimalSeparator) +
                (factor.inside ? " (inside)" : " (outside)");
    }
    return line + "\n";
}

} // namespace hpc::cli
