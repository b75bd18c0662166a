/*
 * Writes and reads a module's project file lines and turns each failure into an error message box
 * under the application title. A runtime error from the file layer becomes a false or empty result
 * after the message. refuseProjectFile chooses between a message naming the other module and the
 * generic unreadable report.
 */
#include "form/ProjectFileCommands.h"

#include "project/LineFile.h"
#include "runtime/RuntimeError.h"
#include "session/SharedMessages.h"

namespace hpc {

namespace {

void showProjectError(const Session& session, const std::string& text)
{
    session.dialogs().showMessage({MessageKind::Error, kApplicationTitle, text});
}

// A project file that is not one this window can open: the file's name and the
// reason under the sentence saying nothing was changed.
void reportUnreadable(const Session& session, const std::string& fileName, const std::string& reason)
{
    showProjectError(session, messages::projectNotOpened(session.language) + "\n" + fileName + "\n" + reason);
}

} // namespace

// Only runtime errors are caught. The message puts the not-saved sentence, the file name and the
// error description on separate lines.
bool writeProjectFile(const std::string& fileName, const std::vector<std::string>& lines, const Session& session)
{
    try {
        writeLinesAtomically(fileName, lines);
    } catch (const runtime::RuntimeError& e) {
        showProjectError(session,
                         messages::projectNotSaved(session.language) + "\n" + fileName + "\n" + e.description());
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> readProjectFile(const std::string& fileName, const Session& session)
{
    try {
        // A read failure is reported with the file name and a reason text built from the caught
        // error.
        return readLines(fileName);
    } catch (const runtime::RuntimeError& e) {
        reportUnreadable(session, fileName, messages::readFailureText(session.language, e));
        return std::nullopt;
    }
}

void refuseProjectFile(const std::string& fileName, const std::vector<std::string>& lines, ProjectModule module,
                       const std::string& badLineText, const Session& session)
{
    const std::optional<ProjectModule> fileModule = projectModuleOf(lines);
    // The wrong-module message appears only when the lines name a module other than `module`. When
    // no module is found, or the module matches, the bad-line reason is shown instead.
    if (fileModule && *fileModule != module) {
        // The window's own module picks the sentence: the beam-column window gets the
        // floor-project text, and any other module gets the reverse.
        const std::string otherModule = module == ProjectModule::BeamColumn
                                            ? messages::floorProjectInBeamColumn(session.language)
                                            : messages::beamColumnProjectInFloor(session.language);
        showProjectError(session, otherModule + "\n" + fileName);
        return;
    }
    reportUnreadable(session, fileName, badLineText);
}

} // namespace hpc
