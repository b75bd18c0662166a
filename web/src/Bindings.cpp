// The JavaScript face of the core: thin wrappers that turn JavaScript values
// into the core's records and back. Nothing is computed here.

#include <emscripten/bind.h>

#include "ProjectRun.h"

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
    run.decimalSeparator = separator == "." ? '.' : ',';
    run.lingua = static_cast<std::int16_t>(request["language"].as<int>());
    run.designPoint = request["designPoint"].isString() ? request["designPoint"].as<std::string>() : "";
    run.sizeJacket = request["sizeJacket"].isString() ? request["sizeJacket"].as<std::string>() : "";
    const hpc::web::RunOutcome outcome = hpc::web::runProject(run);
    val result = val::object();
    result.set("status", static_cast<int>(outcome.status));
    result.set("text", outcome.text);
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(hpc_core)
{
    emscripten::function("runProject", &runProjectFromJs);
}
