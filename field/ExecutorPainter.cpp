#include "field/ExecutorPainter.h"

#include "field/ExecutorPictures.h"
#include "field/FieldColors.h"

#include <optional>

namespace {

struct TPose {
    int Picture = 0; // the solid one; its outline is the next
    QPoint Offset;   // from the corner of the executor's square
};

// A pointer leans against the side of its square that it points to, with its shaft on the trace line.
// `nudge` moves a straight pointer across its direction.
std::optional<TPose> PoseFor(int angle, int spriteBox, int nudge) {
    if (angle < 0 || angle > 360 || angle % 45 != 0) {
        return std::nullopt;
    }
    const int slack = spriteBox - ExecutorPictureSide;
    const int middle = slack / 2 + 2 + nudge;
    const std::array<QPoint, 8> offsets{{
        {slack, middle}, // 0
        {slack, 0},      // 45
        {middle, 0},     // 90
        {0, 0},          // 135
        {0, middle - 1}, // 180
        {0, slack},      // 225
        {middle, slack}, // 270
        {slack, slack},  // 315
    }};
    const int eighth = angle % 360 / 45;
    return TPose{2 * eighth, offsets[eighth]};
}

} // namespace

void TExecutorPainter::SaveUnderSprite(TCellPos cell) {
    UnderSpriteBmp.Draw({0, 0}, Picture.FieldBmp.Pixels(), SquareOf(cell));
}

void TExecutorPainter::RestoreUnderSprite(TCellPos cell) {
    Picture.FieldBmp.Draw(SquareOf(cell).topLeft(), UnderSpriteBmp.Pixels(), UnderSpriteBmp.Pixels().rect());
}

void TExecutorPainter::DrawExecutor(int angle) {
    const TPose pose = PoseFor(angle, Picture.Geometry.SpriteBox, 0).value_or(TPose{});
    DrawPointer(pose.Picture, pose.Offset);
}

void TExecutorPainter::DrawExecutorAlert() {
    const int angle = World.ExecutorDir % 90 == 0 ? World.ExecutorDir : NotSet;
    const TPose pose = PoseFor(angle, Picture.Geometry.SpriteBox, -1).value_or(TPose{});
    DrawPointer(pose.Picture + 1, pose.Offset);
}

void TExecutorPainter::PlaceExecutor() {
    // The markers come first, so that one in the start cell is saved with the square and outlasts the executor.
    DrawPoint({World.PointAX, World.PointAY}, "А");
    DrawPoint({World.PointBX, World.PointBY}, "Б");
    World.ExecutorX = World.PointAX;
    World.ExecutorY = World.PointAY;
    World.ExecutorDir = World.StartDir;
    SaveUnderSprite(World.ExecutorCell());
    DrawExecutor(World.ExecutorDir);
    Walls.DrawFixedWalls();
    Picture.ShowField();
}

void TExecutorPainter::DrawPoint(TCellPos cell, const QString& caption) {
    const QPoint center = Picture.CellCenter(cell);
    TCanvas& canvas = Picture.Canvas();
    canvas.Pen = {PointColor};
    canvas.Brush = PointColor;
    canvas.Ellipse(center.x() - 3, center.y() - 3, center.x() + 5, center.y() + 5);
    canvas.Brush = FieldColor;
    canvas.Font = TCanvas::DefaultFont();
    canvas.TextOut(center - QPoint(10, 13), caption);
}

QRect TExecutorPainter::SquareOf(TCellPos cell) const {
    const TFieldGeometry& geometry = Picture.Geometry;
    return {Picture.CellCenter(cell) - QPoint(geometry.HalfSpriteBox, geometry.HalfSpriteBox),
            QSize(geometry.SpriteBox, geometry.SpriteBox)};
}

void TExecutorPainter::DrawPointer(int picture, QPoint offset) {
    Pointers.Draw(Picture.FieldBmp, SquareOf(World.ExecutorCell()).topLeft() + offset, picture);
}
