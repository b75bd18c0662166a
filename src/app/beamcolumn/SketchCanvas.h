#pragma once
// The canvas of the section sketch. It paints the primitives computed by the
// core, with a transform from twips to the widget, so the picture survives being
// covered, minimised or resized.

#include <QWidget>
#include <vector>

#include "beamcolumn/SectionSketch.h"

namespace hpcapp::beamcolumn {

class SketchCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SketchCanvas(QWidget* parent = nullptr);
    void setItems(std::vector<hpc::beamcolumn::SketchItem> items);
    const std::vector<hpc::beamcolumn::SketchItem>& items() const { return items_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<hpc::beamcolumn::SketchItem> items_;
};

} // namespace hpcapp::beamcolumn
