/*
 * Renders a Markdown document into an A4 PDF through a QTextDocument laid out in 1/96-inch units.
 * renderPdf parses the Markdown, swaps each image reference for a figure rasterised at its printed
 * width, styles tables and blocks, and paginates the body to the text area minus a foot band. When
 * a title page is asked for, it builds a separate contents document and rebuilds it until its own
 * page count stops shifting the page numbers it lists. It then paints the title page, the contents
 * pages and the body pages in order; each page is a clipped slice of the continuous layout with a
 * foot line. Output goes to a QSaveFile that is committed only at the end, and every failure
 * returns an error text.
 */
#include "PdfRender.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrlQuery>
#include <vector>

#include "Placeholders.h"

namespace docbuild {

namespace {

// The program's label colour, used for the headings.
const QColor kHeadingColour(43, 109, 166);
// Colour of the table borders and of the rule above the foot line.
const QColor kRuleColour(150, 170, 190);
const QColor kHeaderCellColour(226, 236, 247);
const QColor kCodeBackground(240, 242, 245);
constexpr double kFootHeight = 30; // 1/96 inch units, below the text area
constexpr int kFigureOversampling = 3; // figures are rasterised at three times their printed size

// One font family serves the body, the contents, the foot (at 8 pt) and the title page (at 26 and
// 13 pt); only the size and weight change.
QFont bodyFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9.5);
    return font;
}

// %1 is the number of the current printed page and %2 the total. Like contentsTitle and
// versionText, any code other than "es" or "en" gets the Italian text.
QString pageText(const DocumentLanguage& language)
{
    if (language.code == QLatin1String("es")) return QStringLiteral("Página %1 de %2");
    if (language.code == QLatin1String("en")) return QStringLiteral("Page %1 of %2");
    return QStringLiteral("Pagina %1 di %2");
}

QString versionText(const DocumentLanguage& language)
{
    if (language.code == QLatin1String("es")) return QStringLiteral("Versión %1");
    if (language.code == QLatin1String("en")) return QStringLiteral("Version %1");
    return QStringLiteral("Versione %1");
}

QString contentsTitle(const DocumentLanguage& language)
{
    if (language.code == QLatin1String("es")) return QStringLiteral("Índice");
    if (language.code == QLatin1String("en")) return QStringLiteral("Contents");
    return QStringLiteral("Indice");
}

// A figure's file and its printed width: "path?w=60" asks for 60 % of the text
// width; without it the figure keeps its own size, never wider than the text.
struct FigureRequest {
    QString file;
    // 0 means no width was asked for. QString::toInt also gives 0 for a missing or non-numeric
    // "w", so such figures keep their natural size.
    int widthPercent = 0;
};

// With no '?', indexOf returns -1 and left(-1) keeps the whole name. For example, "img/a.svg?w=60"
// gives the file baseDir/img/a.svg and 60 %.
FigureRequest figureRequest(const QString& name, const QString& baseDir)
{
    const qsizetype query = name.indexOf(QLatin1Char('?'));
    FigureRequest request{QDir(baseDir).filePath(name.left(query)), 0};
    if (query >= 0) request.widthPercent = QUrlQuery(name.mid(query + 1)).queryItemValue(QStringLiteral("w")).toInt();
    return request;
}

