// Batch run of a beam/column project: open it as the window's "Apri" would,
// press "Calcola", and report what the window shows.

#include <sstream>

#include "beamcolumn/DesignActionCheck.h"
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "cli/ActionsOption.h"
#include "cli/Batch.h"
#include "cli/DesignPoint.h"
#include "cli/JsonOut.h"
#include "cli/ModuleRun.h"
#include "interaction/DomainFile.h"
#include "runtime/RuntimeError.h"

namespace hpc::cli {

namespace {

using beamcolumn::BeamColumnForm;
using beamcolumn::ResultId;

using RunResult = ModuleRun<BeamColumnForm>;

// A value as the number its field in the domain file reads as: the hundredths
// it shows, found without writing the field where that can be; otherwise the
// field's text, written straight from it when it has two decimals, or converted.
void writeDomainField(JsonWriter& json, double value, char separator)
{
    // The fast path applies when the value is exactly representable in hundredths. It skips
    // formatting and parsing the field text.
    if (const std::optional<FieldHundredths> shown = fieldHundredths(value)) {
        json.hundredthsValue(shown->negative, shown->hundredths);
        return;
    }
    const std::string field = domainFieldText(value, separator);
    // When the text has two decimals it is copied as digits. Otherwise it is parsed back, so the
    // JSON number equals what a reader of the file would get.
    if (!json.hundredths(field, separator)) json.value(domainFieldValue(field, separator));
}

// The rows of a domain as its file holds them: the same numbers as reading the
// file back, never another calculation's file found in the folder.
void writeDomainRows(JsonWriter& json, const DomainTable& table, char separator)
{
    json.beginArray();
    for (const DomainPoint& point : table) {
        const std::optional<FieldHundredths> N = fieldHundredths(point.N_kN), M = fieldHundredths(point.M_kNm);
        // A row takes the pair fast path only when both N and M have exact hundredths. Otherwise
        // each field falls back separately.
        if (N && M) {
            json.hundredthsPair(N->negative, N->hundredths, M->negative, M->hundredths);
            continue;
        }
        json.beginArray();
        writeDomainField(json, point.N_kN, separator);
        writeDomainField(json, point.M_kNm, separator);
        json.endArray();
    }
    json.endArray();
}

void writeDomains(JsonWriter& json, const CalculatedDomains& domains, char separator)
{
    json.beginObject();
    // A missing domain leaves out its key, so a calculation without domains writes an empty
    // object.
    if (domains.existing) writeDomainRows(json.key("SdF"), *domains.existing, separator);
    if (domains.jacketed) writeDomainRows(json.key("SdP"), *domains.jacketed, separator);
    json.endObject();
}

// A piece built as a tree by the design-point and sizing helpers.
void writeTree(JsonWriter& json, const nlohmann::ordered_json& tree)
{
    // The tree is dumped on one line with no indentation. Invalid UTF-8 in strings is replaced
    // rather than thrown, so a bad action name cannot abort the report.
    json.raw(tree.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

beamcolumn::JacketSizing sizing(const RunResult& run, const BatchOptions& options)
{
    const Session session{options.decimalSeparator, options.language, options.domainDir, nullptr,
                          options.domainFilesShared};
    // Sizing for all --actions takes precedence over --size-jacket N,M[,V]. Callers reach this
    // only when sizingAsked is true, so in the other case sizeJacket is set.
    if (options.sizeForActions && options.actions)
        return beamcolumn::sizeJacket(run.form, session, beamcolumn::sizingActions(*options.actions));
    return beamcolumn::sizeJacket(run.form, session, *options.sizeJacket);
}

bool sizingAsked(const BatchOptions& options)
{
    return options.sizeJacket || (options.sizeForActions && options.actions);
}

// The actions checked against the calculation; nothing without --actions or
// when the calculation left nothing to check against.
std::optional<beamcolumn::ActionCheck> actionCheck(const RunResult& run, const BatchOptions& options)
{
    // A failed input check means no results exist to check against, so the actions are skipped.
    if (!options.actions || run.failedBox) return std::nullopt;
    beamcolumn::ActionCheck check = beamcolumn::checkActions(run.form, *options.actions, options.decimalSeparator);
    // A check that reports nothing checked is dropped, so the reports and the exit status treat it
    // as if no --actions were given.
    return check.checked ? std::optional(std::move(check)) : std::nullopt;
}

std::string jsonReport(const RunResult& run, const BatchOptions& options, ExitStatus& status,
                       const std::optional<beamcolumn::ActionCheck>& check)
{
    const BeamColumnForm& form = run.form;
    std::string line;
    // The reservation covers the domain rows, which dominate the line's length.
    line.reserve(16 * 1024);
    JsonWriter json(line);
    beginModuleReport(json, "beamcolumn", run);
    json.key("form").beginObject().key("VrdStaffeEq").value(form.equivalentStirrupShear).key("Btot").value(form.Btot);
    json.key("Htot").value(form.Htot).key("Arinf").value(form.Arinf).endObject();
    json.key("display").beginObject();
    for (int i = 0; i < beamcolumn::kResultCount; ++i)
        json.key(beamcolumn::resultName(ResultId(i))).value(form.results[i].text);
    json.endObject();
    writeMessages(json.key("messages"), run.allMessages());
    if (check) {
        const nlohmann::ordered_json actions = actionsJson(*check, *options.actions);
        // The JSON tree from actionsJson is split so that "actions" and "governing" become
        // top-level keys of the report.
        writeTree(json.key("actions"), actions["actions"]);
        writeTree(json.key("governing"), actions["governing"]);
    }
    // Jacket sizing needs a completed calculation, so a failed input check omits "sizing" even
    // when it was asked for.
    if (sizingAsked(options) && !run.failedBox) writeTree(json.key("sizing"), sizingJson(sizing(run, options)));
    if (form.isColumn() && !run.failedBox) {
        writeDomains(json.key("domains"), form.domains, options.decimalSeparator);
        // The design point is evaluated only for a column. designJson returns nothing when there
        // is no SdF domain, and then no "design" key is written.
        if (options.designPoint)
            if (auto design = designJson(*options.designPoint, form.domains, options.decimalSeparator))
                writeTree(json.key("design"), *design);
    }
    // The exit status is decided while the report is finished, before its object is closed.
    status = finishReport(run, json);
    json.endObject();
    // Each file's JSON report is one newline-terminated line, so several files make a JSON-lines
    // stream.
    line.push_back('\n');
    return line;
}

struct Row {
    const char* label;
    ResultId before;
    // The value after strengthening. When it is empty the row shows only the existing member's
    // value.
    std::optional<ResultId> after;
};

const Row kReportRows[] = {
    {"NRd max [kN]", ResultId::axialExisting, ResultId::axialStrengthened},
    {"fcd / ffcd [MPa]", ResultId::fcd, ResultId::hpcFcd},
    {"fyd / fftd [MPa]", ResultId::fyd, ResultId::hpcFtd},
    {"MRd [kNm]", ResultId::momentExisting, ResultId::momentStrengthened},
    {"x [mm]", ResultId::axisExisting, ResultId::axisStrengthened},
    {"eps top", ResultId::topStrainExisting, ResultId::topStrainStrengthened},
    {"eps bottom", ResultId::bottomStrainExisting, ResultId::bottomStrainStrengthened},
    {"VRd [kN]", ResultId::shearExisting, ResultId::shearStrengthened},
    {"VRd,c [kN]", ResultId::strutShearExisting, ResultId::strutShearStrengthened},
    {"VRd,s / VRd,f [kN]", ResultId::stirrupShearExisting, ResultId::jacketShear},
};

// Labels and the form boxes they show, in report order. Boxes with empty text are left out of the
// report.
const std::pair<const char*, BoxRef> kInputRows[] = {
    {"b [mm]", boxRef(beamcolumn::IntBox::b)},
    {"h [mm]", boxRef(beamcolumn::IntBox::H)},
    {"c [mm]", boxRef(beamcolumn::IntBox::cover)},
    {"Af [mm2]", boxRef(beamcolumn::IntBox::Afinf)},
    {"A'f [mm2]", boxRef(beamcolumn::IntBox::Afsup)},
    {"fcm [MPa]", boxRef(beamcolumn::DecBox::fcm)},
    {"fym [MPa]", boxRef(beamcolumn::DecBox::fym)},
    {"stirrup diameter [mm]", boxRef(beamcolumn::IntBox::stirrupDiameter)},
    {"stirrup spacing [mm]", boxRef(beamcolumn::IntBox::stirrupSpacing)},
    {"NSd [kN]", boxRef(beamcolumn::DecBox::Nsd)},
    {"b1 [mm]", boxRef(beamcolumn::IntBox::b1)},
    {"b2 [mm]", boxRef(beamcolumn::IntBox::b2)},
    {"h1 [mm]", boxRef(beamcolumn::IntBox::h1)},
    {"h2 [mm]", boxRef(beamcolumn::IntBox::h2)},
    {"slab depth [mm]", boxRef(beamcolumn::IntBox::slab)}};

std::string textReport(RunResult& run, const std::filesystem::path& file, const BatchOptions& options,
                       const std::optional<beamcolumn::ActionCheck>& check)
{
    BeamColumnForm& form = run.form;
    std::ostringstream out;
    out << "File: " << file.string() << "\n";
    out << "Member: " << (form.isColumn() ? "column" : "beam") << ", jacket: " << (form.strengthenBox ? "yes" : "no")
        << ", FC: " << confidenceFactorText(form.fc100Option, form.fc120Option, form.fc135Option)
        << ", cover removal: " << (form.coverRemovalBox ? "yes" : "no") << "\n";
    out << "Inputs:\n";
    for (const auto& [label, ref] : kInputRows)
        if (!form.box(ref).text.empty()) out << inputLine(label, form.box(ref).text);
    out << inputCheckLine(run.failedBox);
    // Results, design point, actions and sizing appear only after the input check passed. Messages
    // are printed in either case.
    if (!run.failedBox) {
        out << resultsHeader();
        for (const Row& row : kReportRows)
            out << resultLine(row.label, form.result(row.before).text, row.after ? form.result(*row.after).text : "");
        if (form.isColumn() && options.designPoint)
            out << designLine(*options.designPoint, form.domains, options.decimalSeparator);
        if (check) out << actionsTable(*check, *options.actions, options.decimalSeparator);
        if (sizingAsked(options))
            out << "Jacket sizing"
                << (options.sizeForActions && options.actions
                        ? " for all " + std::to_string(options.actions->size()) + " actions: "
                        : std::string(": "))
                << beamcolumn::sizingLine(English, sizing(run, options), options.decimalSeparator) << "\n";
    }
    out << messageLines(run.allMessages());
    return out.str();
}

} // namespace

FileReport runBeamColumnFile(const std::filesystem::path& file, const BatchOptions& options)
{
    std::optional<beamcolumn::ActionCheck> check;
    // `check` is filled by the run callback and read by whichever report callback runs, so the
    // check is computed once per file.
    FileReport report = reportModuleRun<RunResult>(
        "beamcolumn", file, options,
        [&](RunResult& run) {
            openAndCalculate(run, file, options);
            // An unopened file is never checked, so `check` stays empty.
            if (run.opened) check = actionCheck(run, options);
        },
        [&](const RunResult& run, ExitStatus& status) { return jsonReport(run, options, status, check); },
        [&](RunResult& run) { return textReport(run, file, options, check); });
    // Only a fully calculated run is downgraded to ActionNotCarried. A worse status from the run
    // or the report is kept.
    if (report.status == Calculated && check && !check->allHold) report.status = ActionNotCarried;
    return report;
}

} // namespace hpc::cli
