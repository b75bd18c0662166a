#include "app/reports/PrintCommand.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include "app/reports/ReportFiles.h"
#include "app/shell/AppDialogs.h"
#include "reports/BeamColumnReport.h"
#include "reports/FloorReport.h"
#include "reports/ReportMessages.h"

namespace hpcapp::reports {

QString reportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

bool printReport(const hpc::reports::ReportDocument& report, std::int16_t lingua, AppDialogs& dialogs,
                 const QString& folder, hpc::StatusBar& status)
{
    const QString baseName =
        reportBaseName(QString::fromUtf8(hpc::reports::reportFilePrefix(lingua)), QString::fromStdString(report.member),
                       QDateTime::currentDateTime());
    const auto written = writeReportFiles(report, folder, baseName);
    if (const QString* error = std::get_if<QString>(&written)) {
        dialogs.showMessage({hpc::MessageKind::Error, hpc::kApplicationTitle,
                             hpc::reports::reportNotWritten(lingua, QDir::toNativeSeparators(folder).toStdString(),
                                                            error->toStdString())});
        return false;
    }
    const WrittenReport& files = std::get<WrittenReport>(written);
    const std::string documentPath = QDir::toNativeSeparators(files.documentPath).toStdString();
    const std::string pdfPath = QDir::toNativeSeparators(files.pdfPath).toStdString();
    status = hpc::StatusBar{
        hpc::reports::reportWritten(lingua, QDir::toNativeSeparators(folder).toStdString(), baseName.toStdString())};
    if (!dialogs.openExternal(QUrl::fromLocalFile(files.documentPath)))
        dialogs.showMessage({hpc::MessageKind::Info, hpc::kApplicationTitle,
                             hpc::reports::reportNotOpened(lingua, documentPath, pdfPath)});
    return true;
}

void Stampa(hpc::beamcolumn::BeamColumnForm& form, const hpc::Session& session, AppDialogs& dialogs,
            const QString& folder)
{
    if (session.lingua != hpc::Italian && session.lingua != hpc::Spanish) return;
    if (!form.stampaEnabled) return;
    printReport(hpc::reports::beamColumnReport(form, session.lingua, session.decimalSeparator, session.dataDir),
                session.lingua, dialogs, folder, form.status);
}

void Stampa(hpc::floor::FloorForm& form, const hpc::Session& session, AppDialogs& dialogs, const QString& folder)
{
    if (!form.stampaEnabled) return;
    printReport(hpc::reports::floorReport(form, session.lingua, session.decimalSeparator), session.lingua, dialogs,
                folder, form.status);
}

} // namespace hpcapp::reports
