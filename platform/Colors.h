/*
 * Defines the colour type with red in the low byte, the named colours, and conversions to and from
 * the toolkit's colour values.
 */
#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace platform {

// Colour value in the layout 0x00BBGGRR (0x000000FF is red).
using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// System colours, resolved to the classic desktop scheme.
inline constexpr TColor clBtnFace = 0xC0C0C0;
inline constexpr TColor clGrayText = 0x808080;

// Swaps the red and blue bytes and sets full alpha: clRed 0x0000FF becomes 0xFFFF0000, opaque red
// in the toolkit's 0xAARRGGBB.
constexpr QRgb toQRgb(TColor c) { return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

// Swaps red and blue back and drops alpha, so 0xFFFF0000 returns to 0x0000FF.
constexpr TColor fromQRgb(QRgb rgb) { return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16); }

inline QColor toQColor(TColor c) { return QColor::fromRgb(toQRgb(c)); }

}  // namespace platform
