#pragma once
// Floor project files: save, open and the unsaved-inputs check.

#include <filesystem>
#include <optional>
#include <string>

#include "floor/FloorForm.h"
#include "form/FormInputs.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"

namespace hpc::floor {

// Project files. saveProjectFile writes `name` with ".hpcf" appended when missing;
// false (after telling the user) when the file could not be written.
bool saveProjectFile(FloorForm& form, const std::string& name, const Session& session);
// Reads a project into the form; false (after telling the user, form unchanged)
// when the file cannot be read or is not a floor project.
bool loadProjectFile(FloorForm& form, const std::string& fileName, const Session& session);
// "Apri" menu after the dialog: chosenName is empty when the dialog was
// cancelled. Reads the file (when chosen; a failed read changes nothing), then
// shows the project label (a cancelled dialog keeps its caption), reloads the
// record from the boxes, empties the results and hides the neutral-axis drawings.
void openProject(FloorForm& form, const std::string& chosenName, const std::filesystem::path& applicationFolder,
                 const Session& session);

// Unsaved inputs: rememberSavedInputs records the inputs as they stand (after a
// fresh load, an open or a save); inputsChangedSinceSaved tells whether they
// have changed since, as a project file would store them.
void rememberSavedInputs(FloorForm& form);
bool inputsChangedSinceSaved(const FloorForm& form);

inline constexpr const char* kFloorProjectExtension = ".hpcf";

} // namespace hpc::floor
