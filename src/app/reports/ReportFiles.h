#pragma once
// Writes a report as an OpenDocument text file and as an A4 PDF side by side,
// under one name made of the report, the member and the date and time. Both
// files appear whole or not at all.

#include <QDateTime>
#include <QString>
#include <variant>

#include "reports/ReportDocument.h"

namespace hpcapp::reports {

struct WrittenReport {
    QString documentPath; // .odt
    QString pdfPath;
};

// "Relazione pilastro 2026-12-13 10.15.42", with " (2)", " (3)"... when a
// report of that second is already in the folder.
QString reportBaseName(const QString& prefix, const QString& member, const QDateTime& when, const QString& folder);

// The written files, or the reason why nothing was written.
std::variant<WrittenReport, QString> writeReportFiles(const hpc::reports::ReportDocument& report, const QString& folder,
                                                      const QString& baseName);

} // namespace hpcapp::reports
