// Strativ HPC: design aid for strengthening reinforced-concrete beams, columns
// and floors with a thin jacket of high-performance fibre-reinforced mortar.

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "app/domainview/ExportCommand.h"
#include "app/reports/PrintRun.h"
#include "app/shell/AppDialogs.h"
#include "app/shell/CommandLine.h"
#include "app/shell/Pictures.h"
#include "app/shell/Screenshots.h"
#include "app/shell/StartupSequence.h"
#include "form/NumericInput.h"
#include "session/DataFolder.h"

namespace {

char userDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point == QLatin1String(".") ? '.' : ',';
}

std::filesystem::path dataFolder()
{
    const std::filesystem::path folder = hpc::defaultDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

// Start-up timing: ends the program once the first window has been painted.
class ExitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::puts("shown");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

std::filesystem::path projectFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents.toStdString();
    return QDir::homePath().toStdString();
}

// Prints the usage or the version when that is what was asked for.
bool answeredInformationRequest(const hpcapp::StartRequest& request)
{
    if (request.kind != hpcapp::StartRequest::Kind::Help && request.kind != hpcapp::StartRequest::Kind::Version)
        return false;
    std::fputs(request.text.toLocal8Bit().constData(), stdout);
    return true;
}

QStringList commandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer without a display. After the toolkit has
    // taken its own options out ("-platform offscreen --help") they are
    // looked for once more, with the rest of the request.
    if (answeredInformationRequest(hpcapp::startRequest(commandLine(argc, argv)))) return 0;
    // A report for a script is written without showing any window.
    if (hpcapp::reports::printRequested(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The toolkit has set the C library's locale from the environment. Numbers
    // written or read by any library in the process (the workbook writer's
    // printf, strtod) keep the point whatever the user's locale; the windows
    // use the user's decimal separator through their own logic.
    std::setlocale(LC_NUMERIC, "C");
    hpcapp::loadResources();
    QApplication::setApplicationName(QStringLiteral("strativ-hpc"));
    QApplication::setApplicationDisplayName(QStringLiteral("Strativ HPC"));
    QApplication::setWindowIcon(hpcapp::applicationIcon());
    QApplication::setStyle(QStringLiteral("Fusion"));

    hpcapp::QtDialogs dialogs;
    hpc::Session session;
    session.decimalSeparator = userDecimalSeparator();
    session.dataDir = dataFolder();
    session.ui = &dialogs;

    const QStringList arguments = QApplication::arguments();
    if (hpcapp::reports::printRequested(argc, argv))
        return hpcapp::reports::printFromCommandLine(argc, argv, session.decimalSeparator);
    if (hpcapp::screenshotRequested(arguments)) return hpcapp::takeScreenshot(arguments, session, dialogs);
    if (hpcapp::domainview::exportRequested(arguments))
        return hpcapp::domainview::exportFromCommandLine(argc, argv, session);
    const hpcapp::StartRequest start = hpcapp::startRequest(arguments);
    if (answeredInformationRequest(start)) return 0;
    if (start.kind == hpcapp::StartRequest::Kind::Invalid) {
        std::fputs(start.text.toLocal8Bit().constData(), stderr);
        return 1;
    }
    ExitAfterFirstPaint exitAfterFirstPaint;
    if (arguments.contains(QStringLiteral("--exit-when-shown"))) app.installEventFilter(&exitAfterFirstPaint);
    return hpcapp::runStartupSequence(session, dialogs, {session.dataDir, projectFolder()}, hpcapp::systemLanguageId(),
                                      start.projectFile);
}
