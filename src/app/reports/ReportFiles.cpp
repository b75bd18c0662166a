#include "app/reports/ReportFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <optional>

#include "app/reports/OdtPageNumbers.h"
#include "app/reports/ReportRendering.h"

namespace hpcapp::reports {

namespace {

constexpr int kPdfDotsPerInch = 300;

bool taken(const QDir& folder, const QString& baseName)
{
    return QFileInfo::exists(folder.filePath(baseName + QStringLiteral(".odt"))) ||
           QFileInfo::exists(folder.filePath(baseName + QStringLiteral(".pdf")));
}

// The writers close the device they are given; each file is produced in memory
// and then saved through a QSaveFile, which leaves nothing behind unless committed.
std::optional<QByteArray> odtBytes(const hpc::reports::ReportDocument& report)
{
    QTextDocument document;
    renderReport(report, document, kOdfUnits);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "ODF");
    if (!writer.write(&document)) return std::nullopt;
    // Page numbers as the PDF has them; without them the document is still whole.
    return withPageNumbers(buffer.data()).value_or(buffer.data());
}

QByteArray pdfBytes(const hpc::reports::ReportDocument& report, const QString& title)
{
    QTextDocument document;
    renderReport(report, document, printUnits());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Strativ HPC"));
        pdf.setResolution(kPdfDotsPerInch);
        // The document keeps 2 cm margins of its own when it is printed.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        document.print(&pdf);
    }
    return buffer.data();
}

// Writes the bytes to a temporary file beside `file`; the caller commits.
bool stage(QSaveFile& file, const QByteArray& bytes, QString& error)
{
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
    error = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace

QString reportBaseName(const QString& prefix, const QString& member, const QDateTime& when, const QString& folder)
{
    const QString stem =
        QStringLiteral("%1 %2 %3").arg(prefix, member, when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")));
    const QDir dir(folder);
    QString name = stem;
    for (int n = 2; taken(dir, name); ++n) name = QStringLiteral("%1 (%2)").arg(stem).arg(n);
    return name;
}

std::variant<WrittenReport, QString> writeReportFiles(const hpc::reports::ReportDocument& report, const QString& folder,
                                                      const QString& baseName)
{
    const QDir dir(folder);
    const WrittenReport paths{dir.filePath(baseName + QStringLiteral(".odt")),
                              dir.filePath(baseName + QStringLiteral(".pdf"))};
    const std::optional<QByteArray> odtData = odtBytes(report);
    if (!odtData) return QStringLiteral("OpenDocument");
    QSaveFile odt(paths.documentPath);
    QSaveFile pdf(paths.pdfPath);
    QString error;
    if (!stage(odt, *odtData, error) || !stage(pdf, pdfBytes(report, baseName), error)) return error;
    if (!odt.commit()) return odt.errorString();
    if (!pdf.commit()) {
        const QString why = pdf.errorString();
        QFile::remove(paths.documentPath); // the pair or nothing
        return why;
    }
    return paths;
}

} // namespace hpcapp::reports
