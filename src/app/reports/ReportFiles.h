#pragma once
// Writes a report as an OpenDocument text file and as an A4 PDF side by side,
// under one name made of the report, the member and the date and time. Both
// files appear whole or not at all, and never replace a file already there.

#include <QDateTime>
#include <QString>
#include <variant>

#include "reports/ReportDocument.h"

namespace hpcapp::reports {

struct WrittenReport {
    QString documentPath; // .odt
    QString pdfPath;
};

// "Relazione pilastro 2026-12-13 10.15.42".
QString reportBaseName(const QString& prefix, const QString& member, const QDateTime& when);

// The written files, or the reason why nothing was written. They are named
// `baseName`, or "baseName (2)", " (3)"... when a report of that name is already
// in the folder (written by another window or run at the same second): the name
// is claimed when the files are moved into place.
std::variant<WrittenReport, QString> writeReportFiles(const hpc::reports::ReportDocument& report, const QString& folder,
                                                      const QString& baseName);

} // namespace hpcapp::reports
