/*
 * Checks, pixel by pixel, what the painters of the field, the walls and the executor leave on a
 * bitmap. The fixture joins them to one world, one geometry and one bitmap; a test changes the
 * world, calls a painter and reads the result through Drawn. Expected pixels are written out as
 * numbers, or, for the executor, composed by FieldWith from an empty field and one of the pointer
 * pictures. At the usual layout unit of 10, cell (0, 0) begins at pixel 10 and cells are 43 pixels
 * apart, which most coordinates below follow from.
 */
#include "field/FieldColors.h"
#include "tests/support/Desk.h"

#include <QPainter>

namespace {

// Literal values, so that a change of these colours in the program is noticed here.
constexpr QRgb Face = qRgb(240, 240, 240);
constexpr QRgb Bar = qRgb(200, 200, 200);
constexpr QRgb Grid = qRgb(58, 110, 165);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb DarkRed = qRgb(128, 0, 0);

struct TPixel {
    int X;
    int Y;
    QRgb Color;
};

void ExpectPixels(const QImage& picture, std::initializer_list<TPixel> pixels) {
    for (const auto& [x, y, color] : pixels) {
        // Alpha counts too: qRgb gives an opaque colour, while the bare 0 expected in pointer
        // pictures is a fully transparent pixel.
        EXPECT_EQ(picture.pixel(x, y), color) << x << ", " << y;
    }
}

class Picture : public testing::Test {
protected:
    Picture() { Resize(10); }

    void Resize(int layoutUnit) {
        // The geometry comes first, as both bitmaps take their sizes from it, and the field is
        // drawn once they have them.
        Geometry = TFieldGeometry(layoutUnit, 12);
        Bitmap.SetSize({Geometry.Side(), Geometry.Side()});
        Under.SetSize({Geometry.SpriteBox, Geometry.SpriteBox});
        Field.DrawField();
    }

    // One fixed, opaque format lets pictures be compared whole and pixels be compared with qRgb
    // values.
    QImage Drawn() const { return Bitmap.Pixels().convertToFormat(QImage::Format_RGB32); }

    // The empty field with one of the executor's pictures on it.
    QImage FieldWith(int picture, QPoint topLeft) {
        // This wipes the shared bitmap, so a test must call FieldWith before it draws the
        // executor. The test's own drawing then starts from an empty field.
        Field.DrawField();
        QImage expected = Drawn();
        // The temporary painter ends with this statement, before the picture is returned.
        QPainter(&expected).drawImage(topLeft, Pointers.Picture(picture));
        return expected;
    }

