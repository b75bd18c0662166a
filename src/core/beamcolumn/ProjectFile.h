#pragma once
// Beam/column project files: save, open, the unsaved-inputs check and the
// project label.

#include <filesystem>
#include <optional>
#include <string>

#include "beamcolumn/BeamColumnForm.h"
#include "form/FormInputs.h"
#include "runtime/RuntimeError.h"
#include "session/Session.h"

namespace hpc::beamcolumn {

// Project files. saveProjectFile writes `name` with ".hpc" appended when missing;
// it returns false (after telling the user) when the file could not be written.
bool saveProjectFile(BeamColumnForm& form, const std::string& name, const Session& session);
// Reads a project into the form; false (after telling the user, form unchanged)
// when the file cannot be read or is not a project file.
bool loadProjectFile(BeamColumnForm& form, const std::string& fileName, const Session& session);
// "Apri" menu after the dialog: chosenName is empty when the dialog was cancelled.
// Reads the file (when chosen), then shows the project label, reloads the record,
// empties the results and disables the domain button. Returns false, with the
// form unchanged, when the chosen file could not be read.
bool openProject(BeamColumnForm& form, const std::string& chosenName, const std::filesystem::path& applicationFolder,
                 const Session& session);

// Unsaved inputs: rememberSavedInputs records the inputs as they stand (after a
// fresh load, an open or a save); inputsChangedSinceSaved tells whether they
// have changed since, as a project file would store them.
void rememberSavedInputs(BeamColumnForm& form);
bool inputsChangedSinceSaved(const BeamColumnForm& form);

// The text of the project label for a chosen file name.
std::string projectLabelText(const std::string& chosenName, const std::filesystem::path& applicationFolder);

} // namespace hpc::beamcolumn
