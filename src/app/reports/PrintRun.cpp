#include "app/reports/PrintRun.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "app/reports/ReportFiles.h"
#include "beamcolumn/FormLogic.h"
#include "floor/FloorLogic.h"
#include "reports/BeamColumnReport.h"
#include "reports/FloorReport.h"
#include "reports/ReportMessages.h"
#include "vb/VbError.h"

namespace hpcapp::reports {

namespace {

enum Exit { Written = 0, Unreadable = 1, NotCalculated = 2 };

struct Request {
    QString file;
    std::int16_t lingua = hpc::Italian;
    QString outFolder = QDir::currentPath();
};

void printError(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

QString valueAfter(const QStringList& arguments, const QString& option)
{
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

std::optional<Request> parse(const QStringList& arguments)
{
    Request request;
    request.file = valueAfter(arguments, QStringLiteral("--print"));
    const QString language = valueAfter(arguments, QStringLiteral("--language"));
    if (language == QLatin1String("2"))
        request.lingua = hpc::Spanish;
    else if (!language.isEmpty() && language != QLatin1String("1"))
        return std::nullopt;
    const QString out = valueAfter(arguments, QStringLiteral("--out"));
    if (!out.isEmpty()) request.outFolder = out;
    if (request.file.isEmpty()) return std::nullopt;
    return request;
}

hpc::reports::ReportDocument buildReport(const hpc::beamcolumn::BeamColumnForm& form, const hpc::Session& session)
{
    return hpc::reports::beamColumnReport(form, session.lingua, session.decimalSeparator, session.dataDir);
}

hpc::reports::ReportDocument buildReport(const hpc::floor::FloorForm& form, const hpc::Session& session)
{
    return hpc::reports::floorReport(form, session.lingua, session.decimalSeparator);
}

void printMessages(const hpc::RecordingUserInterface& ui)
{
    for (const hpc::Message& m : ui.messages) printError(QString::fromStdString(m.text));
}

// What the window does on "Apri" with the file, then on "Calcola", then "Stampa".
template <typename Form>
int openCalculateAndPrint(const Request& request, char separator)
{
    const QTemporaryDir domainFolder; // a column's domain files stay out of the user's folder
    hpc::RecordingUserInterface ui;
    const hpc::Session session{separator, request.lingua, domainFolder.path().toStdString(), &ui};
    Form form;
    formLoad(form, session);
    const QFileInfo file(request.file);
    if (!Aprifile(form, request.file.toStdString(), session)) {
        printMessages(ui);
        return Unreadable;
    }
    openProject(form, "", file.absolutePath().toStdString(), session);
    if (const auto missing = Calcola(form, session)) {
        printError(
            QStringLiteral("%1: input check failed at %2").arg(request.file, QString::fromStdString(missing->name())));
        return NotCalculated;
    }
    if (!form.stampaEnabled) {
        printMessages(ui);
        printError(QStringLiteral("%1: %2").arg(request.file, QString::fromStdString(form.status.caption)));
        return NotCalculated;
    }
    const hpc::reports::ReportDocument report = buildReport(form, session);
    if (!QDir().mkpath(request.outFolder)) {
        printError(QString::fromStdString(
            hpc::reports::reportNotWritten(request.lingua, request.outFolder.toStdString(), "")));
        return Unreadable;
    }
    const QString baseName =
        reportBaseName(QString::fromUtf8(hpc::reports::reportFilePrefix(request.lingua)),
                       QString::fromStdString(report.member), QDateTime::currentDateTime(), request.outFolder);
    const auto written = writeReportFiles(report, request.outFolder, baseName);
    if (const QString* error = std::get_if<QString>(&written)) {
        printError(QString::fromStdString(
            hpc::reports::reportNotWritten(request.lingua, request.outFolder.toStdString(), error->toStdString())));
        return Unreadable;
    }
    const WrittenReport& files = std::get<WrittenReport>(written);
    std::printf("%s\n%s\n", QDir::toNativeSeparators(files.documentPath).toLocal8Bit().constData(),
                QDir::toNativeSeparators(files.pdfPath).toLocal8Bit().constData());
    return Written;
}

} // namespace

bool printRequested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--print") == 0) return true;
    return false;
}

int printFromCommandLine(const QStringList& arguments, char decimalSeparator)
{
    const std::optional<Request> request = parse(arguments);
    if (!request) {
        printError(QStringLiteral("usage: strativ-hpc --print FILE.hpc|FILE.hpcf [--language 1|2] [--out DIR]"));
        return Unreadable;
    }
    const QString suffix = QFileInfo(request->file).suffix().toLower();
    try {
        if (suffix == QLatin1String("hpc"))
            return openCalculateAndPrint<hpc::beamcolumn::BeamColumnForm>(*request, decimalSeparator);
        if (suffix == QLatin1String("hpcf"))
            return openCalculateAndPrint<hpc::floor::FloorForm>(*request, decimalSeparator);
    } catch (const vb::RuntimeError& e) {
        printError(QStringLiteral("%1: %2").arg(request->file, QString::fromStdString(e.description())));
        return Unreadable;
    }
    printError(QStringLiteral("%1: not a project file (.hpc or .hpcf)").arg(request->file));
    return Unreadable;
}

} // namespace hpcapp::reports
