#pragma once
// One project file calculated as hpc-calc calculates it, from its bytes.

#include <cstdint>
#include <string>

#include "cli/Batch.h"

namespace hpc::web {

struct RunRequest {
    std::string fileName; // its extension chooses the module (.hpc, .hpcf)
    std::string bytes; // the file as stored
    bool json = true;
    char decimalSeparator = ',';
    std::int16_t language = 0;
    std::string designPoint; // "N,M" as hpc-calc's --design-point, or empty
    std::string sizeJacket; // "N,M[,V]" as hpc-calc's --size-jacket, or empty
};

struct RunOutcome {
    cli::ExitStatus status = cli::Calculated;
    std::string text; // the JSON line or the readable report, or why the file was refused
};

RunOutcome runProject(const RunRequest& request);

} // namespace hpc::web
