#include "app/shell/StartupSequence.h"

#include <QApplication>
#include <QLocale>

#include "app/beamcolumn/BeamColumnWindow.h"
#include "app/floor/FloorWindow.h"
#include "app/shell/AppDialogs.h"
#include "app/shell/IntroWindow.h"
#include "app/shell/QtTranslations.h"
#include "session/LanguageFile.h"
#include "session/Startup.h"

namespace hpcapp {

int systemLanguageId()
{
    // Only Italian is told apart; any other language starts without a choice.
    return QLocale::system().language() == QLocale::Italian ? hpc::kItalianLanguageId : 0;
}

namespace {

// A freshly loaded module window, shown modally; true when the user asked for
// the other module.
template <typename Window>
bool runModuleWindow(hpc::Session& session, AppDialogs& dialogs, const StartupFolders& folders,
                     const QString& projectFile)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Window window({session, dialogs, folders.projects});
    QApplication::restoreOverrideCursor();
    if (!projectFile.isEmpty()) window.openProjectFile(projectFile);
    window.exec();
    return window.switchRequested();
}

} // namespace

int runStartupSequence(hpc::Session& session, AppDialogs& dialogs, const StartupFolders& folders, int systemLanguage,
                       const QString& projectFile)
{
    hpc::Modulo moduloScelto = hpc::Modulo::None;
    QString fileToOpen = projectFile;
    for (;;) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            session.language = hpc::loadStartLanguage(folders.data, systemLanguage, moduloScelto);
        } catch (const runtime::RuntimeError& e) {
            QApplication::restoreOverrideCursor();
            dialogs.showMessage({hpc::MessageKind::Error, hpc::kApplicationTitle, hpc::startupErrorText(e)});
            return 1;
        }
        QApplication::restoreOverrideCursor();
        useQtTranslations(session.language);
        if (!fileToOpen.isEmpty()) {
            moduloScelto = hpc::projectModule(fileToOpen.toStdString());
        } else {
            IntroWindow launcher(session, moduloScelto, dialogs);
            launcher.exec();
        }
        useQtTranslations(session.language); // the language may have been chosen in the launcher
        // Closing the launcher without a choice reopens the module chosen last.
        bool switchRequested = false;
        if (moduloScelto == hpc::Modulo::BeamColumn)
            switchRequested = runModuleWindow<beamcolumn::BeamColumnWindow>(session, dialogs, folders, fileToOpen);
        else if (moduloScelto == hpc::Modulo::Floor)
            switchRequested = runModuleWindow<floor::FloorWindow>(session, dialogs, folders, fileToOpen);
        fileToOpen.clear(); // a module switch shows the launcher as usual
        if (!switchRequested) return 0;
    }
}

} // namespace hpcapp
