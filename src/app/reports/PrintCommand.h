#pragma once
// The "Stampa" command of both module windows: the report of the last
// calculation written as a document and a PDF into the user's documents folder,
// the document opened with the desktop's program, the status bar telling where
// both files are. A report that cannot be written is reported in a message box.

#include <QString>

#include "beamcolumn/BeamColumnForm.h"
#include "floor/FloorForm.h"
#include "reports/ReportDocument.h"
#include "session/Session.h"

namespace hpcapp {
class AppDialogs;
}

namespace hpcapp::reports {

// The user's documents folder, or the home folder when there is none.
QString reportFolder();

// Writes the report into `folder`, opens it and says where it is. False, after
// telling the user, when nothing could be written.
bool printReport(const hpc::reports::ReportDocument& report, std::int16_t language, AppDialogs& dialogs,
                 const QString& folder, hpc::StatusBar& status);

// Beam/column window: the Italian or Spanish report; nothing in English, where
// the command is hidden.
void printAction(hpc::beamcolumn::BeamColumnForm& form, const hpc::Session& session, AppDialogs& dialogs,
                 const QString& folder = reportFolder());

// Floor window: the Italian report for Italian, the Spanish one otherwise.
void printAction(hpc::floor::FloorForm& form, const hpc::Session& session, AppDialogs& dialogs,
                 const QString& folder = reportFolder());

} // namespace hpcapp::reports
