#pragma once
// Renders a report description into a QTextDocument through the report writer:
// the running text with its settings, the tables, the schematics of the jacket
// or topping and the section drawings of the annex, at print resolution.

#include <QImage>

#include "reports/ReportDocument.h"

class QTextDocument;

namespace hpcapp::reports {

// Layout units per point. ODF files are read at 96 units per inch; a PDF is
// printed at the toolkit's default resolution.
inline constexpr double kOdfPixelsPerPoint = 96.0 / 72.0;
double printPixelsPerPoint();

// Resolution of the pictures placed in the document.
inline constexpr double kPictureDotsPerInch = 300;

void renderReport(const hpc::reports::ReportDocument& report, QTextDocument& document, double pixelsPerPoint);

// The schematic of the jacketed column or beam, or of the topped joist, `width_pt` wide.
QImage reportPicture(hpc::reports::ReportPicture picture, double width_pt);

// A section drawing to scale: one twip of the window's canvas is one twip on paper.
QImage sectionDrawingImage(const hpc::reports::SectionDrawing& drawing);

} // namespace hpcapp::reports
