#pragma once
// The controls of a window found by their object names ("txInt(3)", "pCalcola",
// "Stampa"), as the screenshot scenes and the widget tests drive the windows:
// the windows keep their widget pointers to themselves.

#include <QObject>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace hpcapp {

// The child of `root` named `name`; a missing control is a programming error
// that ends the program with its name.
template <typename T>
T* named(const QObject& root, const QString& name)
{
    T* child = root.findChild<T*>(name);
    if (!child) {
        std::fprintf(stderr, "no control named %s\n", qPrintable(name));
        std::abort();
    }
    return child;
}

// Element `index` of a control array, e.g. ("txInt", 3) for "txInt(3)".
template <typename T>
T* named(const QObject& root, const char* array, int index)
{
    return named<T>(root, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
}

} // namespace hpcapp
