#include "cli/DesignPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "domain/DomainViewTexts.h"
#include "domain/SafetyFactor.h"
#include "vb/VbError.h"

namespace hpc::cli {

namespace {

std::optional<double> strictNumber(const std::string& text)
{
    if (text.empty() || text.find_first_of(" \t") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The 205 rows of a domain file's text; nothing when it is shorter.
std::optional<DomainTable> domainTable(const std::string& text, char decimalSeparator)
{
    const std::vector<DomainPoint> rows = parseDomainText(text, decimalSeparator);
    if (rows.size() < static_cast<std::size_t>(kDomainRows)) return std::nullopt;
    DomainTable table{};
    std::copy(rows.begin(), rows.end(), table.begin());
    return table;
}

// The factors against "SdF" and, when present, "SdP"; empty without "SdF".
std::vector<std::pair<const char*, SafetyFactor>> factors(DomainPoint design, const DomainTexts& domains,
                                                          char decimalSeparator)
{
    std::vector<std::pair<const char*, SafetyFactor>> found;
    try {
        for (const auto& [key, text] : {std::pair{"SdF", &domains.existing}, std::pair{"SdP", &domains.jacketed}}) {
            const std::optional<DomainTable> table = *text ? domainTable(**text, decimalSeparator) : std::nullopt;
            if (!table) break;
            found.emplace_back(key, safetyFactor(*table, design));
        }
    } catch (const vb::RuntimeError&) {
        found.clear();
    }
    return found;
}

} // namespace

std::optional<DomainPoint> parseDesignPoint(const std::string& text)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto n = strictNumber(text.substr(0, comma));
    const auto m = strictNumber(text.substr(comma + 1));
    if (!n || !m) return std::nullopt;
    return DomainPoint{*n, *m};
}

std::optional<nlohmann::ordered_json> designJson(DomainPoint design, const DomainTexts& domains,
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

std::string designLine(DomainPoint design, const DomainTexts& domains, char decimalSeparator)
{
    const auto found = factors(design, domains, decimalSeparator);
    if (found.empty()) return "";
    std::ostringstream point;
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
