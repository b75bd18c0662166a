#pragma once
// Turns a filled Markdown document into an A4 PDF: an optional title page and
// table of contents, tables with ruled cells, figures scaled to the text width,
// and the page number at the foot of every page after the title page.

#include <QString>

namespace docbuild {

struct DocumentLanguage;

struct PdfRequest {
    QString markdown; // the filled Markdown text
    QString baseDir; // folder that relative figure paths start from
    QString outputPath;
    QString title; // running title in the foot line, and the title page's title
    QString subtitle; // title page only
    QString logoPath; // title page only
    QString version; // title page only
    bool titlePageAndContents = false;
};

// Writes the PDF; returns an error text, empty on success.
QString renderPdf(const PdfRequest& request, const DocumentLanguage& language);

} // namespace docbuild