// A bitmap is loaded at its own pixel size. An SVG is drawn on a white background at three times
// its printed width, so for a printed width of 300 and a natural width of 150 the scale is 6 and
// the image is 900 pixels wide. error is set only on failure; callers detect that through a null
// image.
QImage rasterise(const QString& file, double printedWidth, QString* error)
{
    if (QFileInfo(file).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) != 0) {
        QImage image(file);
        if (image.isNull()) *error = QStringLiteral("cannot read the figure %1").arg(file);
        return image;
    }
    QSvgRenderer svg(file);
    if (!svg.isValid()) {
        *error = QStringLiteral("cannot read the figure %1").arg(file);
        return {};
    }
    const QSizeF natural = svg.defaultSize();
    const double scale = printedWidth * kFigureOversampling / natural.width();
    QImage image((natural * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

// The SVG's default size, or a bitmap's pixel width, is taken directly as layout units, which
// decides the printed width of a figure without "w".
double naturalWidth(const QString& file)
{
    if (QFileInfo(file).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        return QSvgRenderer(file).defaultSize().width();
    return QImage(file).width();
}

struct FigureSpot {
    int position;
    QString name;
};

// The figures are collected before any are changed. placeFigures alters only character and block
// formats, never the text, so the stored positions stay valid throughout its loop.
std::vector<FigureSpot> figureSpots(const QTextDocument& doc)
{
    std::vector<FigureSpot> spots;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                spots.push_back({it.fragment().position(), it.fragment().charFormat().toImageFormat().name()});
    return spots;
}

// Worked example: with a text width of 650, "w=60" prints at 390. A figure without "w" whose
// natural width is 900 is cut down to 650. Errors are gathered rather than returned at once, so
// every unreadable figure is reported in one run.
QStringList placeFigures(QTextDocument& doc, double textWidth, const QString& baseDir)
{
    QStringList errors;
    for (const FigureSpot& spot : figureSpots(doc)) {
        const FigureRequest request = figureRequest(spot.name, baseDir);
        const double natural = naturalWidth(request.file);
        double printed = request.widthPercent > 0 ? textWidth * request.widthPercent / 100 : natural;
        printed = std::min(printed, textWidth);
        QString error;
        const QImage image = rasterise(request.file, printed, &error);
        if (image.isNull()) {
            errors << error;
            continue;
        }
        // The image is registered under the name exactly as the Markdown wrote it, query included,
        // because that is the name the image format refers to. The layout therefore uses this
        // image instead of trying to load the path.
        doc.addResource(QTextDocument::ImageResource, QUrl(spot.name), image);
        QTextCursor cursor(&doc);
        cursor.setPosition(spot.position);
        // An inline image is a single character, so the selection from position to position + 1
        // covers exactly that image.
        cursor.setPosition(spot.position + 1, QTextCursor::KeepAnchor);
        QTextImageFormat format = cursor.charFormat().toImageFormat();
        format.setWidth(printed);
        // The height follows the aspect ratio of the rasterised image, so an SVG keeps its
        // proportions at any scale.
        format.setHeight(printed * image.height() / image.width());
        cursor.setCharFormat(format);
        QTextBlockFormat centred = cursor.blockFormat();
        centred.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(centred);
    }
    return errors;
}

// Only direct children of the root frame are visited. Setting one header row makes it repeat at
// the top of each page when a table spans pages.
void styleTables(QTextDocument& doc)
{
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.6);
        format.setBorderBrush(kRuleColour);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(3);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setTopMargin(4);
        format.setBottomMargin(8);
        format.setHeaderRowCount(1);
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat header = cell.format();
            header.setBackground(kHeaderCellColour);
            cell.setFormat(header);
        }
    }
}

// The cursor selects the whole block so that mergeCharFormat recolours or resizes all of its text.
// The first heading of any level clears first, so when chapters start on new pages, the page break
// goes before every level-1 heading except one that opens the document.
void styleBlocks(QTextDocument& doc, bool chapterPerPage)
{
    bool first = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextBlockFormat format = block.blockFormat();
        const int level = format.headingLevel();
        if (level > 0) {
            QTextCharFormat heading;
            heading.setForeground(kHeadingColour);
            cursor.mergeCharFormat(heading);
            format.setTopMargin(level <= 2 ? 14 : 8);
            format.setBottomMargin(6);
            if (chapterPerPage && level == 1 && !first) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            first = false;
        } else if (format.hasProperty(QTextFormat::BlockCodeFence)) {
            format.setBackground(kCodeBackground);
            format.setLeftMargin(8);
            QTextCharFormat code;
            code.setFontPointSize(7.5);
            cursor.mergeCharFormat(code);
        } else {
            // Ordinary paragraphs keep any larger margin the Markdown gave them but get at least 4
            // units of space below.
            format.setBottomMargin(std::max(format.bottomMargin(), 4.0));
        }
        cursor.setBlockFormat(format);
    }
}

struct Heading {
    int level;
    QString text;
    int page; // 0-based page of the body document
};

