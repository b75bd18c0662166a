/*
 * Writes and reads project files, and turns each failure into an error box that names the file and
 * the reason. Callers learn of a failure through false or an empty optional, since the box has
 * already been shown here. A file that was read but cannot be loaded goes to refuseProjectFile,
 * which uses projectModuleOf to tell another module's project from a damaged one.
 */
#include "shell/ProjectFileCommands.h"

#include "project/LineFile.h"
#include "shell/SharedMessages.h"
#include "vb/VbError.h"

namespace hpc {

namespace {

void showProjectError(const Session& session, const std::string& text)
{
    // Every project error uses the Error kind and the application title.
    session.dialogs().showMessage({MessageKind::Error, kApplicationTitle, text});
}

// A project file that is not one this window can open: the file's name and the
// reason under the sentence saying nothing was changed.
void reportUnreadable(const Session& session, const std::string& fileName, const std::string& reason)
{
    showProjectError(session, messages::projectNotOpened(session.lingua) + "\n" + fileName + "\n" + reason);
}

} // namespace

bool writeProjectFile(const std::string& fileName, const std::vector<std::string>& lines, const Session& session)
{
    try {
        // On failure the box reads: the not-saved sentence, the file name, then the run-time
        // error's description.
        writeLinesAtomically(fileName, lines);
    } catch (const vb::RuntimeError& e) {
        showProjectError(session, messages::projectNotSaved(session.lingua) + "\n" + fileName + "\n" + e.description());
        return false;
    }
    return true;
}

std::optional<std::vector<std::string>> readProjectFile(const std::string& fileName, const Session& session)
{
    try {
        // A read error becomes the not-opened box with readFailureText as the reason; nullopt
        // tells the caller that nothing was read.
        return readLines(fileName);
    } catch (const vb::RuntimeError& e) {
        reportUnreadable(session, fileName, messages::readFailureText(session.lingua, e));
        return std::nullopt;
    }
}

void refuseProjectFile(const std::string& fileName, const std::vector<std::string>& lines, ProjectModule module,
                       const std::string& badLineText, const Session& session)
{
    const std::optional<ProjectModule> fileModule = projectModuleOf(lines);
    // A file whose module cannot be told, or that matches this window's module, falls through to
    // the bad-line reason.
    if (fileModule && *fileModule != module) {
        // The text names the module that opens the file: a floor project in the beam/column
        // window, otherwise a beam/column project in the floor window.
        const std::string otherModule = module == ProjectModule::BeamColumn
                                            ? messages::floorProjectInBeamColumn(session.lingua)
                                            : messages::beamColumnProjectInFloor(session.lingua);
        showProjectError(session, otherModule + "\n" + fileName);
        return;
    }
    reportUnreadable(session, fileName, badLineText);
}

} // namespace hpc
