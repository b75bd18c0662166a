/*
 * Shows a run-time error's description in an error box under the default title.
 */
#include "session/UserInterface.h"

namespace hpc {

void showError(UserInterface& ui, const std::string& description)
{
    ui.showMessage({MessageKind::Error, kApplicationTitle, description});
}

} // namespace hpc
