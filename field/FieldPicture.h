#pragma once

#include "field/Geometry.h"
#include "platform/Bitmap.h"
#include "platform/Image.h"

// Paints the whole bitmap in the field's colour.
void FillBitmap(TBitmap& bitmap);

// The empty field, and the way from the off-screen picture to the screen. Whoever draws on the field ends with
// ShowField; no drawing routine shows its own result.
class TFieldPicture {
public:
    TFieldPicture(const TFieldGeometry& geometry, TBitmap& fieldBmp, TImage& paintImage)
        : Geometry(geometry), FieldBmp(fieldBmp), PaintImage(paintImage) {}

    // Starts the picture afresh: background, frame and grid. Trace, markers, walls and executor are wiped.
    void DrawField();

    // The picture is on the screen when this returns.
    void ShowField() { PaintImage.Show(FieldBmp); }

    TCanvas& Canvas() { return FieldBmp.Canvas; }
    QPoint CellCenter(TCellPos cell) const;

    const TFieldGeometry& Geometry;
    TBitmap& FieldBmp;

private:
    void DrawFrame();

    TImage& PaintImage;
};
