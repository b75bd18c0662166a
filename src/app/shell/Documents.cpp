/*
 * Finds files shipped with the program and hands them, or the maker's web pages, to the desktop
 * through AppDialogs, with messages in the interface language. The program folder is the
 * executable's unless setProgramFolder overrides it, and every data-folder search starts from it.
 * A document that no desktop program opens, or that no data folder holds, is reported in a message
 * box. The guide and the web site pick their target with byLanguage and do nothing when it has
 * none.
 */
#include "app/shell/Documents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "app/shell/AppDialogs.h"
#include "session/Session.h"

namespace hpcapp {

namespace {

// A function-local static, so the override exists before its first use; an empty string means no
// override.
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

QString missingDocumentText(std::int16_t language, const QString& fileName)
{
    const char* text =
        hpc::byLanguage(language, "Il documento \"%1\" non è stato trovato nella cartella del programma.",
                        "No se ha encontrado el documento \"%1\" en la carpeta del programa.",
                        "The document \"%1\" was not found in the program folder.");
    // byLanguage gives null when it has no text for the language (for example 0); the Italian text
    // is used then.
    if (!text) text = "Il documento \"%1\" non è stato trovato nella cartella del programma.";
    return QString::fromUtf8(text).arg(fileName);
}

QString noProgramText(std::int16_t language, const QString& path)
{
    const char* text =
        hpc::byLanguage(language, "Nessun programma disponibile per aprire il documento. Il documento si trova in:\n%1",
                        "No hay ningún programa disponible para abrir el documento. El documento se encuentra en:\n%1",
                        "No program is available to open the document. The document is at:\n%1");
    if (!text) text = "Nessun programma disponibile per aprire il documento. Il documento si trova in:\n%1";
    return QString::fromUtf8(text).arg(path);
}

} // namespace

QString programFolder()
{
    const QString& folder = programFolderOverride();
    // Setting the override to an empty string returns to the executable's folder.
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setProgramFolder(const QString& folder) { programFolderOverride() = folder; }

QStringList programDataFolders()
{
    const QString exe = programFolder();
    // The order decides which copy wins: openProgramDocument stops at the first folder holding the
    // file, so a copy beside the executable shadows the one under ../share.
    return {exe, exe + QStringLiteral("/docs"), exe + QStringLiteral("/../share/strativ-hpc"),
            exe + QStringLiteral("/../share/strativ-hpc/docs")};
}

void openProgramDocument(AppDialogs& dialogs, std::int16_t language, const QString& fileName)
{
    for (const QString& folder : programDataFolders()) {
        const QFileInfo file(QDir(folder), fileName);
        // isFile is false for a folder of that name and for a missing entry, so the search goes on
        // to the next folder.
        if (file.isFile()) {
            // Without a program for PDF files the desktop opens nothing: say where the file is.
            const QString path = file.canonicalFilePath();
            // The canonical path resolves ".." and links, so the message names the file's real
            // location.
            if (!dialogs.openExternal(QUrl::fromLocalFile(path)))
                dialogs.showMessage({hpc::MessageKind::Info, hpc::kApplicationTitle,
                                     noProgramText(language, QDir::toNativeSeparators(path)).toStdString()});
            return;
        }
    }
    // Reached only when none of the four folders holds the file.
    dialogs.showMessage(
        {hpc::MessageKind::Warning, hpc::kApplicationTitle, missingDocumentText(language, fileName).toStdString()});
}

void openUserGuide(AppDialogs& dialogs, std::int16_t language)
{
    // Spanish users read the English guide.
    if (const char* guide = hpc::byLanguage(language, "guida.pdf", "guidaENG.pdf", "guidaENG.pdf"))
        openProgramDocument(dialogs, language, QString::fromUtf8(guide));
}

void openMakerWebSite(AppDialogs& dialogs, std::int16_t language)
{
    const char* address = hpc::byLanguage(language, "https://www.orvane.example/it/", "https://www.orvane.example/es/",
                                          "https://www.orvane.example/en/");
    // The result of openExternal is ignored here, so a failure to open the page shows no message.
    if (address) dialogs.openExternal(QUrl(QString::fromUtf8(address)));
}

} // namespace hpcapp
