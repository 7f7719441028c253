/*
 * Builds the executor's picture list from a strip with two drawings. Each table row names a
 * drawing and the flips that turn it to one of eight angles, and each result is stored with an
 * outline made from it. The solid picture is therefore at twice its row number and the outline
 * right after it: 90 degrees, row 2, gives 4 and 5.
 */
#include "field/ExecutorPictures.h"

#include <QTransform>

#include <array>

namespace {

// Only two pointers are drawn by hand; the others are these two, mirrored.
enum TDrawing { Right, UpAndRight };

struct TPointer {
    TDrawing Drawing;
    bool SwapAxes;
    bool MirrorColumns;
    bool MirrorRows;
};

constexpr std::array<TPointer, 8> Pointers{{
    {Right, false, false, false},      // 0
    {UpAndRight, false, false, false}, // 45
    {Right, true, false, true},        // 90
    {UpAndRight, false, true, false},  // 135
    {Right, false, true, false},       // 180
    {UpAndRight, false, true, true},   // 225
    {Right, true, false, false},       // 270
    {UpAndRight, false, false, true},  // 315
}};

// A shape pixel is on the edge when one of its four neighbours lies outside the shape or the
// image. Edges turn gray, with a white copy one pixel right and down where no gray falls.
QImage Etched(const QImage& solid) {
    const auto inShape = [&](int x, int y) { return solid.valid(x, y) && qAlpha(solid.pixel(x, y)) != 0; };
    const auto onEdge = [&](int x, int y) {
        return inShape(x, y) && !(inShape(x - 1, y) && inShape(x + 1, y) && inShape(x, y - 1) && inShape(x, y + 1));
    };

    QImage outline(solid.size(), solid.format());
    outline.fill(Qt::transparent);
    for (int y = 0; y < solid.height(); ++y) {
        for (int x = 0; x < solid.width(); ++x) {
            if (onEdge(x, y)) {
                outline.setPixel(x, y, RgbOf(clGray));
            } else if (onEdge(x - 1, y - 1)) {
                outline.setPixel(x, y, RgbOf(clWhite));
            }
        }
    }
    return outline;
}

} // namespace

TImageList MakeExecutorPictures() {
    const TImageList drawings = TImageList::FromStrip(":/pictures/executor.xpm");
    std::vector<QImage> pictures;
    for (const TPointer& pointer : Pointers) {
        QImage solid = drawings.Picture(pointer.Drawing);
        if (pointer.SwapAxes) {
            // A quarter turn and a left-right mirroring together swap x and y, so the right
            // pointer comes out pointing down.
            solid = solid.transformed(QTransform().rotate(90)).mirrored(true, false);
        }
        solid.mirror(pointer.MirrorColumns, pointer.MirrorRows);
        pictures.push_back(solid);
        pictures.push_back(Etched(solid));
    }
    return TImageList(std::move(pictures));
}
