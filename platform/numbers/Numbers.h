#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// Nearest integer, halves to the even neighbour.
int64_t Round(double x);
// Drops the fraction (toward zero).
int64_t Trunc(double x);

// x in fixed-point notation with exactly `decimals` digits after the point,
// right-aligned with leading blanks to at least `width` characters.
QString FixedText(double x, int width, int decimals);
// Decimal, no leading zeros or blanks, "-" before negative values.
QString IntText(int64_t value);

// Whole-number reading of a field: leading blanks skipped, then exactly one
// number (optional sign and decimal digits, or "$" and hexadecimal digits)
// with nothing after it. Anything else, or a value outside the 32-bit range,
// reads as 0.
int32_t ReadWholeNumber32(const QString& text);
// The same, with the low 16 bits taken as a signed 16-bit value.
int16_t ReadWholeNumber(const QString& text);

struct RealReading {
    double value = 0.0;
    int errorPosition = 0;  // 0 when the text is a number, else 1-based
    bool ok() const { return errorPosition == 0; }
};

// Real-number reading: leading blanks skipped, then a decimal number
// (optional sign, digits, optional fraction and exponent). On failure the
// value is 0 and errorPosition the 1-based position of the first character
// that does not fit (1 for an empty text).
RealReading ReadRealNumber(const QString& text);

}  // namespace platform
