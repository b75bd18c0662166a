/*
 * Helpers that give widgets a flat background colour and build the font every window uses.
 */
#include "app/shell/Twips.h"

#include <QFont>
#include <QPalette>

namespace hpcapp {

void setBackground(QWidget* widget, hpc::Rgb colour)
{
    QPalette pal = widget->palette();
    const QColor c = toQColor(colour);
    // Every group gets the colour, so it holds while inactive or disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, c);
        pal.setColor(group, QPalette::Window, c);
    }
    widget->setPalette(pal);
    // Needed for the Window colour to be painted.
    widget->setAutoFillBackground(true);
}

QFont uiFont(double pointSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace hpcapp
