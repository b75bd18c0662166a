#pragma once
// What every calculation needs to know about the user and the machine: the
// decimal separator of the user's number format, the interface language, the
// writable folder for the domain files and the user interface to talk to.
// Passed explicitly; the core never reads a global behind the caller's back.

#include <cstdint>
#include <filesystem>

#include "session/UserInterface.h"

namespace hpc {

enum applyLanguage : std::int16_t { NotChosen = 0, Italian = 1, Spanish = 2, English = 3 };

struct Session {
    char decimalSeparator = ',';
    std::int16_t language = NotChosen;
    std::filesystem::path dataDir; // per-user folder: domain files, language file
    UserInterface* ui = nullptr;
    // The domain files are written to dataDir under its lock, for the domain
    // viewer and other programs sharing the folder. A batch run whose folder is
    // its own private one, removed at exit, keeps their texts in the form only:
    // nobody could ever open the files.
    bool domainFilesShared = true;

    UserInterface& dialogs() const { return *ui; }
};

// Picks one of three per-language texts; nullptr for language 0 (no message is
// shown while no language has been chosen).
inline const char* byLanguage(std::int16_t language, const char* it, const char* es, const char* en)
{
    switch (language) {
    case Italian: return it;
    case Spanish: return es;
    case English: return en;
    default: return nullptr;
    }
}

} // namespace hpc
