#pragma once
// The user guide, the technical data sheets and the maker's web site, opened with
// the desktop's default applications.

#include <QString>
#include <cstdint>

namespace hpcapp {

class AppDialogs;

// Opens a document shipped with the program (looked up beside the executable and
// in its shared data folder). A missing document is reported to the user.
void openProgramDocument(AppDialogs& dialogs, std::int16_t lingua, const QString& fileName);

// The user guide of the interface language; nothing for language 0.
void openUserGuide(AppDialogs& dialogs, std::int16_t lingua);

// The maker's web site in the interface language; nothing for language 0.
void openMakerWebSite(AppDialogs& dialogs, std::int16_t lingua);

} // namespace hpcapp
