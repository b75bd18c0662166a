#include "app/reports/PrintRun.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "app/reports/ReportFiles.h"
#include "beamcolumn/Driver.h"
#include "beamcolumn/FormSwitches.h"
#include "beamcolumn/Loaders.h"
#include "beamcolumn/ProjectFile.h"
#include "floor/FloorDriver.h"
#include "floor/FloorInfoPanel.h"
#include "floor/FloorLoaders.h"
#include "floor/FloorProjectFile.h"
#include "floor/FloorSwitches.h"
#include "reports/BeamColumnReport.h"
#include "reports/FloorReport.h"
#include "reports/ReportMessages.h"
#include "runtime/RuntimeError.h"
#include "session/SharedMessages.h"

namespace hpcapp::reports {

namespace {

enum Exit { Written = 0, Unreadable = 1, NotCalculated = 2 };

// File and folder names as the command line gives them: the bytes of a name
// that is not valid text in the user's encoding still open the same file.
struct Request {
    std::string file;
    std::int16_t language = hpc::Italian;
    std::string outFolder; // empty: the current folder
};

void printError(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }
void printError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

const char* valueAfter(int argc, char** argv, const char* option)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return argv[i + 1];
    return "";
}

std::optional<Request> parse(int argc, char** argv)
{
    Request request;
    request.file = valueAfter(argc, argv, "--print");
    const std::string language = valueAfter(argc, argv, "--language");
    if (language == "2")
        request.language = hpc::Spanish;
    else if (!language.empty() && language != "1")
        return std::nullopt;
    request.outFolder = valueAfter(argc, argv, "--out");
    if (request.file.empty()) return std::nullopt;
    return request;
}

// True when the name survives the way through the program's text: a folder
// whose name does not (bytes that are not valid in the user's encoding) would
// be written under another name.
bool representable(const std::string& name)
{
    return QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(name))).toStdString() == name;
}

// The folder the report goes to, made when missing; the reason when it cannot be used.
std::optional<std::string> prepareOutFolder(const std::string& folder)
{
    if (!representable(folder)) return "the name is not valid text in the user's character encoding";
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec))
        return std::strerror(ENOTDIR);
    std::filesystem::create_directories(folder, ec);
    if (ec) return ec.message();
    return std::nullopt;
}

hpc::reports::ReportDocument buildReport(const hpc::beamcolumn::BeamColumnForm& form, const hpc::Session& session)
{
    return hpc::reports::beamColumnReport(form, session.language, session.decimalSeparator, session.dataDir);
}

hpc::reports::ReportDocument buildReport(const hpc::floor::FloorForm& form, const hpc::Session& session)
{
    return hpc::reports::floorReport(form, session.language, session.decimalSeparator);
}

void printMessages(const hpc::RecordingUserInterface& ui)
{
    for (const hpc::Message& m : ui.messages) printError(QString::fromStdString(m.text));
}

// Why the calculation was not completed: the status bar's note, or the run-time
// error the window showed.
std::string notCompletedText(const hpc::RecordingUserInterface& ui, std::size_t firstShown,
                             const hpc::StatusBar& status, std::int16_t language)
{
    const std::string why =
        hpc::messages::calculationInterruption(ui.messages, firstShown, status.caption).value_or(status.caption);
    return hpc::messages::isCalculationNotCompleted(why) ? why : hpc::messages::calculationNotCompleted(language, why);
}

// What the window does on "Apri" with the file, then on "Calcola", then "Stampa".
template <typename Form>
int openCalculateAndPrint(const Request& request, char separator)
{
    const QTemporaryDir domainFolder; // a column's domain files stay out of the user's folder
    hpc::RecordingUserInterface ui;
    const hpc::Session session{separator, request.language, domainFolder.path().toStdString(), &ui};
    Form form;
    formLoad(form, session);
    if (!loadProjectFile(form, request.file, session)) {
        printMessages(ui);
        return Unreadable;
    }
    openProject(form, "", std::filesystem::absolute(request.file).parent_path(), session);
    const std::size_t shownBefore = ui.messages.size();
    if (const auto missing = calculate(form, session)) {
        printError(request.file + ": input check failed at " + missing->name());
        return NotCalculated;
    }
    if (!form.printEnabled) {
        printError(request.file + ": " + notCompletedText(ui, shownBefore, form.status, request.language));
        return NotCalculated;
    }
    const hpc::reports::ReportDocument report = buildReport(form, session);
    const std::string outFolder = request.outFolder.empty() ? std::string(".") : request.outFolder;
    if (const auto why = prepareOutFolder(outFolder)) {
        printError(hpc::reports::reportNotWritten(request.language, outFolder, *why));
        return Unreadable;
    }
    const QString baseName = reportBaseName(QString::fromUtf8(hpc::reports::reportFilePrefix(request.language)),
                                            QString::fromStdString(report.member), QDateTime::currentDateTime());
    const auto written = writeReportFiles(report, QFile::decodeName(QByteArray::fromStdString(outFolder)), baseName);
    if (const QString* error = std::get_if<QString>(&written)) {
        printError(hpc::reports::reportNotWritten(request.language, outFolder, error->toStdString()));
        return Unreadable;
    }
    const WrittenReport& files = std::get<WrittenReport>(written);
    std::printf("%s\n%s\n", QFile::encodeName(QDir::toNativeSeparators(files.documentPath)).constData(),
                QFile::encodeName(QDir::toNativeSeparators(files.pdfPath)).constData());
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return Written;
    // The files are written, but the script cannot learn where.
    printError(std::string("standard output: ") + std::strerror(errno));
    return Unreadable;
}

} // namespace

bool printRequested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--print") == 0) return true;
    return false;
}

int printFromCommandLine(int argc, char** argv, char decimalSeparator)
{
    const std::optional<Request> request = parse(argc, argv);
    if (!request) {
        printError(std::string("usage: strativ-hpc --print FILE.hpc|FILE.hpcf [--language 1|2] [--out DIR]"));
        return Unreadable;
    }
    const QString suffix = QFileInfo(QFile::decodeName(QByteArray::fromStdString(request->file))).suffix().toLower();
    try {
        if (suffix == QLatin1String("hpc"))
            return openCalculateAndPrint<hpc::beamcolumn::BeamColumnForm>(*request, decimalSeparator);
        if (suffix == QLatin1String("hpcf"))
            return openCalculateAndPrint<hpc::floor::FloorForm>(*request, decimalSeparator);
    } catch (const runtime::RuntimeError& e) {
        printError(request->file + ": " + e.description());
        return Unreadable;
    }
    printError(request->file + ": not a project file (.hpc or .hpcf)");
    return Unreadable;
}

} // namespace hpcapp::reports
