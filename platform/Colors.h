/*
 * Maps a TColor to Qt's colour types. RgbOf does the work and can run at compile time; QtColor
 * wraps its result. Palette entries are fixed cases here, so the desktop's theme has no influence
 * on them.
 */
#pragma once

#include <QColor>

#include <cstdint>

// 0x00BBGGRR is a plain colour; 0x800000nn names an entry of the program's fixed light palette.
enum TColor : std::uint32_t {
    clBlack = 0x00000000,
    clGray = 0x00808080,
    clWhite = 0x00FFFFFF,

    clScrollBar = 0x80000000,
    clBackground = 0x80000001,
    clActiveCaption = 0x80000002,
    clMenu = 0x80000004,
    clWindow = 0x80000005,
    clMenuText = 0x80000007,
    clWindowText = 0x80000008,
    clCaptionText = 0x80000009,
    clHighlight = 0x8000000D,
    clBtnFace = 0x8000000F,
    clGrayText = 0x80000011,
    clInactiveCaptionText = 0x80000013,
};

constexpr QRgb RgbOf(TColor color) {
    switch (color) {
    case clScrollBar:
        return qRgb(200, 200, 200);
    case clBackground:
        return qRgb(58, 110, 165);
    case clActiveCaption:
    case clHighlight:
        return qRgb(10, 80, 170);
    case clMenu:
    case clBtnFace:
        return qRgb(240, 240, 240);
    case clWindow:
    case clCaptionText:
        return qRgb(255, 255, 255);
    case clMenuText:
    case clWindowText:
        return qRgb(0, 0, 0);
    case clGrayText:
    case clInactiveCaptionText:
        return qRgb(109, 109, 109);
    // Red sits in the lowest byte, the reverse of QRgb: 0x000000FF gives qRgb(255, 0, 0). The top
    // byte is ignored, so a new palette entry needs its own case above, or its number would be
    // read as a shade of red.
    default:
        return qRgb(static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8U) & 0xFFU),
                    static_cast<int>((color >> 16U) & 0xFFU));
    }
}

inline QColor QtColor(TColor color) {
    return QColor::fromRgb(RgbOf(color));
}
