#pragma once
// Renders one window in a given state to a PNG file, for the documentation.
// Started with --screenshot=launcher|beam|column|presets|help|floor|floor-calculated|floor-support
// --language=N --out=FILE.

#include <QStringList>

#include "session/Session.h"

namespace hpcapp {

class AppDialogs;

// Returns the exit status; handles the arguments when they ask for a screenshot.
int takeScreenshot(const QStringList& arguments, hpc::Session& session, AppDialogs& dialogs);

bool screenshotRequested(const QStringList& arguments);

} // namespace hpcapp
