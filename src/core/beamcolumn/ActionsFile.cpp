/*
 * Saves and loads the companion table of design actions for a project file. Rows are quoted and
 * written with an atomic, flushed write. An empty action list deletes the table instead of writing
 * one. Reading goes through readSmallFile, which is bounded by kMaxActionsFileBytes, and then
 * readDesignActions. Any failure is shown as an error dialog in the session's language, and then
 * an empty or absent result is returned.
 */
#include "beamcolumn/ActionsFile.h"

#include <system_error>

#include "project/LineFile.h"
#include "runtime/Convert.h"
#include "runtime/RuntimeError.h"
#include "session/SharedMessages.h"

namespace hpc::beamcolumn {

namespace {

// A name a"b becomes "a""b", and a CR or LF inside a name becomes a blank, so each action stays on
// one row.
std::string quotedName(const std::string& name)
{
    std::string field = "\"";
    for (const char c : name) {
        if (c == '"') field += '"';
        field += c == '\r' || c == '\n' ? ' ' : c;
    }
    return field + '"';
}

void showError(const Session& session, const std::string& text)
{
    session.dialogs().showMessage({MessageKind::Error, kApplicationTitle, text});
}

std::string notSaved(std::int16_t language)
{
    return messages::italianByDefault(language, "Le azioni di progetto non sono state salvate.",
                                      "Las acciones de cálculo no se han guardado.",
                                      "The design actions were not saved.");
}

std::string notRead(std::int16_t language)
{
    return messages::italianByDefault(language, "Le azioni di progetto non sono state lette.",
                                      "Las acciones de cálculo no se han leído.", "The design actions were not read.");
}

// The table of `file`, or nothing after telling the user why.
std::optional<std::vector<NamedAction>> readTable(const std::filesystem::path& file, const Session& session)
{
    std::string text;
    try {
        text = readSmallFile(file, kMaxActionsFileBytes);
    } catch (const runtime::RuntimeError& e) {
        showError(session, notRead(session.language) + "\n" + file.string() + "\n" +
                               messages::readFailureText(session.language, e));
        return std::nullopt;
    }
    ActionReading reading = readDesignActions(text);
    if (reading.error) {
        showError(session, notRead(session.language) + "\n" + file.string() + "\n" +
                               actionReadMessage(session.language, *reading.error));
        return std::nullopt;
    }
    return std::move(reading.actions);
}

} // namespace

std::filesystem::path actionsFileFor(const std::filesystem::path& projectFile)
{
    std::filesystem::path file = projectFile;
    // "Trave1.hpc" becomes "Trave1.actions.csv"; a name without an extension just gets the suffix.
    file.replace_extension(".actions.csv");
    return file;
}

std::string actionsFileText(std::span<const NamedAction> actions)
{
    std::string text = "name;N;M;V\r\n";
    for (const NamedAction& action : actions) {
        text += quotedName(action.name) + ';' + runtime::plainDecimal(action.N_kN) + ';' +
                runtime::plainDecimal(action.M_kNm) + ';';
        // Without V the field stays empty but keeps its place, giving a row such as "P1";10;5;.
        if (action.V_kN) text += runtime::plainDecimal(*action.V_kN);
        text += "\r\n";
    }
    return text;
}

bool saveActionsFile(const std::filesystem::path& projectFile, std::span<const NamedAction> actions,
                     const Session& session)
{
    const std::filesystem::path file = actionsFileFor(projectFile);
    try {
        if (!actions.empty()) {
            writeFileAtomically(file, actionsFileText(actions), Durability::Flushed);
            return true;
        }
        // With no actions the old table is removed; std::filesystem::remove reports no error when
        // the file is already absent.
        std::error_code error;
        std::filesystem::remove(file, error);
        if (error) runtime::raise(fileErrorNumber(error.value()));
    } catch (const runtime::RuntimeError& e) {
        showError(session, notSaved(session.language) + "\n" + file.string() + "\n" + e.description());
        return false;
    }
    return true;
}

std::vector<NamedAction> loadActionsFile(const std::filesystem::path& projectFile, const Session& session)
{
    const std::filesystem::path file = actionsFileFor(projectFile);
    std::error_code error;
    // symlink_status counts a dangling link as present, so it is read and its failure reported; a
    // missing file silently yields no actions.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return {};
    return readTable(file, session).value_or(std::vector<NamedAction>{});
}

std::optional<std::vector<NamedAction>> importActionsFile(const std::filesystem::path& file, const Session& session)
{
    return readTable(file, session);
}

} // namespace hpc::beamcolumn
