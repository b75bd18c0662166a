#pragma once
// A canvas of a section sketch. It paints the primitives computed by the core,
// with a transform from the design size in twips to the widget, so the picture
// survives being covered, minimised or resized.

#include <QPainter>
#include <QWidget>
#include <vector>

#include "drawing/Sketch.h"

namespace hpcapp {

// Paints sketch primitives with a painter whose transform maps twips to its
// device; the canvas and the printed report draw through here. With the
// canvas width, a text that would run past the right edge is moved in to show whole.
void paintSketchItems(QPainter& painter, const std::vector<hpc::SketchItem>& items, double canvasWidth_twips = 0);

class SketchCanvas : public QWidget {
    Q_OBJECT
public:
    // designWidth/designHeight: the canvas size in twips the primitives refer to.
    SketchCanvas(double designWidth_twips, double designHeight_twips, QWidget* parent = nullptr);
    void setItems(std::vector<hpc::SketchItem> items);
    const std::vector<hpc::SketchItem>& items() const { return items_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double designWidth_twips_;
    double designHeight_twips_;
    std::vector<hpc::SketchItem> items_;
};

} // namespace hpcapp
