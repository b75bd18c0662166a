#pragma once
// The controls of a window found by their object names ("txInt(3)", "pCalcola",
// "Stampa"), as the screenshot scenes and the widget tests drive the windows:
// the windows keep their widget pointers to themselves.

#include <QComboBox>
#include <QObject>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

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

// The input box of a module's named box, e.g. "txInt(1)" for beamcolumn::IntBox::b.
template <typename T, typename Name>
requires std::is_enum_v<Name> T* named(const QObject& root, Name box)
{
    return named<T>(root, QString::fromStdString(boxRef(box).name()));
}

// Element `index` of a control array, e.g. ("Label7", 8) for "Label7(8)".
template <typename T>
T* named(const QObject& root, const char* array, int index)
{
    return named<T>(root, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
}

// Chooses entry `index` of a drop-down list as the user does: the list shows the
// entry and reports it chosen.
inline void chooseEntry(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

} // namespace hpcapp
