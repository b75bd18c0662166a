#pragma once
// What the program's command line asks for once the window-free modes (such as
// --screenshot) have been handled: the launcher, a project file to open (what
// the file manager runs), the usage or the version, or a mistake to report.

#include <QString>
#include <QStringList>

namespace hpcapp {

struct StartRequest {
    enum class Kind { Launcher, OpenProject, Help, Version, Invalid };
    Kind kind = Kind::Launcher;
    QString projectFile; // OpenProject
    QString text; // Help, Version: what to print on standard output; Invalid: on standard error
};

// `arguments` as QApplication::arguments() gives them (program name first).
StartRequest startRequest(const QStringList& arguments);

} // namespace hpcapp
