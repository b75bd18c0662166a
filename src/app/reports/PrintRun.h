#pragma once
// strativ-hpc --print FILE.hpc|FILE.hpcf --language 1|2 --out DIR
// Opens the project, calculates as "Calcola" does and writes the report's
// document and PDF into DIR without showing a window, printing the two paths.
// Exit status 0 when written, 2 when the input check fails or the calculation
// cannot be completed, 1 when the file cannot be read or the report written.

namespace hpcapp::reports {

// True when the command line asks for a report (looked at before the
// application object exists, to choose the offscreen platform).
bool printRequested(int argc, char** argv);

// File and folder names are taken as the command line's bytes.
int printFromCommandLine(int argc, char** argv, char decimalSeparator);

} // namespace hpcapp::reports
