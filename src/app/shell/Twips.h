#pragma once
// Window geometry is designed in twips (1/1440 inch); at 96 dots per inch a
// pixel is 15 twips. Qt's high-DPI scaling takes it from there.

#include <QColor>
#include <QRect>
#include <QWidget>

#include "session/UserInterface.h"

namespace hpcapp {

inline constexpr int kTwipsPerPixel = 15;

inline int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

inline void placeTw(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

inline QColor toQColor(hpc::Rgb c) { return QColor(c.r, c.g, c.b); }

// Background colour of a widget's own area (boxes, panels, labels).
void setBackground(QWidget* widget, hpc::Rgb colour);

// Font used for every window: the system sans-serif at the given size.
QFont uiFont(double pointSize, bool bold = false);

} // namespace hpcapp
