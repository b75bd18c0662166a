// The JavaScript face of the core: thin wrappers that turn JavaScript values
// into the core's records and back. Nothing is computed here.

#include <emscripten/bind.h>

#include <optional>
#include <string>

#include "PageForms.h"
#include "ProjectRun.h"
#include "form/NumericInput.h"

namespace {

using emscripten::val;

// runProject({fileName, bytes: Uint8Array, json, separator, language, designPoint, sizeJacket})
// -> {status, text}: the exit status and the output hpc-calc gives for the file.
val runProjectFromJs(const val& request)
{
    hpc::web::RunRequest run;
    run.fileName = request["fileName"].as<std::string>();
    run.bytes = request["bytes"].as<std::string>();
    run.json = request["json"].as<bool>();
    const std::string separator = request["separator"].as<std::string>();
    // Any separator other than "." gives ','. For example, "," or an empty string both become ','.
    run.decimalSeparator = separator == "." ? '.' : ',';
    // The JavaScript number is narrowed to the core's 16-bit language field.
    run.language = static_cast<std::int16_t>(request["language"].as<int>());
    // designPoint and sizeJacket are optional: any value that is not a string, such as undefined,
    // becomes an empty string.
    run.designPoint = request["designPoint"].isString() ? request["designPoint"].as<std::string>() : "";
    run.sizeJacket = request["sizeJacket"].isString() ? request["sizeJacket"].as<std::string>() : "";
    const hpc::web::RunOutcome outcome = hpc::web::runProject(run);
    val result = val::object();
    // The status is sent as a plain int so JavaScript receives a number.
    result.set("status", static_cast<int>(outcome.status));
    result.set("text", outcome.text);
    return result;
}

// typed_memory_view is a view into the module's memory that is only valid while the string lives.
// Constructing a new Uint8Array from it copies the bytes into an array owned by JavaScript, so the
// result outlives the string.
val bytesToJs(const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), data));
}

// {saved, fileName, bytes: Uint8Array, messages[, actionsFileName, actionsBytes]}:
// the project file as written, byte for byte, and its companion table of
// design actions when it has one.
val savedProjectToJs(const hpc::web::SavedProject& project)
{
    val result = val::object();
    result.set("saved", project.saved);
    result.set("fileName", project.fileName);
    result.set("bytes", bytesToJs(project.bytes));
    result.set("messages", project.messages);
    // The two actions keys are present only when the project has a companion file, so JavaScript
    // tests for their presence rather than for empty values.
    if (!project.actionsFileName.empty()) {
        result.set("actionsFileName", project.actionsFileName);
        result.set("actionsBytes", bytesToJs(project.actionsBytes));
    }
    return result;
}

// The number boxes' filters: a text to insert, or null when the box refuses it.
val textOrNull(const std::optional<std::string>& text) { return text ? val(*text) : val::null(); }
// Returns the text to insert, or null when the whole-number box refuses the paste.
val wholeNumberPaste(const std::string& text) { return textOrNull(hpc::wholeNumberPaste(text)); }
val decimalPaste(const std::string& text, const std::string& remaining)
{
    // remaining is passed through to the core together with the pasted text.
    return textOrNull(hpc::decimalPaste(text, remaining));
}
// The character code to insert for a key typed into a decimal box, or -1 when refused.
int filterDecimalKey(int key, const std::string& currentText) { return hpc::filterDecimalKey(key, currentText).value_or(-1); }

// SavedProject is not a bound type, so both save methods go through these wrappers to return a
// plain JavaScript object.
val saveBeamColumn(hpc::web::BeamColumnPage& page, const std::string& name) { return savedProjectToJs(page.save(name)); }
val saveFloor(hpc::web::FloorPage& page, const std::string& name) { return savedProjectToJs(page.save(name)); }

} // namespace

