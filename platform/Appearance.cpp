/*
 * Helpers that set a widget's font and text colour, or its background colour, through its palette,
 * and set its geometry.
 */
#include "platform/Appearance.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void applyFont(QWidget* widget, const Font& font) {
    widget->setFont(toQFont(font));
    // The colour goes to all three text roles, so labels, edits and buttons all use it.
    QPalette palette = widget->palette();
    const QColor color = toQColor(font.color);
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void applyBackground(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    const QColor qcolor = toQColor(color);
    palette.setColor(QPalette::Window, qcolor);
    palette.setColor(QPalette::Base, qcolor);
    palette.setColor(QPalette::Button, qcolor);
    widget->setPalette(palette);
    // Without auto-fill, the widget would not paint its Window colour itself.
    widget->setAutoFillBackground(true);
}

void place(QWidget* widget, int left, int top, int width, int height) { widget->setGeometry(left, top, width, height); }

}  // namespace platform
