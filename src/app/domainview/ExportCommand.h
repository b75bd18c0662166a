#pragma once
// strativ-hpc --export-xlsx=FILE PROJECT.hpc: calculates the column of a
// project as "Calcola" would and writes the workbook of its domains (and of the
// design actions of its companion table, when there is one) to FILE,
// without a window. The domain files go to a private temporary folder, so the
// user's own are not replaced; messages go to the standard error.

#include <QStringList>

#include "session/Session.h"

namespace hpcapp::domainview {

bool exportRequested(const QStringList& arguments);

// Exit status: 0 written, 2 the project's input check failed or its calculation
// was not completed, 1 anything else (bad usage, unreadable project, a beam, a
// workbook that cannot be written). File names are the command line's bytes.
int exportFromCommandLine(int argc, char** argv, const hpc::Session& session);

} // namespace hpcapp::domainview