// Only levels 1 and 2 enter the contents. The page is the block's top divided by the page height,
// so the document must already be paginated. For example, a top of 2500 with a page height of 1000
// gives body page 2 (0-based).
std::vector<Heading> headings(const QTextDocument& doc, double pageHeight)
{
    std::vector<Heading> list;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 2) continue;
        const double top = doc.documentLayout()->blockBoundingRect(block).top();
        list.push_back({level, block.text(), static_cast<int>(top / pageHeight)});
    }
    return list;
}

// clear is needed because renderPdf calls this repeatedly while settling the contents length. The
// page shown is firstBodyPage + page + 1. For example, with a title page and one contents page
// (firstBodyPage 2), a heading on body page 0 is listed as page 3.
void buildContents(QTextDocument& contents, const std::vector<Heading>& list, int firstBodyPage, double width,
                   const DocumentLanguage& language)
{
    contents.clear();
    contents.setDefaultFont(bodyFont());
    QTextCursor cursor(&contents);
    QTextBlockFormat titleFormat;
    titleFormat.setBottomMargin(12);
    QTextCharFormat titleChars;
    titleChars.setFontPointSize(16);
    titleChars.setFontWeight(QFont::Bold);
    titleChars.setForeground(kHeadingColour);
    cursor.setBlockFormat(titleFormat);
    cursor.insertText(contentsTitle(language), titleChars);
    for (const Heading& h : list) {
        QTextBlockFormat entry;
        const double indent = h.level == 1 ? 0 : 18;
        entry.setLeftMargin(indent);
        entry.setTopMargin(h.level == 1 ? 6 : 1);
        // Tab stops count from the indented edge of the entry.
        entry.setTabPositions({QTextOption::Tab(width - indent - 2, QTextOption::RightTab)});
        QTextCharFormat chars;
        chars.setFontWeight(h.level == 1 ? QFont::Bold : QFont::Normal);
        cursor.insertBlock(entry, chars);
        cursor.insertText(h.text + QLatin1Char('\t') + QString::number(firstBodyPage + h.page + 1));
    }
}

// The whole document is laid out as one tall strip. Translating up by page × height and clipping
// to the body rectangle shows only this page's slice, while context.clip keeps the layout from
// drawing the rest.
void drawPage(QPainter& painter, QTextDocument& doc, int page, const QSizeF& body)
{
    painter.save();
    const QRectF window(0, page * body.height(), body.width(), body.height());
    painter.setClipRect(QRectF(QPointF(0, 0), body));
    painter.translate(0, -window.top());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = window;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

// The rule sits 8 units below the text area. The title and the page number share the band from 10
// units below it to the bottom of the foot, the title aligned left and the number right.
void drawFoot(QPainter& painter, const QSizeF& body, const QString& title, const QString& pageNumber)
{
    painter.save();
    QFont font = bodyFont();
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.setPen(QPen(kRuleColour, 0.6));
    painter.drawLine(QPointF(0, body.height() + 8), QPointF(body.width(), body.height() + 8));
    painter.setPen(Qt::darkGray);
    const QRectF foot(0, body.height() + 10, body.width(), kFootHeight - 10);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, pageNumber);
    painter.restore();
}

// A missing or unreadable logo is skipped without an error. The logo is centred at 45 % of the
// page width with its top at 18 % of the page height, and the title, subtitle and version follow
// from 42 % down.
void drawTitlePage(QPainter& painter, const PdfRequest& request, const QSizeF& area, const DocumentLanguage& language)
{
    painter.save();
    QSvgRenderer logo(request.logoPath);
    if (logo.isValid()) {
        const QSizeF natural = logo.defaultSize();
        const double width = area.width() * 0.45;
        const QSizeF size(width, width * natural.height() / natural.width());
        logo.render(&painter, QRectF(QPointF((area.width() - size.width()) / 2, area.height() * 0.18), size));
    }
    QFont title = bodyFont();
    title.setPointSizeF(26);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(kHeadingColour);
    painter.drawText(QRectF(0, area.height() * 0.42, area.width(), 80), Qt::AlignHCenter | Qt::TextWordWrap,
                     request.title);
    QFont subtitle = bodyFont();
    subtitle.setPointSizeF(13);
    painter.setFont(subtitle);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, area.height() * 0.42 + 90, area.width(), 120), Qt::AlignHCenter | Qt::TextWordWrap,
                     request.subtitle);
    painter.setPen(Qt::darkGray);
    painter.drawText(QRectF(0, area.height() * 0.42 + 130, area.width(), 40), Qt::AlignHCenter,
                     versionText(language).arg(request.version));
    painter.restore();
}

} // namespace

