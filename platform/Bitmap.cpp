#include "platform/Bitmap.h"

#include <utility>

void TBitmap::SetSize(QSize size) {
    Picture = QImage(size, QImage::Format_RGB888);
    Picture.fill(Qt::white);
    Changed = Picture.rect();
}

QImage& TBitmap::Change(const QRect& area) {
    Changed |= area & Picture.rect();
    return Picture;
}

QRect TBitmap::TakeChanged() {
    return std::exchange(Changed, {});
}
