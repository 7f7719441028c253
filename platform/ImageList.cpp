/*
 * Loads pictures from files and cuts a strip into equal squares that can be drawn by number.
 */
#include "platform/ImageList.h"

#include <QImageReader>

QImage LoadPicture(const QString& fileName) {
    QImageReader reader(fileName, fileName.section(u'.', -1).toLatin1());
    reader.setAutoDetectImageFormat(false); // or Qt loads every image plug-in to ask it, which slows the start
    return reader.read();
}

TImageList TImageList::FromStrip(const QString& fileName) {
    const QImage strip = LoadPicture(fileName).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The height gives the side: a strip of 64 by 16 yields four pictures, starting at 0, 16, 32
    // and 48. If loading fails, the width is 0 and the list stays empty.
    const int side = strip.height();
    std::vector<QImage> pictures;
    for (int left = 0; left < strip.width(); left += side) {
        pictures.push_back(strip.copy(left, 0, side, side));
    }
    return TImageList(std::move(pictures));
}

void TImageList::Draw(TBitmap& bitmap, QPoint topLeft, int index) const {
    bitmap.Draw(topLeft, Picture(index), Picture(index).rect());
}
