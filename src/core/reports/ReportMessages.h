#pragma once
// What the print command tells the user: where the report was written, that no
// program could open it, or that it could not be written. Italian when no
// language has been chosen.

#include <cstdint>
#include <string>

namespace hpc::reports {

// Status-bar caption after the report was written: the folder and the name the
// document and the PDF share, short enough for the status bar.
std::string reportWritten(std::int16_t language, const std::string& folder, const std::string& baseName);

// Message when the desktop has no program for the document.
std::string reportNotOpened(std::int16_t language, const std::string& documentPath, const std::string& pdfPath);

// Message when the report could not be written (nothing was left behind).
std::string reportNotWritten(std::int16_t language, const std::string& folder, const std::string& reason);

// First part of the written files' names: "Relazione" or "Informe".
const char* reportFilePrefix(std::int16_t language);

} // namespace hpc::reports
