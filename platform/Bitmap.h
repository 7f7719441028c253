#pragma once

#include "platform/Canvas.h"

#include <QImage>

// An off-screen picture that remembers which part of it has been drawn on. It takes one byte a pixel, an index into
// the colours used so far: the field needs few, and its pictures are most of the program's memory and start time.
class TBitmap {
public:
    TBitmap() = default;
    Q_DISABLE_COPY_MOVE(TBitmap)
    ~TBitmap() = default;

    // The picture becomes white.
    void SetSize(QSize size);

    const QImage& Pixels() const { return Picture; }

    // These two are the only ways to change a pixel; both clip. Transparent pixels of `source`,
    // and parts of `area` outside it, leave the bitmap as it is.
    void Fill(const QRect& area, QRgb color);
    void Draw(QPoint topLeft, const QImage& source, const QRect& area);

    // The area changed since the last call.
    QRect TakeChanged();

    TCanvas Canvas{*this};

private:
    uchar IndexOf(QRgb color);

    QImage Picture;
    QRect Changed;
};
