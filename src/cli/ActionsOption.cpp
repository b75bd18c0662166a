/*
 * Reads a --actions file into named design actions and turns the check of those actions against a
 * beam/column calculation into JSON or a readable table. takeActionsOption reads the file while
 * the options are parsed, so a bad file becomes a refusal at that point. actionsJson and
 * actionsTable must get the same actions the ActionCheck was computed from: they index
 * check.outcomes and check.governing by each action's position. A column reports its safety
 * factors against the SdF and SdP domains; a beam reports its moment and shear ratios.
 */
#include "cli/ActionsOption.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>

#include "beamcolumn/DesignActionTexts.h"
#include "cli/JsonOut.h"
#include "interaction/DomainViewTexts.h"
#include "runtime/Format.h"
#include "session/Session.h"

namespace hpc::cli {

namespace {

using beamcolumn::ActionCheck;
using beamcolumn::ActionOutcome;
using beamcolumn::factorText;
using beamcolumn::governingFigure;
using beamcolumn::NamedAction;
using beamcolumn::ratioText;

// Turns NaN and infinities into null. A lambda or ratio can be unbounded, and a JSON number cannot
// hold that.
nlohmann::ordered_json finiteOrNull(double value)
{
    return std::isfinite(value) ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json optionalJson(const std::optional<double>& value)
{
    // An absent value and a non-finite one both become null, so a reader cannot tell them apart.
    return value ? finiteOrNull(*value) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json factorJson(const SafetyFactor& factor)
{
    return {{"lambda", finiteOrNull(factor.lambda)}, {"inside", factor.inside}};
}

nlohmann::ordered_json actionJson(const ActionCheck& check, const ActionOutcome& o, const NamedAction& a)
{
    // V is optional in the file, so a row without shear gives "V": null, not 0.
    nlohmann::ordered_json j{{"name", a.name}, {"N", a.N_kN}, {"M", a.M_kNm}, {"V", optionalJson(a.V_kN)}};
    // Only a column has interaction domains. Each of SdF and SdP appears only when the check
    // produced a factor for it.
    if (check.column) {
        if (o.existing) j["SdF"] = factorJson(*o.existing);
        if (o.jacketed) j["SdP"] = factorJson(*o.jacketed);
    }
    // A beam always gets its ratios. A column gets them only when its action carries a V; for
    // example, a column action with N and M only has just SdF/SdP and "holds".
    if (!check.column || a.V_kN)
        j["ratios"] = {{"M", optionalJson(o.momentRatio)},
                       {"M_post", optionalJson(o.momentRatioAfter)},
                       {"V", optionalJson(o.shearRatio)},
                       {"V_post", optionalJson(o.shearRatioAfter)}};
    j["holds"] = o.holds;
    return j;
}

} // namespace

std::optional<std::vector<NamedAction>> readActionsFile(const std::filesystem::path& file, std::string& why)
{
    std::error_code ec;
    // The comma operator stores the reason and then returns nullopt. A missing path, a folder, and
    // an error from the status query all land here.
    if (!std::filesystem::is_regular_file(file, ec)) return why = "not a regular file", std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    // A failing size query is reported through its own system message, not as "too large". The
    // size check comes before any reading, so a large file is never loaded.
    if (ec || size > beamcolumn::kMaxActionsFileBytes)
        return why = ec ? ec.message() : "larger than 4 MiB", std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return why = "cannot be opened", std::nullopt;
    // Binary mode keeps the bytes as they are, so the table reader sees the file's own line
    // endings.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    beamcolumn::ActionReading reading = beamcolumn::readDesignActions(text);
    // Reading errors are worded in English whatever the run's language, matching the other CLI
    // refusals.
    if (reading.error) return why = beamcolumn::actionReadMessage(English, *reading.error), std::nullopt;
    return std::move(reading.actions);
}

bool takeActionsOption(int argc, char** argv, int& i, BatchOptions& options, std::string& refusal)
{
    const std::string a = argv[i];
    // "--size-jacket" counts here only when the next argument is "--actions". It sets the flag
    // without advancing i, so the next call takes "--actions FILE" itself.
    if (a == "--size-jacket" && i + 1 < argc && std::string(argv[i + 1]) == "--actions") {
        options.sizeForActions = true;
        return true;
    }
    if (a != "--actions") return false;
    // A trailing "--actions" is still taken (true) so the caller sees the refusal instead of an
    // unknown option. i is not advanced.
    if (i + 1 >= argc) {
        refusal = "--actions: a file must follow";
        return true;
    }
    const std::filesystem::path file = argv[++i];
    std::string why;
    // A refused file leaves options.actions empty. A taken one leaves `refusal` untouched.
    options.actions = readActionsFile(file, why);
    if (!options.actions) refusal = "--actions " + file.string() + ": " + why;
    return true;
}

nlohmann::ordered_json actionsJson(const ActionCheck& check, std::span<const NamedAction> actions)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // check.outcomes must have at least as many entries as actions, because they are paired by
    // index.
    for (std::size_t i = 0; i < actions.size(); ++i) list.push_back(actionJson(check, check.outcomes[i], actions[i]));
    // check.governing must index an existing action, so an empty action list cannot reach this
    // point.
    nlohmann::ordered_json governing{{"index", check.governing}, {"name", actions[check.governing].name}};
    // The governing figure is a lambda for a column and a ratio for a beam. The key name follows
    // the same switch.
    governing[check.column ? "lambda" : "ratio"] = optionalJson(governingFigure(check));
    governing["all_hold"] = check.allHold;
    return {{"actions", std::move(list)}, {"governing", std::move(governing)}};
}

std::string actionsTable(const ActionCheck& check, std::span<const NamedAction> actions, char sep)
{
    // The headers and cells are padded to the same widths (20, 12, 12, 10, then 12/12 or 8/12, 8,
    // 12), so the columns line up as long as each cell fits.
    std::string out = "Design actions (" + std::to_string(actions.size()) + "):\n";
    out +=
        "  " + padToWidth("name", 20) + padToWidth("N [kN]", 12) + padToWidth("M [kNm]", 12) + padToWidth("V [kN]", 10);
    out += check.column ? padToWidth("SdF lambda", 12) + padToWidth("SdP lambda", 12)
                        : padToWidth("M/MRd", 8) + padToWidth("M/MRd post", 12);
    out += padToWidth("V/VRd", 8) + padToWidth("V/VRd post", 12) + "holds\n";
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const NamedAction& a = actions[i];
        const ActionOutcome& o = check.outcomes[i];
        // Action values are always written with a point, as in the file. Only the computed factors
        // and ratios use the chosen separator `sep`.
        out += "  " + padToWidth(a.name, 20) + padToWidth(beamcolumn::actionValueText(a.N_kN, '.'), 12) +
               padToWidth(beamcolumn::actionValueText(a.M_kNm, '.'), 12) +
               padToWidth(a.V_kN ? beamcolumn::actionValueText(*a.V_kN, '.') : "-", 10);
        out += check.column
                   ? padToWidth(factorText(o.existing, sep), 12) + padToWidth(factorText(o.jacketed, sep), 12)
                   : padToWidth(ratioText(o.momentRatio, sep), 8) + padToWidth(ratioText(o.momentRatioAfter, sep), 12);
        out += padToWidth(ratioText(o.shearRatio, sep), 8) + padToWidth(ratioText(o.shearRatioAfter, sep), 12);
        // The governing row is marked in place, and its summary is repeated below the table.
        out += std::string(o.holds ? "yes" : "NO") + (i == check.governing ? "  <- governing" : "") + "\n";
    }
    const std::optional<double> figure = governingFigure(check);
    out += "Governing action: " + actions[check.governing].name;
    // When the governing figure is missing, the summary line names the action without a number.
    if (figure)
        out += check.column ? " (lambda = " + lambdaText(*figure, sep) + ")"
                            : " (ratio = " + ratioText(*figure, sep) + ")";
    out += check.allHold ? "; every action holds\n" : "; NOT every action holds\n";
    return out;
}

} // namespace hpc::cli
