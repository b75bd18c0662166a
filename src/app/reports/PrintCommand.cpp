/*
 * Implements the print command of both module windows. A printAction overload checks that the form
 * may print, builds that module's report, and passes it to printReport. printReport names the
 * files from the language's prefix, the report's member and the current time, then writes them
 * with writeReportFiles. It reports the outcome through the dialogs and the form's status bar.
 */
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
    // A documents path that is empty or does not exist on disk falls back to the home folder.
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

bool printReport(const hpc::reports::ReportDocument& report, std::int16_t language, AppDialogs& dialogs,
                 const QString& folder, hpc::StatusBar& status)
{
    // The time stamp goes into the base name, so each run writes new files instead of replacing
    // earlier ones.
    const QString baseName = reportBaseName(QString::fromUtf8(hpc::reports::reportFilePrefix(language)),
                                            QString::fromStdString(report.member), QDateTime::currentDateTime());
    const auto written = writeReportFiles(report, folder, baseName);
    if (const QString* error = std::get_if<QString>(&written)) {
        dialogs.showMessage({hpc::MessageKind::Error, hpc::kApplicationTitle,
                             hpc::reports::reportNotWritten(language, QDir::toNativeSeparators(folder).toStdString(),
                                                            error->toStdString())});
        return false;
    }
    const WrittenReport& files = std::get<WrittenReport>(written);
    const std::string documentPath = QDir::toNativeSeparators(files.documentPath).toStdString();
    const std::string pdfPath = QDir::toNativeSeparators(files.pdfPath).toStdString();
    // The status bar is set before trying to open the document, so it names the files even when
    // opening fails.
    status = hpc::StatusBar{
        hpc::reports::reportWritten(language, QDir::toNativeSeparators(folder).toStdString(), baseName.toStdString())};
    // Failing to open the document is only information: the files exist, the message gives both
    // paths, and the result stays true.
    if (!dialogs.openExternal(QUrl::fromLocalFile(files.documentPath)))
        dialogs.showMessage({hpc::MessageKind::Info, hpc::kApplicationTitle,
                             hpc::reports::reportNotOpened(language, documentPath, pdfPath)});
    return true;
}

void printAction(hpc::beamcolumn::BeamColumnForm& form, const hpc::Session& session, AppDialogs& dialogs,
                 const QString& folder)
{
    // Reports exist only in Italian and Spanish; in any other language this does nothing.
    if (session.language != hpc::Italian && session.language != hpc::Spanish) return;
    // printEnabled gates both overloads; a form where it is false writes nothing and shows no
    // message.
    if (!form.printEnabled) return;
    printReport(hpc::reports::beamColumnReport(form, session.language, session.decimalSeparator, session.dataDir),
                session.language, dialogs, folder, form.status);
}

void printAction(hpc::floor::FloorForm& form, const hpc::Session& session, AppDialogs& dialogs, const QString& folder)
{
    // No language check here: floorReport receives session.language whatever it is.
    if (!form.printEnabled) return;
    printReport(hpc::reports::floorReport(form, session.language, session.decimalSeparator), session.language, dialogs,
                folder, form.status);
}

} // namespace hpcapp::reports
