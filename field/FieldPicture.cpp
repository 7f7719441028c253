/*
 * Draws the empty field into the off-screen bitmap: background, then a frame of four raised bars,
 * then the inner grid lines. The background comes first because it covers the whole bitmap.
 */
#include "field/FieldPicture.h"

#include "field/FieldColors.h"
#include "field/RaisedBar.h"

void FillBitmap(TBitmap& bitmap) {
    bitmap.Canvas.Pen.Color = FieldColor;
    bitmap.Canvas.Brush = FieldColor;
    bitmap.Canvas.Rectangle(0, 0, bitmap.Pixels().width(), bitmap.Pixels().height());
}

void TFieldPicture::DrawField() {
    FillBitmap(FieldBmp);
    DrawFrame();

    // The frame stands in for the outermost grid lines.
    Canvas().Pen = {GridColor};
    const int start = Geometry.GridLine(0);
    const int end = Geometry.GridLine(Geometry.FieldSize);
    for (int index = 1; index < Geometry.FieldSize; ++index) {
        const int line = Geometry.GridLine(index);
        Canvas().Line({start, line}, {end, line});
        Canvas().Line({line, start}, {line, end});
    }
}

void TFieldPicture::DrawFrame() {
    const int half = Geometry.LayoutUnit / 2;
    // The far bars lie as far from the last pixel as the near ones from the first: with a layout
    // unit of 8 and a side of 100, the axes are at 4 and 4 + 91 = 95, and the last pixel is 99.
    const int length = Geometry.Side() - Geometry.LayoutUnit - 1;
    TRaisedBar{Qt::Vertical, {half, half}, length, half}.Draw(Canvas());
    TRaisedBar{Qt::Vertical, {half + length, half}, length, half}.Draw(Canvas());
    TRaisedBar{Qt::Horizontal, {half, half}, length, half}.Draw(Canvas());
    TRaisedBar{Qt::Horizontal, {half, half + length}, length, half}.Draw(Canvas());
}

QPoint TFieldPicture::CellCenter(TCellPos cell) const {
    return {cell.X * Geometry.CellSize + Geometry.OriginX, cell.Y * Geometry.CellSize + Geometry.OriginY};
}
