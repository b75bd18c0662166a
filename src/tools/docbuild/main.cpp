// docbuild: builds the user guide and the data sheets from their Markdown
// templates, with the numbers of the worked examples calculated by hpc-calc and
// the mortar tables written from the program's presets, and turns them into PDFs.
// With --check it tells whether a built document still agrees with hpc-calc.

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "PdfRender.h"
#include "Placeholders.h"

namespace {

// Returns false only when the file cannot be opened. Otherwise the whole contents are decoded as
// UTF-8 into `text`.
bool readText(const QString& path, QString* text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    *text = QString::fromUtf8(file.readAll());
    return true;
}

// QSaveFile writes to a temporary file and replaces `path` only on commit. A failed write
// therefore leaves any earlier file as it was, and the commit result is the return value.
bool writeText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.toUtf8());
    return file.commit();
}

// Prints the message to stderr and returns 1, so that callers in main can return it directly as
// the exit status.
int fail(const QString& message)
{
    std::fprintf(stderr, "docbuild: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption templateOption("template", "Markdown template.", "file");
    // The language defaults to "it" when --language is not given.
    const QCommandLineOption languageOption("language", "it, es or en.", "code", "it");
    const QCommandLineOption hpcCalcOption("hpc-calc", "The batch calculator.", "file");
    const QCommandLineOption examplesOption("examples", "Folder of the example projects.", "dir");
    const QCommandLineOption markdownOption("markdown", "Filled Markdown to write (or, with --check, to read).",
                                            "file");
    const QCommandLineOption pdfOption("pdf", "PDF to write.", "file");
    const QCommandLineOption titleOption("title", "Document title.", "text");
    const QCommandLineOption subtitleOption("subtitle", "Title-page subtitle.", "text");
    const QCommandLineOption logoOption("logo", "Title-page logo (SVG).", "file");
    const QCommandLineOption versionOption("program-version", "Program version.", "text");
    const QCommandLineOption guideOption("guide", "Title page and table of contents.");
    const QCommandLineOption checkOption("check", "Compare a built document with hpc-calc.");
    parser.addOptions({templateOption, languageOption, hpcCalcOption, examplesOption, markdownOption, pdfOption,
                       titleOption, subtitleOption, logoOption, versionOption, guideOption, checkOption});
    // process() handles --help itself and stops the program on an unknown option.
    parser.process(app);

    QString templateText;
    // Both modes need the template: check uses it as the pattern, and build fills it.
    if (!readText(parser.value(templateOption), &templateText))
        return fail("cannot read the template " + parser.value(templateOption));
    const docbuild::DocumentLanguage language = docbuild::documentLanguage(parser.value(languageOption));
    docbuild::ExampleResults examples(parser.value(hpcCalcOption), parser.value(examplesOption), language);

    // Check mode reads the --markdown file instead of writing it. It prints each difference on its
    // own line and exits 1, or exits 0 when the document matches.
    if (parser.isSet(checkOption)) {
        QString built;
        if (!readText(parser.value(markdownOption), &built))
            return fail("cannot read the built document " + parser.value(markdownOption));
        const QStringList differences = docbuild::checkBuiltDocument(templateText, built, examples);
        for (const QString& d : differences) std::fprintf(stderr, "%s\n", qPrintable(d));
        return differences.isEmpty() ? 0 : 1;
    }

    const docbuild::FillResult filled =
        docbuild::fillTemplate(templateText, examples, language, parser.value(versionOption));
    // Any placeholder error stops the run before a Markdown or PDF file is written. All errors are
    // reported, one per line.
    if (!filled.errors.isEmpty()) return fail(filled.errors.join('\n'));
    // The filled Markdown is written only when --markdown is set. It is written before rendering,
    // so it exists even if the PDF step fails.
    if (parser.isSet(markdownOption) && !writeText(parser.value(markdownOption), filled.text))
        return fail("cannot write " + parser.value(markdownOption));
    docbuild::PdfRequest request;
    request.markdown = filled.text;
    // The base folder is the template's own folder, not the working directory.
    request.baseDir = QFileInfo(parser.value(templateOption)).absolutePath();
    request.outputPath = parser.value(pdfOption);
    request.title = parser.value(titleOption);
    request.subtitle = parser.value(subtitleOption);
    request.logoPath = parser.value(logoOption);
    request.version = parser.value(versionOption);
    request.titlePageAndContents = parser.isSet(guideOption);
    const QString error = docbuild::renderPdf(request, language);
    // renderPdf signals success with an empty error text; any other text becomes the failure
    // message.
    return error.isEmpty() ? 0 : fail(error);
}
