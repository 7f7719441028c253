/*
 * Recomputes the geometry, then resizes and redraws what depends on it. The geometry is replaced
 * first and in place, because the rulers and the picture read it through references.
 */
#include "field/FieldSizer.h"

void TFieldSizer::SetFieldSize(int cells) {
    Sized.Geometry = TFieldGeometry(Sized.Geometry.LayoutUnit, cells);
    const TFieldGeometry& geometry = Sized.Geometry;

    const QSize size(geometry.Side(), geometry.Side());
    Sized.PaintImage.setGeometry({QPoint(0, 0), size});
    Sized.pnlMain.resize(size);
    Sized.Rulers.LayoutColumnLabels();
    Sized.Rulers.LayoutRowLabels();
    Sized.FieldBmp.SetSize(size);
    Sized.UnderSpriteBmp.SetSize({geometry.SpriteBox, geometry.SpriteBox});
    FillBitmap(Sized.UnderSpriteBmp);

    Picture.DrawField();
    Picture.ShowField();
}
