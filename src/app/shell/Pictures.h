#pragma once
// Pictures of the windows (drawn as SVG, compiled in as resources), clickable
// labels, and the small pointer shown over clickable pictures.

#include <QLabel>
#include <QWidget>

class QSvgRenderer;

namespace hpcapp {

// An SVG picture stretched over the widget, repainted at any resolution. Made
// focusable, it shows a focus frame and Enter or Space clicks it.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(const QString& resource, QWidget* parent = nullptr);
    QString resource() const { return resource_; }
    // Shows the hover pointer over the picture.
    void setHoverPointer();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString resource_;
    QSvgRenderer* renderer_;
};

// A label that reports clicks; made focusable, Enter or Space clicks it too.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Enter, Return and Space: the keys that activate a focused picture or label.
bool isActivationKey(const QKeyEvent* event);

// The hand-shaped pointer over the launcher's pictures and links.
QCursor hoverPointer();

// Registers the compiled-in pictures; call once before any window is built.
void loadResources();

// The application icon.
QIcon applicationIcon();

} // namespace hpcapp