QString renderPdf(const PdfRequest& request, const DocumentLanguage& language)
{
    // Written beside the target and renamed when complete: never half a PDF.
    QSaveFile out(request.outputPath);
    if (!out.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write %1").arg(request.outputPath);
    QPdfWriter writer(&out);
    writer.setResolution(96); // one layout unit is one 1/96 inch, as on screen
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The margins are in millimetres: 20 left, 18 top, 20 right and 14 bottom.
    writer.setPageMargins(QMarginsF(20, 18, 20, 14), QPageLayout::Millimeter);
    writer.setTitle(request.title);
    writer.setCreator(QStringLiteral("Strativ HPC"));
    // The printable area in 1/96-inch units. The body keeps kFootHeight at the bottom free for the
    // foot line.
    const QRectF area = writer.pageLayout().paintRectPixels(96);
    const QSizeF body(area.width(), area.height() - kFootHeight);

    QTextDocument doc;
    // Measuring text on the PDF writer makes the pagination match what is printed, rather than
    // screen metrics.
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setDefaultFont(bodyFont());
    doc.setDocumentMargin(0);
    doc.setMarkdown(request.markdown);
    const QStringList errors = placeFigures(doc, body.width(), request.baseDir);
    // Returning here leaves the QSaveFile uncommitted, so no PDF is written and any existing file
    // is kept.
    if (!errors.isEmpty()) return errors.join(QLatin1Char('\n'));
    styleTables(doc);
    styleBlocks(doc, request.titlePageAndContents);
    // The page size is set after all styling, so the page count and heading positions reflect the
    // final margins and page breaks.
    doc.setPageSize(body);

    QTextDocument contents;
    contents.documentLayout()->setPaintDevice(&writer);
    contents.setDocumentMargin(0);
    int contentsPages = 0;
    if (request.titlePageAndContents) {
        // The contents' own length shifts the page numbers it lists: settle it first.
        const std::vector<Heading> list = headings(doc, body.height());
        // The loop starts from one page, builds the contents with that assumption, and measures
        // them. It repeats until the measured count equals the assumed one. For example, if one
        // assumed page lays out as two, the contents are rebuilt with every listed number one
        // higher and measured again.
        for (int guess = 1; guess != contentsPages;) {
            contentsPages = guess;
            buildContents(contents, list, 1 + contentsPages, body.width(), language);
            contents.setPageSize(body);
            guess = contents.pageCount();
        }
    }
    const int frontPages = request.titlePageAndContents ? 1 + contentsPages : 0;
    const int total = frontPages + doc.pageCount();

    QPainter painter;
    if (!painter.begin(&writer)) return QStringLiteral("cannot write %1").arg(request.outputPath);
    painter.setRenderHint(QPainter::Antialiasing);
    int printed = 0;
    // The first page already exists once the painter has begun, so newPage is called before every
    // page but the first. printed then holds the 1-based number of the page just started.
    auto nextPage = [&] {
        if (printed++ > 0) writer.newPage();
    };
    if (request.titlePageAndContents) {
        nextPage();
        drawTitlePage(painter, request, area.size(), language);
        for (int page = 0; page < contentsPages; ++page) {
            nextPage();
            drawPage(painter, contents, page, body);
            // The title page counts as page 1 but gets no foot, so the first contents page shows
            // "2".
            drawFoot(painter, body, request.title, pageText(language).arg(printed).arg(total));
        }
    }
    for (int page = 0; page < doc.pageCount(); ++page) {
        nextPage();
        drawPage(painter, doc, page, body);
        drawFoot(painter, body, request.title, pageText(language).arg(printed).arg(total));
    }
    painter.end();
    // Only a successful commit replaces the target file.
    if (!out.commit()) return QStringLiteral("cannot write %1").arg(request.outputPath);
    return {};
}

} // namespace docbuild
