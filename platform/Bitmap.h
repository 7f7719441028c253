#pragma once

#include "platform/Canvas.h"

#include <QImage>

// An off-screen picture that remembers which part of it has been drawn on.
class TBitmap {
public:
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
