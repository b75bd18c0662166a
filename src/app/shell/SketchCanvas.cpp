#include "app/shell/SketchCanvas.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "app/shell/Twips.h"

namespace hpcapp {

using namespace hpc;

namespace {

// A pen `width` device pixels wide whatever the scale to the widget.
QPen devicePen(Rgb colour, int width_px)
{
    QPen pen(toQColor(colour), width_px > 1 ? width_px : 0);
    pen.setCosmetic(true);
    return pen;
}

struct Painter {
    QPainter& p;
    QTransform toDevice;
    QRectF canvas; // the painted area in canvas units
    double right_twips = 0; // right edge of the canvas; 0 when texts are not kept inside

    void operator()(const SketchRect& r) const
    {
        const QRectF area(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
        if (r.fill == SketchFill::Solid) {
            p.fillRect(area, toQColor(r.fillColour));
        } else {
            // Hatching is drawn in device pixels so the lines keep their spacing.
            p.save();
            p.resetTransform();
            const Qt::BrushStyle style = r.fill == SketchFill::UpwardHatch ? Qt::BDiagPattern : Qt::FDiagPattern;
            p.fillRect(toDevice.mapRect(area), QBrush(toQColor(r.fillColour), style));
            p.restore();
        }
        p.setPen(QPen(toQColor(r.border), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area);
    }
    void operator()(const SketchLine& l) const
    {
        QPen pen = devicePen(l.colour, l.width_px);
        pen.setStyle(l.dashDot ? Qt::DashDotLine : Qt::SolidLine);
        p.setPen(pen);
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    void operator()(const SketchCircle& c) const
    {
        p.setPen(devicePen(c.outline, c.width_px));
        p.setBrush(toQColor(c.fill));
        p.drawEllipse(QPointF(c.centreX, c.centreY), c.radius, c.radius);
    }
    void operator()(const SketchText& t) const
    {
        QFont font = uiFont(9, t.bold);
        font.setPixelSize(static_cast<int>(t.height_twips));
        p.setFont(font);
        p.setPen(toQColor(t.colour));
        const QString text = QString::fromStdString(t.text);
        if (t.anchor == TextAnchor::Left) {
            // A label placed beyond the right edge by the drawing's fixed offsets
            // (the right-hand axis label of a wide slab) moves in just far enough
            // to show whole.
            double left = t.left;
            constexpr double kEdgeGap_twips = 15;
            if (right_twips > 0)
                left = std::min(left, right_twips - kEdgeGap_twips - QFontMetricsF(font).horizontalAdvance(text));
            // At least 1000 twips wide, and as wide as the text (a long action name).
            const double width = std::max(1000.0, QFontMetricsF(font).horizontalAdvance(text) + kEdgeGap_twips);
            p.drawText(QRectF(left, t.top, width, 2 * t.height_twips), Qt::AlignLeft | Qt::AlignTop, text);
            return;
        }
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        double left = t.anchor == TextAnchor::Centre ? t.left - width / 2 : t.left - width;
        left = std::max(canvas.left(), std::min(left, canvas.right() - width));
        p.drawText(QRectF(left, t.top, width, 2 * t.height_twips), Qt::AlignLeft | Qt::AlignTop, text);
    }
};

} // namespace

void paintSketchItems(QPainter& painter, const std::vector<SketchItem>& items, double canvasWidth_twips)
{
    const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
    const Painter draw{painter, painter.transform(), painter.transform().inverted().mapRect(device), canvasWidth_twips};
    for (const SketchItem& item : items) std::visit(draw, item);
}

SketchCanvas::SketchCanvas(double designWidth_twips, double designHeight_twips, QWidget* parent)
    : QWidget(parent), designWidth_twips_(designWidth_twips), designHeight_twips_(designHeight_twips)
{
    setAutoFillBackground(true);
    setBackground(this, hpc::colours::white);
}

void SketchCanvas::setItems(std::vector<SketchItem> items)
{
    items_ = std::move(items);
    update();
}

void SketchCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width() / designWidth_twips_, height() / designHeight_twips_);
    paintSketchItems(painter, items_, designWidth_twips_);
}

void SketchCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit clicked();
}

} // namespace hpcapp
