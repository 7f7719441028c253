#pragma once

#include "field/WallPainter.h"
#include "platform/ImageList.h"

// Draws the executor and the two point markers. The executor is erased by putting back the square of the picture
// that was saved before it was drawn, so a move never redraws the field.
class TExecutorPainter {
public:
    TExecutorPainter(TWorld& world, TFieldPicture& picture, TWallPainter& walls, TBitmap& underSpriteBmp,
                     const TImageList& pointers)
        : World(world), Picture(picture), Walls(walls), UnderSpriteBmp(underSpriteBmp), Pointers(pointers) {}

    void SaveUnderSprite(TCellPos cell);
    void RestoreUnderSprite(TCellPos cell);

    // At the executor's cell: solid, pointing at the angle; outlined, pointing in the executor's direction.
    void DrawExecutor(int angle);
    void DrawExecutorAlert();

    // Draws markers and fixed walls, puts the executor on point А and shows the field.
    // It erases nothing, so it follows DrawField.
    void PlaceExecutor();

private:
    void DrawPoint(TCellPos cell, const QString& caption);
    QRect SquareOf(TCellPos cell) const;
    void DrawPointer(int picture, QPoint offset);

    TWorld& World;
    TFieldPicture& Picture;
    TWallPainter& Walls;
    TBitmap& UnderSpriteBmp;
    const TImageList& Pointers;
};
