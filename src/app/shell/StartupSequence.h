#pragma once
// The start-up sequence: the remembered language, the launcher, then the chosen
// module window. Choosing the other module from a module window runs the
// sequence again; the program ends when the last module window closes.

#include <QString>
#include <filesystem>

#include "session/Session.h"

namespace hpcapp {

class AppDialogs;

struct StartupFolders {
    std::filesystem::path data; // "L.txt" and the domain files
    std::filesystem::path projects; // where the project dialogs start
};

// The system's default language identifier (1040 for Italian).
int systemLanguageId();

// Runs the sequence until the program ends; returns the process exit status.
// With a project file (".hpc" or ".hpcf", as the file manager passes it) the
// first round skips the launcher and opens the file in its module's window.
int runStartupSequence(hpc::Session& session, AppDialogs& dialogs, const StartupFolders& folders, int systemLanguage,
                       const QString& projectFile = {});

} // namespace hpcapp
