#include "cli/DesignPoint.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <utility>
#include <vector>

#include "domain/DomainViewTexts.h"
#include "domain/SafetyFactor.h"
#include "shell/Session.h"
#include "vb/VbConvert.h"
#include "vb/VbError.h"

namespace hpc::cli {

namespace {

std::optional<double> strictNumber(const std::string& text)
{
    if (text.empty() || text.find_first_of(" \t") != std::string::npos) return std::nullopt;
    // A point is the decimal separator whatever the C library's locale.
    const char* first = text.c_str() + (text[0] == '+' ? 1 : 0);
    const char* last = text.c_str() + text.size();
    if (first != text.c_str() && (first == last || *first == '-')) return std::nullopt;
    double value = 0;
    const std::from_chars_result read = vb::readDecimal(first, last, value);
    if (read.ec != std::errc{} || read.ptr != last || !std::isfinite(value)) return std::nullopt;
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
            if (!section.table) break;
            found.emplace_back(section.key,
                               safetyFactor(asWritten(*section.table, decimalSeparator), design, section.maxAxial_kN));
        }
    } catch (const vb::RuntimeError&) {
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
    if (!numbers || numbers->size() != 2) return std::nullopt;
    return DomainPoint{(*numbers)[0], (*numbers)[1]};
}

std::optional<beamcolumn::DesignActions> parseSizingActions(const std::string& text)
{
    const auto numbers = numberList(text);
    if (!numbers || numbers->size() < 2 || numbers->size() > 3) return std::nullopt;
    beamcolumn::DesignActions actions{(*numbers)[0], (*numbers)[1], {}};
    if (numbers->size() == 3) actions.V_kN = (*numbers)[2];
    return actions;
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
    std::ostringstream point;
    point.imbue(std::locale::classic());
    point.precision(15);
    point << "Design point N = " << design.N_kN << " kN, M = " << design.M_kNm << " kNm:";
    std::string line = point.str();
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto& [key, factor] = found[i];
        line += std::string(i ? "," : "") + " " + key + " lambda = " + lambdaText(factor.lambda, decimalSeparator) +
                (factor.inside ? " (inside)" : " (outside)");
    }
    return line + "\n";
}

} // namespace hpc::cli
