/*
 * Keeps one cursor at the end of the document, plus a pending character format and paragraph
 * settings. The setters change only those, and the change shows on the next text, paragraph or
 * table. Paragraph spacing and alignment are converted through LayoutUnits into block formats. A
 * page break either goes on the current empty paragraph or is held as a flag until the next
 * newParagraph uses it. Tables are appended at the end, and ReportTableWriter then edits their
 * cells by 1-based row and column. Pictures become image resources under a "report-picture:" URL,
 * sized in document units.
 */
#include "app/reports/ReportWriter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace hpcapp::reports {

namespace {

// Cell padding in points, converted through pixelsPerPoint when the table is made.
constexpr double kCellPadding_pt = 2;

QTextImageFormat imageFormat(QTextDocument* document, const QString& name, const QImage& image, double width_pt,
                             double pixelsPerPoint)
{
    const QUrl url(QStringLiteral("report-picture:") + name);
    document->addResource(QTextDocument::ImageResource, url, image);
    QTextImageFormat format;
    format.setName(url.toString());
    // 170 pt at 1.333 pixels per point is about 226.7 pixels; a 708 × 531 image then gets a height
    // of about 170.
    const double width = width_pt * pixelsPerPoint;
    format.setWidth(width);
    // A null image gets height 0, so its width never divides.
    format.setHeight(image.isNull() ? 0 : width * image.height() / image.width());
    return format;
}

} // namespace

// The table belongs to its document; the writer only points at it.
ReportTableWriter::ReportTableWriter(QTextTable* table, QTextCharFormat cellFormat, LayoutUnits units)
    : table_(table), cellFormat_(std::move(cellFormat)), units_(units)
{
}

void ReportTableWriter::setSpaceAfter(double points)
{
    QTextTableFormat format = table_->format();
    format.setBottomMargin(points * units_.pixelsPerPoint);
    table_->setFormat(format);
}

void ReportTableWriter::setCellText(int row, int column, const QString& text)
{
    // Rows and columns are 1-based here and 0-based in QTextTable.
    QTextTableCell cell = table_->cellAt(row - 1, column - 1);
    QTextCursor cursor = cell.firstCursorPosition();
    // Selecting from the cell's first to its last position makes the new text replace whatever the
    // cell held.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // Lines of a cell are broken inside one paragraph: a cell of several
    // paragraphs is written to ODF as several cells.
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    cursor.insertText(lines, cellFormat_);
}

void ReportTableWriter::setColumnWidth(int column, double points)
{
    QTextTableFormat format = table_->format();
    QList<QTextLength> widths = format.columnWidthConstraints();
    // The constraint list has one entry per column from addTable. Widths are multiplied by
    // columnWidthPerPoint, which is 1 for ODF and the print scale for PDF.
    widths[column - 1] = QTextLength(QTextLength::FixedLength, points * units_.columnWidthPerPoint);
    format.setColumnWidthConstraints(widths);
    table_->setFormat(format);
}

void ReportTableWriter::alignRowsLeft()
{
    QTextTableFormat format = table_->format();
    format.setAlignment(Qt::AlignLeft);
    table_->setFormat(format);
}

void ReportTableWriter::insertPicture(int row, int column, const QString& name, const QImage& image, double width_pt)
{
    // The picture goes at the start of the cell, ahead of any text already there.
    QTextCursor cursor = table_->cellAt(row - 1, column - 1).firstCursorPosition();
    cursor.insertImage(imageFormat(table_->document(), name, image, width_pt, units_.pixelsPerPoint));
}

ReportWriter::ReportWriter(QTextDocument& document, LayoutUnits units)
    : document_(document), cursor_(&document), units_(units)
{
    // Writing starts after whatever the document already holds.
    cursor_.movePosition(QTextCursor::End);
}

