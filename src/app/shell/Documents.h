#pragma once
// The user guide, the technical data sheets and the maker's web site, opened with
// the desktop's default applications.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace hpcapp {

class AppDialogs;

// The folder the program's own files are looked up from: the executable's folder,
// unless set (tests point it at the built program's folder).
QString programFolder();
void setProgramFolder(const QString& folder);

// Where a shipped file is looked for, in order: beside the executable (the build
// tree), then the installed data folder.
QStringList programDataFolders();

// Opens a document shipped with the program (looked up beside the executable and
// in its shared data folder). A missing document is reported to the user.
void openProgramDocument(AppDialogs& dialogs, std::int16_t language, const QString& fileName);

// The user guide of the interface language; nothing for language 0.
void openUserGuide(AppDialogs& dialogs, std::int16_t language);

// The maker's web site in the interface language; nothing for language 0.
void openMakerWebSite(AppDialogs& dialogs, std::int16_t language);

} // namespace hpcapp
