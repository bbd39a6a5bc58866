#include "platform/Fonts.h"

namespace platform {

int Font::pixels() const {
    if (pixelHeight > 0)
        return pixelHeight;
    return (size * 96 + 36) / 72;
}

bool isSymbolFace(const QString& name) { return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0; }

QFont toQFont(const Font& font) {
    // Liberation Sans is metric-compatible with Arial, close to the classic
    // sans faces in width, and has the Greek letters the symbol face shows.
    QFont result(QStringLiteral("Liberation Sans"));
    result.setPixelSize(qMax(1, font.pixels()));
    result.setBold(font.bold);
    result.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

QString symbolText(const QString& text) {
    // The symbol face's Greek letter for each Latin letter.
    static const char16_t upper[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
                                       u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    static const char16_t lower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
                                       u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    QString result = text;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            c = QChar(upper[u - 'A']);
        else if (u >= 'a' && u <= 'z')
            c = QChar(lower[u - 'a']);
    }
    return result;
}

QString displayText(const Font& font, const QString& text) { return isSymbolFace(font.name) ? symbolText(text) : text; }

}  // namespace platform
