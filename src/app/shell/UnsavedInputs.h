#pragma once
// The question asked before a window drops inputs that were not saved: closing
// it, switching module or opening another project.

#include <cstdint>
#include <functional>

namespace hpcapp {

class AppDialogs;

// True when the caller may go on and drop the inputs: they had not changed, the
// user chose not to save them, or chose to save and the save succeeded. False
// when the user cancelled, or the save was cancelled or failed.
bool mayDropInputs(AppDialogs& dialogs, std::int16_t language, bool inputsChanged, const std::function<bool()>& save);

} // namespace hpcapp
