/*
 * A QFrame that paints itself: a background fill, a bevel with the highlight on the top and left
 * and the shadow on the bottom and right, and an optional single-line caption. Each setter stores
 * its value and calls update(), so the change shows at the next paint.
 */
#include "app/shell/BorderedPanel.h"

#include <QPainter>

#include "app/shell/Twips.h"

namespace hpcapp {

BorderedPanel::BorderedPanel(QWidget* parent) : QFrame(parent) {}

void BorderedPanel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void BorderedPanel::setCaptionAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void BorderedPanel::setCaptionOffset(int dx, int dy)
{
    dx_ = dx;
    dy_ = dy;
    update();
}

void BorderedPanel::setBackgroundColour(hpc::Rgb colour)
{
    background_ = colour;
    update();
}

void BorderedPanel::setTextColour(hpc::Rgb colour)
{
    text_ = colour;
    update();
}

void BorderedPanel::setBorderColours(hpc::Rgb highlight, hpc::Rgb shadow)
{
    highlight_ = highlight;
    shadow_ = shadow;
    update();
}

void BorderedPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, toQColor(background_));
    painter.setPen(toQColor(highlight_));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(toQColor(shadow_));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    // Without a caption only the background and bevel are painted, and the tooltip is left as it
    // was.
    if (caption_.isEmpty()) return;
    // A disabled panel draws its caption in a fixed grey instead of the text colour.
    painter.setPen(isEnabled() ? toQColor(text_) : QColor(150, 150, 150));
    painter.setFont(font());
    // A caption longer than the panel (a long path in the status bar) loses its
    // middle, marked "…", and shows whole as the panel's tooltip.
    const QRect room = r.adjusted(4 + dx_, 1 + dy_, -4 + dx_, -1 + dy_);
    const QString shown = fontMetrics().elidedText(caption_, Qt::ElideMiddle, room.width());
    // The tooltip is updated at every paint and cleared whenever the caption fits.
    setToolTip(shown == caption_ ? QString() : caption_);
    // Single-line drawing keeps any line breaks in the caption from wrapping it inside the panel.
    painter.drawText(room, int(alignment_) | Qt::TextSingleLine, shown);
}

} // namespace hpcapp
