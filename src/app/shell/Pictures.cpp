/*
 * Supplies clickable pictures and labels, the hover pointer and the application icon, all drawn
 * from the library's SVG resources. loadResources must run before any of these reads a resource.
 * Picture and ClickableLabel emit clicked() for a left button released inside them or for Return,
 * Enter or Space, both through isActivationKey and releasedInside. A focused Picture draws a
 * yellow frame over itself, redrawn on each focus change.
 */
#include "app/shell/Pictures.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The pictures are compiled into this library; a static library needs its
// resources registered explicitly.
static void registerAssets() { Q_INIT_RESOURCE(assets); }

namespace hpcapp {

void loadResources() { registerAssets(); }

namespace {
bool releasedInside(QWidget* widget, QMouseEvent* event)
{
    // A press dragged off the widget before release does not click.
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

QPixmap renderSvg(const QString& resource, QSize size)
{
    QPixmap pixmap(size);
    // Transparent, so whatever the drawing leaves uncovered shows what lies behind it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
} // namespace

// The renderer is a child of the widget and is deleted with it.
Picture::Picture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource), renderer_(new QSvgRenderer(resource, this))
{
}

void Picture::setHoverPointer() { setCursor(hoverPointer()); }

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing is scaled to the whole widget, whatever its size.
    renderer_->render(&painter, QRectF(rect()));
    if (hasFocus()) { // the keyboard's place, drawn over the picture
        painter.setPen(QPen(QColor(255, 213, 74), 3));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen width so the 3-pixel frame lies wholly inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (releasedInside(this, event)) emit clicked();
}

void Picture::keyPressEvent(QKeyEvent* event)
{
    // Other keys go on to the base class, so focus navigation still works.
    if (!isActivationKey(event)) return QWidget::keyPressEvent(event);
    event->accept();
    emit clicked();
}

void Picture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Picture::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool isActivationKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (releasedInside(this, event)) emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    if (!isActivationKey(event)) return QLabel::keyPressEvent(event);
    event->accept();
    emit clicked();
}

QCursor hoverPointer()
{
    // Rendered once, at the first call, which must come after loadResources.
    static const QPixmap pixmap = renderSvg(QStringLiteral(":/assets/pointer.svg"), QSize(32, 32));
    return QCursor(pixmap, 9, 2); // hot spot at the tip of the index finger
}

QIcon applicationIcon()
{
    QIcon icon;
    // Six rendered sizes, so each place showing the icon has one close to its size.
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(renderSvg(QStringLiteral(":/assets/app-icon.svg"), QSize(size, size)));
    return icon;
}

} // namespace hpcapp
