#pragma once
// "L.txt": the remembered interface language. One line, the language code as a
// decimal integer followed by CR LF. 0 means that no language has been chosen.

#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/RuntimeError.h"

namespace hpc {

inline constexpr const char* kLanguageFileName = "L.txt";

// Reads the language code from `file`. A missing file reads as 0 (no language
// chosen yet): the start-up then writes it. Throws runtime::RuntimeError for a file
// that exists but cannot be read, is empty ("Input past end of file") or holds a
// code outside the 16-bit range ("Overflow").
std::int16_t readLanguageFile(const std::filesystem::path& file);

// Rewrites the file whole with `language`. Throws runtime::RuntimeError on failure.
void writeLanguageFile(const std::filesystem::path& file, std::int16_t language);

// The message shown when the start-up fails: "[Index 1001] Errore n. 53: File not found".
std::string startupErrorText(const runtime::RuntimeError& error);

} // namespace hpc
