#pragma once

#include "platform/Colors.h"

#include <QFont>
#include <QString>

namespace platform {

// A font as the programs name it: face name, size and style. A size in
// points is taken at 96 dpi; a positive pixelHeight overrides it.
struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    int size = 8;         // points
    int pixelHeight = 0;  // pixels, 0 = use size
    bool bold = false;
    TColor color = clBlack;

    int pixels() const;
    bool operator==(const Font&) const = default;
};

// The installed font that stands in for a face name, without antialiasing
// so that the same text gives the same pixels every time.
QFont toQFont(const Font& font);

// True for the face whose Latin letters stand for Greek ones.
bool isSymbolFace(const QString& name);

// The Greek text that the "Symbol" face shows for `text`
// ("|y|" reads |ψ|, "J" reads ϑ).
QString symbolText(const QString& text);

// Text as shown in `font`: mapped to Greek for the symbol face.
QString displayText(const Font& font, const QString& text);

}  // namespace platform
