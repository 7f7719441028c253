#pragma once

#include "field/FieldPicture.h"
#include "field/Rulers.h"

// Gives the field its size: the geometry, and every control and picture that follows it.
class TFieldSizer {
public:
    struct TSized {
        TFieldGeometry& Geometry;
        QWidget& pnlMain;
        QWidget& PaintImage;
        TRulers& Rulers;
        TBitmap& FieldBmp;
        TBitmap& UnderSpriteBmp;
    };

    TFieldSizer(const TSized& sized, TFieldPicture& picture) : Sized(sized), Picture(picture) {}

    // Ends with the empty field on the screen.
    void SetFieldSize(int cells);

private:
    TSized Sized;
    TFieldPicture& Picture;
};
