#pragma once

// Helpers shared by the files that make up the viewer's main window.

#include "platform/Fonts.h"

#include <QChar>
#include <QString>

namespace orbivis::mainwindow {

inline constexpr int kTopPanelHeight = 89;
inline constexpr int kStatusPanelHeight = 24;

inline platform::Font arial(int pixels, bool bold = true) {
    platform::Font font;
    font.name = QStringLiteral("Arial");
    font.pixelHeight = pixels;
    font.bold = bold;
    return font;
}

inline platform::Font systemFont(int pixels, bool bold) {
    platform::Font font;
    font.name = QStringLiteral("System");
    font.pixelHeight = pixels;
    font.bold = bold;
    return font;
}

// The character with the given code, as an 8-bit character set holds it.
inline QChar byteChar(int code) { return QChar(char16_t(code & 0xFF)); }

}  // namespace orbivis::mainwindow
