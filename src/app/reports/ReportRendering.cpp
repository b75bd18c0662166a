/*
 * Walks a report's blocks in order and hands each kind to the ReportWriter through BlockRenderer:
 * styled text runs, paragraph marks, page breaks, tables and section drawings. Pictures are
 * rasterised onto white images at kPictureDotsPerInch. Schematics come from SVG resources scaled
 * to a fixed width in points. Section drawings come from sketch items painted with a twip-to-dot
 * scale. printUnits derives one pixels-per-point figure from the toolkit's default vertical
 * resolution and uses it for both ordinary lengths and column widths.
 */
#include "app/reports/ReportRendering.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>

#include "app/shell/SketchCanvas.h"

// The toolkit lays text documents out at its default resolution (the screen's
// logical one) and scales them to the printer from there.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace hpcapp::reports {

using namespace hpc::reports;

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kPointsPerInch = 72;

// The floor schematic is 230 points wide; the column and beam schematics are 170.
double pictureWidth_pt(ReportPicture picture) { return picture == ReportPicture::Floor ? 230 : 170; }

QString pictureResource(ReportPicture picture)
{
    switch (picture) {
    case ReportPicture::Column: return QStringLiteral(":/assets/report-pilastro.svg");
    case ReportPicture::Beam: return QStringLiteral(":/assets/report-trave.svg");
    case ReportPicture::Floor: return QStringLiteral(":/assets/report-hpc-floor.svg");
    }
    // A value outside the enumeration gets an empty resource path.
    return {};
}

QString pictureName(ReportPicture picture)
{
    switch (picture) {
    case ReportPicture::Column: return QStringLiteral("pilastro");
    case ReportPicture::Beam: return QStringLiteral("trave");
    case ReportPicture::Floor: return QStringLiteral("hpc-floor");
    }
    return {};
}

// Points to picture dots: 170 pt gives 170 / 72 × 300 ≈ 708.3, rounded to 708; 230 pt gives 958.
int dotsFor(double points) { return qRound(points / kPointsPerInch * kPictureDotsPerInch); }

QImage whiteImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 300 / 0.0254 ≈ 11811 dots per metre, so the image records its own 300 dpi.
    const int dotsPerMetre = qRound(kPictureDotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

void applyStyle(ReportWriter& writer, const TextStyle& style)
{
    // All five settings are set on every call, so nothing left over from the previous block
    // survives.
    writer.setFontName(QString::fromStdString(style.font));
    writer.setBold(style.bold);
    writer.setSize(style.size_pt);
    writer.setSpaceAfter(style.spaceAfter_pt);
    writer.setJustified(style.justified);
}

void writeTable(ReportWriter& writer, const ReportTable& table)
{
    // The style is applied before the table is added, because addTable takes its cell font from
    // the writer's current character format.
    applyStyle(writer, table.style);
    ReportTableWriter out = writer.addTable(table.rows, table.columns);
    for (int r = 1; r <= table.rows; ++r)
        for (int c = 1; c <= table.columns; ++c) {
            const TableCell& cell = table.cell(r, c);
            // A picture takes the cell and any text of that cell is not written; cells with empty
            // text are left as addTable made them.
            if (cell.picture) {
                const double width = pictureWidth_pt(*cell.picture);
                out.insertPicture(r, c, pictureName(*cell.picture), reportPicture(*cell.picture, width), width);
            } else if (!cell.text.empty()) {
                out.setCellText(r, c, QString::fromStdString(cell.text));
            }
        }
    for (int c = 1; c <= table.columns; ++c) {
        const double width = table.columnWidths_pt[static_cast<std::size_t>(c - 1)];
        // A width of zero or less keeps the even width that addTable gave the column.
        if (width > 0) out.setColumnWidth(c, width);
    }
    if (table.rowsAlignedLeft) out.alignRowsLeft();
    out.setSpaceAfter(table.spaceAfter_pt);
}

struct BlockRenderer {
    ReportWriter& writer;
    // Numbers the section drawings 1, 2, 3… so that each gets its own resource name.
    int drawings = 0;

    void operator()(const TextRun& run)
    {
        applyStyle(writer, run.style);
        writer.writeText(QString::fromStdString(run.text));
    }
    void operator()(const ParagraphMark& mark)
    {
        applyStyle(writer, mark.style);
        writer.insertParagraphMark();
    }
    void operator()(const PageBreak&) { writer.insertPageBreak(); }
    void operator()(const ReportTable& table) { writeTable(writer, table); }
    void operator()(const SectionDrawing& drawing)
    {
        writer.insertPicture(QStringLiteral("section-%1").arg(++drawings), sectionDrawingImage(drawing),
                             drawing.width_twips / kTwipsPerPoint);
        // The paragraph mark ends the line, so the next block starts below the drawing.
        writer.insertParagraphMark();
    }
};

} // namespace

LayoutUnits printUnits()
{
    // At a default resolution of 96, this is 96 / 72 ≈ 1.333 document pixels per point, for
    // lengths and column widths alike.
    const double pixelsPerPoint = qt_defaultDpiY() / kPointsPerInch;
    return {pixelsPerPoint, pixelsPerPoint};
}

void renderReport(const ReportDocument& report, QTextDocument& document, LayoutUnits units)
{
    ReportWriter writer(document, units);
    BlockRenderer render{writer};
    // std::visit calls the BlockRenderer overload that matches each block, in the report's order.
    for (const ReportBlock& block : report.blocks) std::visit(render, block);
}

QImage reportPicture(ReportPicture picture, double width_pt)
{
    QSvgRenderer svg(pictureResource(picture));
    const QSizeF natural = svg.defaultSize();
    const int width = dotsFor(width_pt);
    // The height keeps the SVG's proportions: a 400 × 300 default size at 708 dots wide gives 531
    // dots high.
    QImage image = whiteImage(QSize(width, qRound(width * natural.height() / natural.width())));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), image.size()));
    return image;
}

QImage sectionDrawingImage(const SectionDrawing& drawing)
{
    QImage image = whiteImage(
        QSize(dotsFor(drawing.width_twips / kTwipsPerPoint), dotsFor(drawing.height_twips / kTwipsPerPoint)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales canvas twips to image dots: 4000 twips becomes 833 dots, about 0.208 dots per twip,
    // so the items are painted in their own twips.
    painter.scale(image.width() / drawing.width_twips, image.height() / drawing.height_twips);
    paintSketchItems(painter, drawing.items);
    return image;
}

} // namespace hpcapp::reports
