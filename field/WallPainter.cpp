/*
 * Turns the world's wall entries into bars on the off-screen picture. BarOf converts a cell and
 * kind to pixels for both drawing and erasing, so a bar and its outline have the same corners.
 */
#include "field/WallPainter.h"

#include "field/FieldColors.h"

void TWallPainter::DrawFixedWalls() {
    for (int wall = 0; wall < std::ssize(World.HWallX); ++wall) {
        DrawHorzWall(wall);
    }
    for (int wall = 0; wall < std::ssize(World.VWallX); ++wall) {
        DrawVertWall(wall);
    }
}

void TWallPainter::DrawHorzWall(int wall) {
    BarOf({{World.HWallX[wall], World.HWallY[wall]}, "H"}).Draw(Picture.Canvas());
}

void TWallPainter::DrawVertWall(int wall) {
    BarOf({{World.VWallX[wall], World.VWallY[wall]}, "V"}).Draw(Picture.Canvas());
}

void TWallPainter::DrawMovableWall(int wall, int position) {
    const auto place = World.MovableWallAt(wall, position);
    if (!place) {
        return;
    }
    TCanvas& canvas = Picture.Canvas();
    const TRaisedBar bar = BarOf(*place);
    bar.Draw(canvas);
    canvas.Font = MakeFont(TTypeface::Serif, PointsToPixels(3));
    canvas.Brush = WallColor;
    // Starts past the cut end, one pixel inside the bar's upper or left edge.
    canvas.TextOut(bar.At(2 * bar.HalfThickness, 1 - bar.HalfThickness), QString::number(position));
}

void TWallPainter::EraseMovableWall(int wall, int position) {
    const auto place = World.MovableWallAt(wall, position);
    if (!place) {
        return;
    }
    TCanvas& canvas = Picture.Canvas();
    canvas.Pen = {GridColor, 1, psDot};
    canvas.Brush = FieldColor;
    canvas.Polygon(BarOf(*place).Corners());
    // FillBitmap sets only the pen's colour, so a dotted style left here would carry over.
    canvas.Pen.Style = psSolid;
}

TRaisedBar TWallPainter::BarOf(const TWall& wall) const {
    const TFieldGeometry& geometry = Picture.Geometry;
    const bool vertical = wall.Kind == "V";
    const QPoint tip(geometry.GridLine(wall.Cell.X + (vertical ? 1 : 0)),
                     geometry.GridLine(wall.Cell.Y + (vertical ? 0 : 1)));
    return {vertical ? Qt::Vertical : Qt::Horizontal, tip, geometry.CellSize, geometry.LayoutUnit / 2};
}
