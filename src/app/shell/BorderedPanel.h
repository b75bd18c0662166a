#pragma once
// The bordered panel that frames every group of controls and the status bar: a
// raised border drawn with a highlight and a shadow colour, a background, and an
// optional caption with its alignment, offsets and text colour. Disabling the
// panel disables every control inside it.

#include <QFrame>

#include "session/UserInterface.h"

namespace hpcapp {

class BorderedPanel : public QFrame {
    Q_OBJECT
public:
    explicit BorderedPanel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setCaptionAlignment(Qt::Alignment alignment);
    void setCaptionOffset(int dx, int dy);
    void setBackgroundColour(hpc::Rgb colour);
    hpc::Rgb backgroundColour() const { return background_; }
    void setTextColour(hpc::Rgb colour);
    void setBorderColours(hpc::Rgb highlight, hpc::Rgb shadow);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    int dx_ = 0, dy_ = 0;
    hpc::Rgb background_ = hpc::colours::panel;
    hpc::Rgb text_ = hpc::colours::label;
    hpc::Rgb highlight_{255, 255, 255};
    hpc::Rgb shadow_{150, 170, 195};
};

} // namespace hpcapp
