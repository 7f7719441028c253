#pragma once

#include <QFont>

enum class TTypeface { Arial, SansSerif, Serif };

// Sizes are in pixels, because the window's layout is.
QFont MakeFont(TTypeface typeface, int pixelSize);

constexpr int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}