    // The painters are built from the members above them, so the order of declaration matters.
    TFieldGeometry Geometry;
    TWorld World{Geometry};
    TBitmap Bitmap;
    TBitmap Under;
    TImage Image;
    TImageList Pointers = MakeExecutorPictures();
    TFieldPicture Field{Geometry, Bitmap, Image};
    TWallPainter Walls{World, Field};
    TExecutorPainter Executor{World, Field, Walls, Under, Pointers};
};

TEST_F(Picture, FrameAndGrid) {
    const QImage empty = Drawn();
    ExpectPixels(empty, {{0, 0, Face}, {4, 4, Face}, {535, 535, Face}, {30, 30, Face}});
    ExpectPixels(empty, {{0, 30, White}, {1, 30, Bar}, {9, 30, Bar}, {10, 30, Black}, {11, 30, Face}});
    ExpectPixels(empty, {{30, 0, White}, {30, 10, Black}, {525, 30, White}, {535, 30, Black}, {30, 535, Black}});
    ExpectPixels(empty, {{5, 5, Black}, {530, 5, White}, {5, 530, Black}, {530, 530, White}});
    // The 11 lines between 12 cells: 10 + 43 = 53 is the first and 10 + 11 * 43 = 483 the last.
    for (int line = 53; line <= 483; line += 43) {
        ExpectPixels(empty, {{9, line, Bar}, {10, line, Grid}, {525, line, Grid}, {526, line, Bar}});
        ExpectPixels(empty, {{line, 10, Grid}, {line, 525, Grid}, {line - 1, 30, Face}, {line + 1, 30, Face}});
    }

    // A thick line right across frame and grid must vanish without trace, and the pen it leaves on
    // the canvas must not matter.
    Bitmap.Canvas.Pen = {TraceColor, 5};
    Bitmap.Canvas.Line({-10, -10}, {600, 600});
    Field.DrawField();
    EXPECT_EQ(Drawn(), empty);

    Resize(13);
    ExpectPixels(Drawn(), {{12, 30, Black}, {13, 30, Face}, {684, 30, White}, {696, 30, Black}, {697, 30, Face}});
}

TEST_F(Picture, FixedWalls) {
    // A vertical wall stands on the right edge of its cell: x = 10 + 4 * 43 = 182, from y = 10 + 5
    // * 43 = 225 down to 268. It covers 5 pixels to either side, 177 to 187.
    World.VWallX = {3};
    World.VWallY = {5};
    // A horizontal wall lies on the lower edge of its cell: y = 10 + 43 = 53, from x = 10 to 53.
    World.HWallX = {0};
    World.HWallY = {0};
    Walls.DrawFixedWalls();
    ExpectPixels(Drawn(), {{182, 225, White},
                           {177, 230, White},
                           {177, 263, White},
                           {182, 268, Black},
                           {187, 263, Black},
                           {187, 230, Black},
                           {182, 240, Bar},
                           {176, 240, Face},
                           {188, 240, Face},
                           {177, 229, Face}});
    ExpectPixels(Drawn(), {{10, 53, Black},
                           {15, 58, Black},
                           {48, 58, Black},
                           {53, 53, White},
                           {48, 48, White},
                           {15, 48, White},
                           {30, 53, Bar},
                           {30, 59, Face}});
}

TEST_F(Picture, MovableWallsAreNumberedOrOutlined) {
    AddMovableWall(World, {{{{3, 5}, "V"}, {{3, 5}, "v"}}});
    // Empties the record of changes, so that an empty answer below proves that nothing was drawn.
    Bitmap.TakeChanged();
    // Positions count from 1. This wall has two, so 0 and 3 must be ignored.
    Walls.DrawMovableWall(0, 0);
    Walls.EraseMovableWall(0, 3);
    EXPECT_TRUE(Bitmap.TakeChanged().isEmpty());

    // The number stands 10 pixels from the start of the wall: at y = 225 + 10 for the upright
    // position, at x = 139 + 10 for the lying one. It is compared with a spot of the wall that
    // bears no number.
    for (const auto& [position, digit] : {std::pair{1, QPoint(178, 235)}, {2, QPoint(149, 264)}}) {
        Walls.DrawMovableWall(0, position);
        EXPECT_FALSE(Drawn().copy({digit, QSize(2, 5)}) == Drawn().copy(180, 250, 2, 5)) << position;
    }
    ExpectPixels(Drawn(), {{182, 250, Bar}, {165, 268, Bar}});

    Walls.EraseMovableWall(0, 1);
    std::set<QRgb> inside;
    std::set<QRgb> outline;
    for (int y = 231; y < 260; ++y) {
        // The grid line of the empty field runs at x = 182, yet the inside of an erased wall is
        // blank there too.
        inside.insert({Drawn().pixel(179, y), Drawn().pixel(182, y)});
        outline.insert(Drawn().pixel(187, y));
    }
    EXPECT_THAT(inside, ElementsAre(Face));
    // Both colours occur along the edge, so the outline is a broken line.
    EXPECT_THAT(outline, ElementsAre(Grid, Face));
    // The canvas is shared, so the style of the broken line must not stay behind for the next
    // painter.
    EXPECT_EQ(Bitmap.Canvas.Pen.Style, psSolid);
}

TEST_F(Picture, PointersPointWhereTheyShould) {
    // The tips go round counterclockwise in steps of 45 degrees, from the right: index 2 points up
    // and index 6 down.
    const std::array<QPoint, 8> tips{{{15, 7}, {13, 2}, {7, 0}, {2, 2}, {0, 7}, {2, 13}, {7, 15}, {13, 13}}};
    for (int eighth = 0; eighth < 8; ++eighth) {
        const QPoint tip = tips[eighth];
        ExpectPixels(Pointers.Picture(2 * eighth), {{tip.x(), tip.y(), DarkRed}, {7, 7, Red}});
        // Odd pictures are transparent halfway between tip and centre, for the first at ((15 + 7)
        // / 2, 7) = (11, 7).
        ExpectPixels(Pointers.Picture(2 * eighth + 1), {{(tip.x() + 7) / 2, (tip.y() + 7) / 2, 0}});
    }
    ExpectPixels(Pointers.Picture(0), {{0, 5, DarkRed}, {0, 9, DarkRed}, {9, 1, DarkRed}, {8, 4, 0}, {0, 10, 0}});
    ExpectPixels(Pointers.Picture(4), {{5, 15, DarkRed}, {1, 6, DarkRed}, {13, 6, DarkRed}, {4, 15, 0}});
    ExpectPixels(Pointers.Picture(1), {{4, 5, qRgb(128, 128, 128)}, {4, 6, White}});
}

TEST_F(Picture, TheExecutorLeansTowardsItsDirection) {
    struct TCase {
        int Angle;
        int Picture;
        QPoint TopLeft;
    };
    // The picture is twice the number of eighths: 225 / 45 * 2 = 10. 360 counts as 0, and an angle
    // that is no multiple of 45, such as 89, gets picture 0 at (16, 16).
    for (const auto& [angle, picture, topLeft] : std::initializer_list<TCase>{{0, 0, {31, 25}},
                                                                              {45, 2, {31, 16}},
                                                                              {90, 4, {25, 16}},
                                                                              {135, 6, {16, 16}},
                                                                              {180, 8, {16, 24}},
                                                                              {225, 10, {16, 31}},
                                                                              {270, 12, {25, 31}},
                                                                              {315, 14, {31, 31}},
                                                                              {360, 0, {31, 25}},
                                                                              {89, 0, {16, 16}}}) {
        const QImage expected = FieldWith(picture, topLeft);
        Executor.DrawExecutor(angle);
        EXPECT_EQ(Drawn(), expected) << angle;
    }
    // The alert takes the odd picture that follows the plain one, 13 for 270. It knows right
    // angles only, so 45 falls back to picture 1 at (16, 16).
    for (const auto& [angle, picture, topLeft] : std::initializer_list<TCase>{
             {0, 1, {31, 24}}, {90, 5, {24, 16}}, {180, 9, {16, 23}}, {270, 13, {24, 31}}, {45, 1, {16, 16}}}) {
        const QImage expected = FieldWith(picture, topLeft);
        World.ExecutorDir = static_cast<TDirection>(angle);
        Executor.DrawExecutorAlert();
        EXPECT_EQ(Drawn(), expected) << angle;
    }
}

TEST_F(Picture, TheExecutorStartsAsChosenAndBothPointsAreMarked) {
    World.ResetPoints();
    World.StartDir = 270;
    World.PointBX = 2;
    World.PointBY = 1;
    Executor.PlaceExecutor();
    EXPECT_EQ(World.ExecutorDir, 270);
    // Facing down, picture 12 lies at (25, 31) and its tip (7, 15) falls on (32, 46). The marker
    // of the second point is in the middle of cell (2, 1), at x = 10 + 2 * 43 + 22 = 118 and y =
    // 10 + 43 + 22 = 75.
    ExpectPixels(Drawn(), {{32, 46, DarkRed}, {44, 32, Face}, {118, 75, Black}});

    // The caption of the second point is there, and is not that of the first.
    const QImage caption = Drawn().copy(107, 61, 7, 10);
    // A caption starts 11 pixels right and 8 down from the corner of its cell, here at (96 + 11,
    // 53 + 8). The same spot in cell (1, 1), at (64, 61), is empty.
    EXPECT_NE(caption, Drawn().copy(64, 61, 7, 10));
    EXPECT_NE(caption, Drawn().copy(21, 18, 7, 10));
}

TEST_F(Picture, TheMarkerOutlastsTheExecutor) {
    World.ResetPoints();
    Executor.PlaceExecutor();
    ExpectPixels(Drawn(), {{33, 32, Red}});
    const QImage caption = Drawn().copy(21, 18, 7, 13);
    // The same spot one cell to the right has no caption.
    EXPECT_NE(caption, Drawn().copy(64, 18, 7, 13));

    // Takes the executor away again. The marker that comes to light is a round dot from 28 to 35
    // both ways, so 27 and 36 are bare, and so is its corner at (35, 35).
    Executor.RestoreUnderSprite({0, 0});
    ExpectPixels(Drawn(), {{28, 31, Black},
                           {35, 32, Black},
                           {31, 28, Black},
                           {32, 35, Black},
                           {33, 32, Black},
                           {27, 32, Face},
                           {36, 32, Face},
                           {32, 36, Face},
                           {35, 35, Face},
                           {44, 32, Face}});

    // A font that a wall's digit left on the canvas does not reach the caption.
    Bitmap.Canvas.Font = MakeFont(TTypeface::Serif, 4);
    Executor.PlaceExecutor();
    EXPECT_EQ(Drawn().copy(21, 18, 7, 13), caption);
}

} // namespace
