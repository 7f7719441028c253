/*
 * Keeps pixels as indices into a colour table that grows as new colours turn up. Until the next
 * SetSize entries are only added, so indices already written stay valid. Fill and Draw write the
 * rows directly and widen one bounding rectangle of changes, which TakeChanged hands over and
 * clears.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <utility>

void TBitmap::SetSize(QSize size) {
    Picture = QImage(size, QImage::Format_Indexed8);
    Changed = {};
    Fill(Picture.rect(), RgbOf(clWhite));
}

void TBitmap::Fill(const QRect& area, QRgb color) {
    // Without this clipping the row writes below would run outside the image.
    const QRect target = area & Picture.rect();
    const uchar index = IndexOf(color);
    for (int y = target.top(); y <= target.bottom(); ++y) {
        std::fill_n(Picture.scanLine(y) + target.left(), target.width(), index);
    }
    Changed |= target;
}

void TBitmap::Draw(QPoint topLeft, const QImage& source, const QRect& area) {
    // The shift leads from source to bitmap: with area at (10, 0) and topLeft at (50, 20), source
    // pixel (12, 3) lands on (52, 23).
    const QPoint shift = topLeft - area.topLeft();
    const QRect target = (area & source.rect()).translated(shift) & Picture.rect();
    // Zero is a fully transparent colour, so the first visible pixel differs from it and has its
    // index looked up.
    QRgb lastColor = 0; // neighbours are mostly alike, which spares the search
    uchar index = 0;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        uchar* row = Picture.scanLine(y);
        for (int x = target.left(); x <= target.right(); ++x) {
            const QRgb color = source.pixel(x - shift.x(), y - shift.y());
            if (qAlpha(color) != 0) {
                if (color != lastColor) {
                    lastColor = color;
                    index = IndexOf(color);
                }
                row[x] = index;
            }
        }
    }
    Changed |= target;
}

QRect TBitmap::TakeChanged() {
    return std::exchange(Changed, {});
}

uchar TBitmap::IndexOf(QRgb color) {
    QList<QRgb> colors = Picture.colorTable();
    if (const qsizetype known = colors.indexOf(color); known >= 0) {
        return static_cast<uchar>(known);
    }
    if (colors.size() < 256) {
        Picture.setColorTable(colors << color);
        return static_cast<uchar>(colors.size() - 1);
    }
    // Only the soft edges of letters can bring so many colours, and those are all greys.
    const auto distance = [color](QRgb other) { return std::abs(qGray(other) - qGray(color)); };
    // With the table full, the entry nearest in grey value stands in, the earliest one on a tie.
    return static_cast<uchar>(std::ranges::min_element(colors, {}, distance) - colors.begin());
}
