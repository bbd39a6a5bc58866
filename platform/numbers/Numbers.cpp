/*
 * Rounds and formats numbers, and reads whole and real numbers from text, always with a decimal
 * point whatever the locale. Formatting and strtod run inside a ClassicNumberLocale guard that
 * switches only the calling thread to the C locale and back. The whole-number reader parses the
 * characters itself. ReadRealNumber checks the whole text before it hands it to strtod.
 */
#include "platform/numbers/Numbers.h"

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

// Qt hands the desktop's locale to the C library at start-up, so on a German
// desktop printf and strtod would use a decimal comma. Number texts always
// use the point: formatting and reading switch this thread to the "C"
// locale for the call.
class ClassicNumberLocale {
public:
    ClassicNumberLocale() : previous_(uselocale(classic())) {}
    ~ClassicNumberLocale() { uselocale(previous_); }
    ClassicNumberLocale(const ClassicNumberLocale&) = delete;
    ClassicNumberLocale& operator=(const ClassicNumberLocale&) = delete;

private:
    static locale_t classic() {
        // Created once, on first use, and shared by every later guard.
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return locale;
    }
    locale_t previous_;
};

}  // namespace

int64_t Round(double x) {
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return int64_t(std::nearbyint(x));
}

int64_t Trunc(double x) { return int64_t(std::trunc(x)); }

QString FixedText(double x, int width, int decimals) {
    char buffer[512];
    const ClassicNumberLocale classic;
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, x);
    return QString::fromLatin1(buffer);
}

QString IntText(int64_t value) { return QString::number(value); }

namespace {

int skipBlanks(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return i;
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

std::optional<int32_t> parseWhole(const QString& text) {
    int i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= text.size())
        return std::nullopt;
    int64_t magnitude = 0;
    if (text[i] == QLatin1Char('$')) {
        ++i;
        if (i >= text.size())
            return std::nullopt;
        for (; i < text.size(); ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0)
                return std::nullopt;
            magnitude = magnitude * 16 + d;
            // Stopping as soon as the value passes 32 bits also keeps long digit strings from
            // overflowing the 64-bit accumulator.
            if (magnitude > 0xFFFFFFFFLL)
                return std::nullopt;
        }
        // Hexadecimal covers the full 32 bits; the top bit is the sign.
        int32_t value = int32_t(uint32_t(magnitude));
        // The negation wraps modulo 2^32: "$FFFFFFFF" and "-$1" both read as -1, and "-$80000000"
        // stays -2147483648.
        return negative ? int32_t(0u - uint32_t(value)) : value;
    }
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < '0' || u > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (u - '0');
        // 2147483648 is let through so that "-2147483648" can be read; the positive side is
        // checked once the sign is applied.
        if (magnitude > 2147483648LL)
            return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL)
        return std::nullopt;
    return int32_t(value);
}

}  // namespace

int32_t ReadWholeNumber32(const QString& text) { return parseWhole(text).value_or(0); }

// Keeps the low 16 bits: "65535" gives -1, "$12345" gives $2345 = 9029, and anything
// ReadWholeNumber32 rejects gives 0.
int16_t ReadWholeNumber(const QString& text) { return int16_t(uint16_t(uint32_t(ReadWholeNumber32(text)) & 0xFFFFu)); }

RealReading ReadRealNumber(const QString& text) {
    const int n = int(text.size());
    int i = skipBlanks(text);
    const int start = i;
    auto isDigit = [&](int k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    auto failAt = [](int index) { return RealReading{0.0, index + 1}; };

    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++digits;
        }
    }
    // A number needs at least one digit before or after the point: "." and "-" fail, while ".5"
    // and "5." pass.
    if (digits == 0)
        return failAt(i);
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        // An exponent mark needs a digit after its optional sign: "1e" fails at position 3.
        if (!isDigit(i))
            return failAt(i);
        while (isDigit(i))
            ++i;
    }
    // Trailing blanks do not fit either: "1.5 " fails at position 4.
    if (i < n)
        return failAt(i);
    // By now the text from the sign on is a plain ASCII number, so the Latin-1 bytes hold all of
    // it for strtod.
    const QByteArray number = text.mid(start).toLatin1();
    const ClassicNumberLocale classic;
    return RealReading{std::strtod(number.constData(), nullptr), 0};
}

}  // namespace platform
