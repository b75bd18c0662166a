/*
 * Keeps a single translator of Qt's own texts for the program and swaps its catalogue when the
 * language changes, choosing the locale from the language number.
 */
#include "app/shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "session/Session.h"

namespace hpcapp {

namespace {

QLocale localeOf(std::int16_t language)
{
    switch (language) {
    case hpc::Italian: return QLocale(QLocale::Italian);
    case hpc::Spanish: return QLocale(QLocale::Spanish);
    case hpc::English: return QLocale(QLocale::English);
    // Any other number, 0 included, follows the system's locale.
    default: return QLocale::system();
    }
}

QTranslator& qtTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

bool useQtTranslations(std::int16_t language)
{
    QTranslator& translator = qtTranslator();
    // Removed before anything else, so English or a failed load leaves no earlier language's texts
    // installed.
    QCoreApplication::removeTranslator(&translator);
    const QLocale locale = localeOf(language);
    if (locale.language() == QLocale::English) return true; // Qt's texts are written in English
    if (!translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

} // namespace hpcapp
