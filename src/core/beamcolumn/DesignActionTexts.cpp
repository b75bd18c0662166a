/*
 * Builds the text cells of a design-action table from an ActionCheck and its named actions, in one
 * of three languages and with a caller-chosen decimal separator. actionTableTexts puts together
 * the headers, then one row per action that pairs outcomes[i] with actions[i], then a summary
 * naming the governing action and its figure. Columns show the existing and strengthened lambda;
 * beams show the two moment ratios. Both then show two shear ratios and a verdict.
 */
#include "beamcolumn/DesignActionTexts.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "interaction/DomainViewTexts.h"
#include "runtime/Format.h"
#include "session/SharedMessages.h"

namespace hpc::beamcolumn {

namespace {

std::string text(std::int16_t language, const char* it, const char* es, const char* en)
{
    return messages::italianByDefault(language, it, es, en);
}

std::vector<std::string> headers(bool column, std::int16_t language)
{
    // The header order must match the cell order pushed in row; a change to one needs the same
    // change to the other.
    std::vector<std::string> h{text(language, "Azione", "Acción", "Action"), "N [kN]", "M [kNm]", "V [kN]"};
    if (column) {
        h.push_back(text(language, "λ esistente", "λ existente", "λ existing"));
        h.push_back(text(language, "λ rinforzata", "λ reforzada", "λ strengthened"));
    } else {
        h.push_back("M/MRd");
        h.push_back(text(language, "M/MRd rinf.", "M/MRd ref.", "M/MRd str."));
    }
    h.push_back("V/VRd");
    h.push_back(text(language, "V/VRd rinf.", "V/VRd ref.", "V/VRd str."));
    h.push_back(text(language, "Verifica", "Verificación", "Check"));
    return h;
}

std::vector<std::string> row(const ActionCheck& check, const ActionOutcome& o, const NamedAction& a,
                             std::int16_t language, char sep)
{
    std::vector<std::string> cells{a.name, actionValueText(a.N_kN, sep), actionValueText(a.M_kNm, sep),
                                   a.V_kN ? actionValueText(*a.V_kN, sep) : "-"};
    if (check.column) {
        cells.push_back(factorText(o.existing, sep));
        cells.push_back(factorText(o.jacketed, sep));
    } else {
        cells.push_back(ratioText(o.momentRatio, sep));
        cells.push_back(ratioText(o.momentRatioAfter, sep));
    }
    cells.push_back(ratioText(o.shearRatio, sep));
    cells.push_back(ratioText(o.shearRatioAfter, sep));
    // The failing verdict is "NO" in every language; only the passing word is translated.
    cells.push_back(o.holds ? text(language, "sì", "sí", "yes") : "NO");
    return cells;
}

std::string summary(const ActionCheck& check, std::span<const NamedAction> actions, std::int16_t language, char sep)
{
    // Runs only from actionTableTexts after its empty check, so governing indexes a real action.
    std::string out = text(language, "Azione determinante: ", "Acción determinante: ", "Governing action: ") +
                      actions[check.governing].name;
    // Only a column without the chosen factor gives no figure; a beam always gets a number, which
    // is 0 when it has no ratios.
    if (const std::optional<double> figure = governingFigure(check))
        out += check.column
                   ? " (λ = " + lambdaText(*figure, sep) + ")"
                   : text(language, " (rapporto = ", " (relación = ", " (ratio = ") + ratioText(*figure, sep) + ")";
    out += check.allHold ? text(language, "; tutte le azioni sono verificate", "; todas las acciones se verifican",
                                "; every action holds")
                         : text(language, "; NON tutte le azioni sono verificate",
                                "; NO todas las acciones se verifican", "; NOT every action holds");
    return out;
}

} // namespace

std::string ActionWord::in(std::int16_t language) const
{
    return messages::italianByDefault(language, italian, spanish, english);
}

std::string ratioText(double ratio, char decimalSeparator)
{
    // Infinite or NaN ratios show as the infinity sign.
    if (!std::isfinite(ratio)) return "\u221e";
    // Rounds up to hundredths. 1.0012 gives ceil(100.12) = 101, so 1.01. The 1e-9 absorbs products
    // just above an integer: 1.1 * 100 is 110.00000000000001, which would otherwise give 1.11.
    return runtime::format(std::ceil(ratio * 100 - 1e-9) / 100, "0.00", decimalSeparator);
}

std::string ratioText(const std::optional<double>& ratio, char decimalSeparator)
{
    return ratio ? ratioText(*ratio, decimalSeparator) : "-";
}

std::string factorText(const std::optional<SafetyFactor>& factor, char decimalSeparator)
{
    return factor ? lambdaText(factor->lambda, decimalSeparator) : "-";
}

std::string actionValueText(double value, char decimalSeparator)
{
    std::ostringstream out;
    // The classic locale fixes '.' as the decimal point with no digit grouping, so the replacement
    // below catches it whatever the global locale is.
    out.imbue(std::locale::classic());
    // General format with 15 significant digits: 0.1 prints as 0.1, while a very large value can
    // come out in exponent form.
    out.precision(15);
    out << value;
    std::string text = out.str();
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

std::optional<double> governingFigure(const ActionCheck& check)
{
    const ActionOutcome& o = check.outcomes[check.governing];
    if (check.column) {
        // The jacketed flag picks the final domain, which is the strengthened one if a jacket was
        // analysed.
        const auto& factor = check.jacketed ? o.jacketed : o.existing;
        return factor ? std::optional<double>(factor->lambda) : std::nullopt;
    }
    // Starting at 0 means that absent ratios count as 0 and never make the maximum empty.
    double worst = 0;
    for (const auto& r :
         {check.jacketed ? o.momentRatioAfter : o.momentRatio, check.jacketed ? o.shearRatioAfter : o.shearRatio})
        if (r && *r > worst) worst = *r;
    return worst;
}

ActionTableTexts actionTableTexts(const ActionCheck& check, std::span<const NamedAction> actions, std::int16_t language,
                                  char decimalSeparator)
{
    ActionTableTexts table{headers(check.column, language), {}, {}};
    // With no check or no actions, only the headers are filled; the rows and summary stay empty.
    if (!check.checked || actions.empty()) return table;
    for (std::size_t i = 0; i < actions.size(); ++i)
        table.rows.push_back(row(check, check.outcomes[i], actions[i], language, decimalSeparator));
    table.summary = summary(check, actions, language, decimalSeparator);
    return table;
}

} // namespace hpc::beamcolumn
