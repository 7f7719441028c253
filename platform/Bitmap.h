#pragma once

#include "platform/Canvas.h"

#include <QImage>

#include <array>

// An off-screen picture that remembers which part of it has been drawn on.
class TBitmap {
public:
    // Red, green, blue, and no padding: the field's pictures are most of the program's own memory.
    using TPixel = std::array<uchar, 3>;

    TBitmap() = default;
    Q_DISABLE_COPY_MOVE(TBitmap)
    ~TBitmap() = default;

    // The picture becomes white.
    void SetSize(QSize size);

    const QImage& Pixels() const { return Picture; }

    // Access for drawing; the caller stays inside `area`.
    QImage& Change(const QRect& area);

    // The area changed since the last call.
    QRect TakeChanged();

    TCanvas Canvas{*this};

private:
    QImage Picture;
    QRect Changed;
};
