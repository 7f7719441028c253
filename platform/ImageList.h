#pragma once

#include "platform/Bitmap.h"

#include <QImage>

#include <vector>

// From a file whose ending names its format.
QImage LoadPicture(const QString& fileName);

// Numbered square pictures with transparent surrounds.
class TImageList {
public:
    explicit TImageList(std::vector<QImage> pictures) : Pictures(std::move(pictures)) {}

    // From a file that holds the pictures side by side.
    static TImageList FromStrip(const QString& fileName);

    const QImage& Picture(int index) const { return Pictures.at(index); }
    void Draw(TBitmap& bitmap, QPoint topLeft, int index) const;

private:
    std::vector<QImage> Pictures;
};
