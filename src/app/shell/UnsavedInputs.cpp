/*
 * Asks the save-changes question only when inputs changed, and turns the answer into go on or
 * stop.
 */
#include "app/shell/UnsavedInputs.h"

#include "app/shell/AppDialogs.h"
#include "session/SharedMessages.h"

namespace hpcapp {

bool mayDropInputs(AppDialogs& dialogs, std::int16_t language, bool inputsChanged, const std::function<bool()>& save)
{
    if (!inputsChanged) return true;
    switch (dialogs.askSaveChanges(hpc::messages::saveChangesQuestion(language))) {
    case SaveChoice::Save: return save();
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: return false;
    }
    // Any other choice value stops the caller.
    return false;
}

} // namespace hpcapp
