// Batch run of a floor project: open it as the window's "Apri" would, press
// "Calcola", and report what the window shows.

#include <sstream>
#include <string>

#include "cli/Batch.h"
#include "cli/JsonOut.h"
#include "cli/ModuleRun.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "runtime/RuntimeError.h"

namespace hpc::cli {

namespace {

using floor::FloorForm;
using floor::ResultId;

using RunResult = ModuleRun<FloorForm>;

// A box of the display: a result box or one of the HPC design-strength boxes.
struct DisplayBox {
    std::string name; // the key of the report: the window's name of the box
    // Set for a result box, which is read through form.result(). Empty for a design-strength box,
    // which displayText reads from form.decimalBoxes instead.
    std::optional<ResultId> result;
    floor::DecBox decimalBox = floor::DecBox::partialFactor; // unused for a result box
    bool topping = false; // shown only when the topping is ticked
};

// The key is whatever name boxRef gives the decimal box, there is no result, and topping is true,
// so the box is reported only when form.strengthened() holds.
DisplayBox designStrengthBox(floor::DecBox box) { return {boxRef(box).name(), std::nullopt, box, true}; }

// This table's order is the order of the keys in the "display" object. Entries that give only a
// name and a result keep decimalBox partialFactor and topping false, so they are always reported.
const DisplayBox kDisplay[] = {
    {"Txfcd", ResultId::fcd},
    {"Txfyd", ResultId::fyd},
    designStrengthBox(floor::DecBox::fFcd),
    designStrengthBox(floor::DecBox::fFtd),
    {"txMRd", ResultId::momentExisting},
    {"txasse", ResultId::axisExisting},
    {"txepssup", ResultId::topStrainExisting},
    {"txepsinf", ResultId::bottomStrainExisting},
    {"txVRd", ResultId::shearExisting},
    {"txVRdc", ResultId::strutShearExisting},
    {"txVRdmin", ResultId::minShearExisting},
    {"txMRd2", ResultId::momentStrengthened, floor::DecBox::partialFactor, true},
    {"txasse_post", ResultId::axisStrengthened, floor::DecBox::partialFactor, true},
    {"txepssup_post", ResultId::topStrainStrengthened, floor::DecBox::partialFactor, true},
    {"txepsinf_post", ResultId::bottomStrainStrengthened, floor::DecBox::partialFactor, true},
    {"txVRd2", ResultId::shearStrengthened, floor::DecBox::partialFactor, true},
    {"txVRdc_post", ResultId::strutShearStrengthened, floor::DecBox::partialFactor, true},
    {"txVRdfmin", ResultId::minShearStrengthened, floor::DecBox::partialFactor, true},
};

// Chooses by which member is set: a result box's text from form.result(), otherwise the text of
// the decimal box.
const std::string& displayText(const FloorForm& form, const DisplayBox& box)
{
    return box.result ? form.result(*box.result).text : form.decimalBoxes[box.decimalBox].text;
}

// One JSON line for a project that opened. Module, check and record come first, then display and
// messages. finishReport may add "error" and sets status, so it must run before the closing brace.
std::string jsonReport(const RunResult& run, ExitStatus& status)
{
    const FloorForm& form = run.form;
    std::string line;
    line.reserve(4 * 1024);
    JsonWriter json(line);
    beginModuleReport(json, "floor", run);
    // Without the topping the driver leaves its boxes as they were: not reported.
    json.key("display").beginObject();
    for (const DisplayBox& box : kDisplay)
        if (!box.topping || form.strengthened()) json.key(box.name).value(displayText(form, box));
    json.endObject();
    writeMessages(json.key("messages"), run.allMessages());
    status = finishReport(run, json);
    json.endObject();
    // The newline ends the project's single line, so a batch writes one JSON object per line.
    line.push_back('\n');
    return line;
}

// One line of the before/after table: a label and two keys of kDisplay.
struct Row {
    const char* label;
    std::string before; // keys of the display
    std::string after;
};

// The first two rows take their after keys from boxRef names, the same names designStrengthBox
// gives, so displayTextByName finds those entries.
const Row kReportRows[] = {
    {"fcd / fFcd [MPa]", "Txfcd", boxRef(floor::DecBox::fFcd).name()},
    {"fyd / fFtd [MPa]", "Txfyd", boxRef(floor::DecBox::fFtd).name()},
    {"MRd [kNm]", "txMRd", "txMRd2"},
    {"x [mm]", "txasse", "txasse_post"},
    {"eps top", "txepssup", "txepssup_post"},
    {"eps bottom", "txepsinf", "txepsinf_post"},
    {"VRd [kN]", "txVRd", "txVRd2"},
    {"d [mm]", "txVRdc", "txVRdc_post"},
    {"VRd,min [kN]", "txVRdmin", "txVRdfmin"},
};

// A linear search by key. It returns an empty text both for an unknown name and for a topping box
// when strengthened() is false, which leaves the after column blank.
std::string displayTextByName(const FloorForm& form, const std::string& name)
{
    for (const DisplayBox& box : kDisplay)
        if (name == box.name) return !box.topping || form.strengthened() ? displayText(form, box) : std::string();
    return {};
}

// Input labels paired with the form box each one reads; textReport skips boxes whose text is
// empty.
const std::pair<const char*, BoxRef> kInputRows[] = {
    {"b [mm]", boxRef(floor::IntBox::b)},           {"Bs [mm]", boxRef(floor::DecBox::Bs)},
    {"hs [mm]", boxRef(floor::IntBox::hs)},         {"ha [mm]", boxRef(floor::IntBox::ha)},
    {"c [mm]", boxRef(floor::IntBox::cover)},       {"Af sup [mm2]", boxRef(floor::IntBox::Afsup)},
    {"Af inf [mm2]", boxRef(floor::IntBox::Afinf)}, {"fcm [MPa]", boxRef(floor::DecBox::fcm)},
    {"fym [MPa]", boxRef(floor::DecBox::fym)},      {"hR [mm]", boxRef(floor::IntBox::hR)}};

// Lists the file, the section options and the non-empty inputs, then the check outcome. The
// before/after table follows only when no box failed, and every message comes last.
std::string textReport(const RunResult& run, const std::filesystem::path& file)
{
    const FloorForm& form = run.form;
    std::ostringstream out;
    out << "File: " << file.string() << "\n";
    out << "Section: " << (form.support() ? "support" : "mid-span")
        << ", topping: " << (form.strengthened() ? "yes" : "no")
        << ", FC: " << confidenceFactorText(form.fc100Option, form.fc120Option, form.fc135Option) << "\n";
    out << "Inputs:\n";
    for (const auto& [label, ref] : kInputRows)
        if (!form.box(ref).text.empty()) out << inputLine(label, form.box(ref).text);
    out << inputCheckLine(run.failedBox);
    // A failed check leaves only the failing box and the messages: none of the results are
    // printed.
    if (!run.failedBox) {
        out << resultsHeader();
        for (const Row& row : kReportRows)
            out << resultLine(row.label, displayTextByName(form, row.before), displayTextByName(form, row.after));
    }
    out << messageLines(run.allMessages());
    return out.str();
}

} // namespace

// reportModuleRun builds the RunResult, runs openAndCalculate on it and picks the JSON or the text
// report by options.json. The lambdas capture file and options by reference, and both stay alive
// until reportModuleRun returns.
FileReport runFloorFile(const std::filesystem::path& file, const BatchOptions& options)
{
    return reportModuleRun<RunResult>(
        "floor", file, options, [&](RunResult& run) { openAndCalculate(run, file, options); },
        [&](const RunResult& run, ExitStatus& status) { return jsonReport(run, status); },
        [&](RunResult& run) { return textReport(run, file); });
}

} // namespace hpc::cli