void ReportWriter::setFontName(const QString& name)
{
    charFormat_.setFontFamilies({name});
    charFormat_.setProperty(QTextFormat::OldFontFamily, name); // the name the ODF writer stores
}
void ReportWriter::setBold(bool bold) { charFormat_.setFontWeight(bold ? QFont::Bold : QFont::Normal); }
void ReportWriter::setSize(double points) { charFormat_.setFontPointSize(points); }
void ReportWriter::setSpaceAfter(double points) { spaceAfter_pt_ = points; }
void ReportWriter::setJustified(bool justified) { justified_ = justified; }

QTextBlockFormat ReportWriter::blockFormat() const
{
    QTextBlockFormat format;
    // The space after is stored in points and converted only here, when a paragraph format is
    // made.
    format.setBottomMargin(spaceAfter_pt_ * units_.pixelsPerPoint);
    format.setAlignment(justified_ ? Qt::AlignJustify : Qt::AlignLeft);
    return format;
}

void ReportWriter::newParagraph()
{
    QTextBlockFormat format = blockFormat();
    // A held page break goes on this new paragraph and is cleared, so it applies only once.
    if (pageBreakPending_) {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        pageBreakPending_ = false;
    }
    // The new paragraph carries the current character format, so even an empty one has the set
    // font and size.
    cursor_.insertBlock(format, charFormat_);
}

void ReportWriter::writeText(const QString& text)
{
    // The paragraph takes the settings in force when its text is written; a
    // page break before it stays.
    QTextBlockFormat format = blockFormat();
    format.setPageBreakPolicy(cursor_.blockFormat().pageBreakPolicy());
    cursor_.setBlockFormat(format);
    // "a\nb" writes "a" into the current paragraph, opens a new paragraph and writes "b". Empty
    // text only updates the current paragraph's format.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) newParagraph();
        cursor_.insertText(lines[i], charFormat_);
    }
}

void ReportWriter::insertParagraphMark() { newParagraph(); }

void ReportWriter::insertPageBreak()
{
    // Blank lines at the foot of a page would only carry the break onto a page
    // of their own: they go, and the break starts the next paragraph.
    while (cursor_.block().text().trimmed().isEmpty()) {
        const QTextBlock previous = cursor_.block().previous();
        if (!previous.isValid() || !previous.text().trimmed().isEmpty() || QTextCursor(previous).currentTable()) break;
        cursor_.deletePreviousChar();
    }
    // An empty paragraph takes the break itself. One holding only spaces passed the loop above but
    // is kept, and a new paragraph after it takes the break.
    if (cursor_.block().text().isEmpty()) {
        QTextBlockFormat format = cursor_.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor_.setBlockFormat(format);
        return;
    }
    pageBreakPending_ = true;
    newParagraph();
}

ReportTableWriter ReportWriter::addTable(int rows, int columns)
{
    // Tables without rules, as a word processor adds them from a program (the
    // toolkit's ODF writer keeps no cell rules either).
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(kCellPadding_pt * units_.pixelsPerPoint);
    // The text width is about 481.9 pt, so three columns get about 160.6 pt each, scaled by
    // columnWidthPerPoint.
    const double evenWidth = kTextWidth_pt / columns * units_.columnWidthPerPoint;
    format.setColumnWidthConstraints(QList<QTextLength>(columns, QTextLength(QTextLength::FixedLength, evenWidth)));
    cursor_.movePosition(QTextCursor::End);
    QTextTable* table = cursor_.insertTable(rows, columns, format);
    // The cursor returns to the end after the table, so later text follows it rather than going
    // into its cells.
    cursor_.movePosition(QTextCursor::End);
    QTextCharFormat cellFormat = charFormat_;
    // Cell text is never bold, even when the surrounding text is.
    cellFormat.setFontWeight(QFont::Normal);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) table->cellAt(r, c).firstCursorPosition().setBlockCharFormat(cellFormat);
    return ReportTableWriter(table, cellFormat, units_);
}

void ReportWriter::insertPicture(const QString& name, const QImage& image, double width_pt)
{
    // The picture goes inline at the cursor; the renderer adds the paragraph mark that puts it on
    // its own line.
    cursor_.insertImage(imageFormat(&document_, name, image, width_pt, units_.pixelsPerPoint));
}

} // namespace hpcapp::reports
