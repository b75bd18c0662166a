#pragma once
// A word-processor document written from top to bottom through one working
// paragraph, over a QTextDocument: the paragraph's font, bold, size, space after
// and justification apply to the text written after them; text with line feeds,
// paragraph marks and page breaks; tables appended at the end with cell texts,
// column widths in points, left-aligned rows, space after, and a picture in a
// cell. Lengths are given in points and laid out in the document's units.

#include <QImage>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;
class QTextTable;

namespace hpcapp::reports {

// Usable width of an A4 page with 2 cm margins, points.
inline constexpr double kTextWidth_pt = 595.28 - 2 * 56.69;

// Document units per point. The toolkit's ODF writer stores column widths as
// points as they stand and converts every other length from 96 units per inch,
// so a document meant for an ODF file keeps column widths in points.
struct LayoutUnits {
    double pixelsPerPoint;
    double columnWidthPerPoint;
};

class ReportTableWriter {
public:
    ReportTableWriter(QTextTable* table, QTextCharFormat cellFormat, LayoutUnits units);
    void setSpaceAfter(double points);
    void setCellText(int row, int column, const QString& text); // a line feed breaks the line
    void setColumnWidth(int column, double points);
    void alignRowsLeft();
    // An inline picture of the given width; the height keeps the image's proportions.
    void insertPicture(int row, int column, const QString& name, const QImage& image, double width_pt);

private:
    QTextTable* table_;
    QTextCharFormat cellFormat_;
    LayoutUnits units_;
};

class ReportWriter {
public:
    ReportWriter(QTextDocument& document, LayoutUnits units);

    void setFontName(const QString& name);
    void setBold(bool bold);
    void setSize(double points);
    void setSpaceAfter(double points);
    void setJustified(bool justified);

    void writeText(const QString& text); // a line feed ends the line there
    void insertParagraphMark();
    void insertPageBreak();
    ReportTableWriter addTable(int rows, int columns);
    // A picture on a line of its own, `width_pt` wide.
    void insertPicture(const QString& name, const QImage& image, double width_pt);

private:
    QTextBlockFormat blockFormat() const;
    void newParagraph();

    QTextDocument& document_;
    QTextCursor cursor_;
    LayoutUnits units_;
    QTextCharFormat charFormat_;
    double spaceAfter_pt_ = 0;
    bool justified_ = false;
    bool pageBreakPending_ = false;
};

} // namespace hpcapp::reports
