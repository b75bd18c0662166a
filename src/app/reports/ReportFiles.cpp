/*
 * Renders one report twice and writes both results side by side. The OpenDocument copy is laid out
 * in ODF units and the PDF copy in print units, each into an in-memory buffer. Both byte arrays
 * then go into staged files, which are published together under one stem. If the OpenDocument
 * writer fails, no staged file is created. If any staged write or the publication fails, its error
 * text is returned instead of the paths.
 */
#include "app/reports/ReportFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <filesystem>
#include <optional>

#include "app/reports/OdtPageNumbers.h"
#include "app/reports/ReportRendering.h"
#include "app/shell/NewFiles.h"

namespace hpcapp::reports {

namespace {

// The PDF writer's resolution; the document's layout is scaled to it when printed.
constexpr int kPdfDotsPerInch = 300;

// The writers close the device they are given: each file is produced in memory,
// then written to a staged file and moved into place.
std::optional<QByteArray> odtBytes(const hpc::reports::ReportDocument& report)
{
    QTextDocument document;
    // ODF units keep column widths in points and other lengths at 96 per inch, the way the ODF
    // writer reads them.
    renderReport(report, document, kOdfUnits);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "ODF");
    // A failed ODF write gives no bytes, which writeReportFiles reports as "OpenDocument".
    if (!writer.write(&document)) return std::nullopt;
    // Page numbers as the PDF has them; without them the document is still whole.
    return withPageNumbers(buffer.data()).value_or(buffer.data());
}

QByteArray pdfBytes(const hpc::reports::ReportDocument& report, const QString& title)
{
    QTextDocument document;
    // Print units lay the document out at the toolkit's default resolution, from which printing
    // scales it.
    renderReport(report, document, printUnits());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer is scoped so that it ends before the buffer's bytes are taken below.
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

} // namespace

QString reportBaseName(const QString& prefix, const QString& member, const QDateTime& when)
{
    // The time uses dots rather than colons, which some file systems refuse in names.
    return QStringLiteral("%1 %2 %3").arg(prefix, member, when.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")));
}

std::variant<WrittenReport, QString> writeReportFiles(const hpc::reports::ReportDocument& report, const QString& folder,
                                                      const QString& baseName)
{
    // Folder and name are turned into local file-name bytes before the paths are built from them.
    const std::filesystem::path dir(QFile::encodeName(folder).toStdString());
    const std::string stem = QFile::encodeName(baseName).toStdString();
    // Both documents are made before any staged file exists, so a failed render leaves nothing
    // behind.
    const std::optional<QByteArray> odtData = odtBytes(report);
    if (!odtData) return QStringLiteral("OpenDocument");
    const QByteArray pdfData = pdfBytes(report, baseName);
    hpcapp::StagedFile odt(dir / (stem + ".odt"));
    hpcapp::StagedFile pdf(dir / (stem + ".pdf"));
    // The OpenDocument file is written first; the first failing write returns its error, so the
    // PDF is then not attempted.
    for (hpcapp::StagedFile* file : {&odt, &pdf}) {
        const QByteArray& bytes = file == &odt ? *odtData : pdfData;
        if (!file->write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
            return QString::fromLocal8Bit(file->error());
    }
    // The suffixes are given in the same order as the files, so paths[0] below is the .odt and
    // paths[1] the .pdf.
    const auto published = hpcapp::publishUnderNewNames({&odt, &pdf}, dir, stem, {".odt", ".pdf"});
    if (const std::string* error = std::get_if<std::string>(&published)) return QString::fromLocal8Bit(*error);
    const auto& paths = std::get<std::vector<std::filesystem::path>>(published);
    return WrittenReport{QFile::decodeName(paths[0].c_str()), QFile::decodeName(paths[1].c_str())};
}

} // namespace hpcapp::reports
