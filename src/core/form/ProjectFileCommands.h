#pragma once
// Saving and opening a module's project file as both module windows do it: the
// file's lines written or read, and what the user is told when that fails.
// Nothing in the window changes when a file cannot be written, read or used.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "project/ProjectFields.h"
#include "session/Session.h"

namespace hpc {

// Writes a project's `lines` to `fileName` (temporary file, then renamed over
// it). A file that cannot be written is reported with its name and the reason;
// the result is then false.
bool writeProjectFile(const std::string& fileName, const std::vector<std::string>& lines, const Session& session);

// Saves a module window's project: writes `lines`, the form's inputs as its
// project file holds them, to `fileName`; once they are written, `name` is the
// form's project name and file, and those inputs count as saved.
template <typename Form>
bool saveProject(Form& form, const std::string& name, const std::string& fileName, std::vector<std::string> lines,
                 const Session& session)
{
    if (!writeProjectFile(fileName, lines, session)) return false;
    form.projectName = name;
    form.projectFile = fileName;
    form.savedInputs = std::move(lines);
    return true;
}

// The lines of the project file `fileName`; nothing when it cannot be read,
// after telling the user why.
std::optional<std::vector<std::string>> readProjectFile(const std::string& fileName, const Session& session);

// Tells the user why the project file `fileName`, read as `lines`, cannot be
// opened by the window of `module`: a project of the other module names the
// module that opens it; anything else is not a readable project, for the
// reason `badLineText` gives (the line at fault).
void refuseProjectFile(const std::string& fileName, const std::vector<std::string>& lines, ProjectModule module,
                       const std::string& badLineText, const Session& session);

} // namespace hpc