// Members of the common base are bound through the module classes themselves:
// embind binds a member pointer to the class it belongs to.
EMSCRIPTEN_BINDINGS(hpc_core)
{
    using hpc::web::BeamColumnPage;
    using hpc::web::FloorPage;
    // Free functions that need no page object: the run of a whole project file and the number-box
    // filters.
    emscripten::function("runProject", &runProjectFromJs);
    emscripten::function("materialPresets", &hpc::web::materialPresets);
    emscripten::function("acceptWholeNumberKey", &hpc::acceptWholeNumberKey);
    emscripten::function("filterDecimalKey", &filterDecimalKey);
    emscripten::function("wholeNumberPaste", &wholeNumberPaste);
    emscripten::function("decimalPaste", &decimalPaste);
    // Each page is constructed from JavaScript with an int and a string.
    emscripten::class_<BeamColumnPage>("BeamColumnPage")
        .constructor<int, std::string>()
        .function("setSession", emscripten::optional_override([](BeamColumnPage& page, int language, const std::string& separator) {
            page.setSession(language, separator);
        }))
        .function("state", &BeamColumnPage::state)
        .function("setBox", &BeamColumnPage::setBox)
        .function("lostFocus", &BeamColumnPage::lostFocus)
        .function("refuseInput", &BeamColumnPage::refuseInput)
        .function("setMember", &BeamColumnPage::setMember)
        .function("setJacket", &BeamColumnPage::setJacket)
        .function("setCoverRemoval", &BeamColumnPage::setCoverRemoval)
        .function("setSymmetric", &BeamColumnPage::setSymmetric)
        .function("setConfidence", &BeamColumnPage::setConfidence)
        .function("calculate", &BeamColumnPage::calculate)
        .function("canvasClick", &BeamColumnPage::canvasClick)
        .function("staffeEqMessage", &BeamColumnPage::equivalentStirrupMessage)
        .function("presetProposals", &BeamColumnPage::presetProposals)
        .function("takeOverPresets", &BeamColumnPage::takeOverPresets)
        .function("sketch", &BeamColumnPage::sketch)
        .function("domainChart", &BeamColumnPage::domainChart)
        .function("report", &BeamColumnPage::report)
        .function("open", &BeamColumnPage::open)
        .function("save", &saveBeamColumn)
        .function("changedSinceSaved", &BeamColumnPage::changedSinceSaved)
        .function("actions", &BeamColumnPage::actions)
        .function("addAction", &BeamColumnPage::addAction)
        .function("deleteAction", &BeamColumnPage::deleteAction)
        .function("pasteActions", &BeamColumnPage::pasteActions)
        .function("importActions", &BeamColumnPage::importActions)
        .function("saveChangesQuestion",
                  emscripten::optional_override([](const BeamColumnPage& page) { return page.saveChangesQuestion(); }));
    // The floor page follows the same pattern; it has no table of design actions, no sketch or
    // domain chart, and no member or jacket settings.
    emscripten::class_<FloorPage>("FloorPage")
        .constructor<int, std::string>()
        .function("setSession", emscripten::optional_override([](FloorPage& page, int language, const std::string& separator) {
            page.setSession(language, separator);
        }))
        .function("state", &FloorPage::state)
        .function("setBox", &FloorPage::setBox)
        .function("lostFocus", &FloorPage::lostFocus)
        .function("refuseInput", &FloorPage::refuseInput)
        .function("setSection", &FloorPage::setSection)
        .function("setTopping", &FloorPage::setTopping)
        .function("setConfidence", &FloorPage::setConfidence)
        .function("clickInfoLabel", &FloorPage::clickInfoLabel)
        .function("closeInfoPanel", &FloorPage::closeInfoPanel)
        .function("chooseConcreteClass", &FloorPage::chooseConcreteClass)
        .function("chooseSteelGrade", &FloorPage::chooseSteelGrade)
        .function("calculate", &FloorPage::calculate)
        .function("report", &FloorPage::report)
        .function("open", &FloorPage::open)
        .function("save", &saveFloor)
        .function("changedSinceSaved", &FloorPage::changedSinceSaved)
        .function("saveChangesQuestion",
                  emscripten::optional_override([](const FloorPage& page) { return page.saveChangesQuestion(); }));
}
