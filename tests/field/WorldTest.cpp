/*
 * Checks the layout arithmetic of the field and the wall lookup of the world model, without going
 * through the window. The wall tests share a fixture that puts the executor into each cell of a 12
 * by 12 field, turns it four ways and lists the places where the answer differs from the plain
 * border. An empty list therefore means that the border blocks and nothing else does.
 */
#include "tests/support/Desk.h"

namespace {

TEST(Geometry, FollowsTheLayoutUnitAndTheFieldSize) {
    struct TCase {
        int Unit;
        int Size;
        std::array<int, 7> Expected; // cell, side, half cell, origin, sprite box, its half, last ruler mark
    };
    // In the first row the side is 12 cells of 43 plus twice the unit of 10, which gives 536. The
    // half cell is rounded down to 21, the origin is 10 + 21 = 31, and the last mark is 31 + 10 +
    // 11 * 43 = 514.
    const TCase cases[] = {{10, 12, {43, 536, 21, 31, 31, 15, 514}}, {10, 13, {40, 540, 20, 30, 28, 14, 520}},
                           {10, 14, {37, 538, 18, 28, 25, 12, 519}}, {10, 15, {34, 530, 17, 27, 22, 11, 513}},
                           {12, 15, {41, 639, 20, 32, 27, 13, 618}}, {13, 12, {56, 698, 28, 41, 41, 20, 670}}};
    for (const auto& [unit, size, expected] : cases) {
        const TFieldGeometry g(unit, size);
        EXPECT_EQ((std::array{g.CellSize, g.Side(), g.HalfCell, g.OriginY, g.SpriteBox, g.HalfSpriteBox,
                              g.RulerMark(size - 1)}),
                  expected);
    }
}

class World : public testing::Test {
protected:
    // Every "x,y,direction" in which a wall is ahead that is not the border; the border must block everywhere.
    std::vector<std::string> Blocked() {
        std::vector<std::string> blocked;
        for (int cell = 0; cell < 12 * 12; ++cell) {
            const int x = Model.ExecutorX = cell % 12;
            const int y = Model.ExecutorY = cell / 12;
            // Direction 90 faces row 0, so rows are counted downwards.
            for (const auto& [direction, border] :
                 {std::pair{0, x == 11}, {90, y == 0}, {180, x == 0}, {270, y == 11}}) {
                Model.ExecutorDir = static_cast<TDirection>(direction);
                if (Model.IsWallAhead() != border) {
                    blocked.push_back(QString("%1,%2,%3").arg(x).arg(y).arg(direction).toStdString());
                }
            }
        }
        return blocked;
    }

    // Geometry has to stay above Model, which is built from it, because members are initialised in
    // the order of declaration.
    TFieldGeometry Geometry{10, 12};
    TWorld Model{Geometry};
};

// A horizontal wall belongs to the cell above it and a vertical one to the cell on its left, so
// the wall at 3,4 also stops the way up from 3,5.
TEST_F(World, AFixedWallBlocksFromBothSides) {
    EXPECT_THAT(Blocked(), IsEmpty());
    Model.HWallX = {3};
    Model.HWallY = {4};
    Model.VWallX = {7};
    Model.VWallY = {8};
    EXPECT_THAT(Blocked(), ElementsAre("3,4,270", "3,5,90", "7,8,0", "8,8,180"));
    Model.ClearWalls();
    EXPECT_THAT(Blocked(), IsEmpty());
}

// State 1 selects a wall's first place and state 2 its second. The other wall's "h" and "" block
// nothing in either state, since only the capital letters count.
TEST_F(World, AMovableWallBlocksOnlyWhereItStands) {
    AddMovableWall(Model, {{{{1, 1}, "V"}, {{2, 5}, "H"}}});
    AddMovableWall(Model, {{{{6, 6}, "h"}, {{6, 6}, ""}}});
    EXPECT_THAT(Blocked(), IsEmpty());
    Model.MWallState = {1, 1, 0};
    EXPECT_THAT(Blocked(), ElementsAre("1,1,0", "2,1,180"));
    Model.MWallState = {2, 2, 0};
    EXPECT_THAT(Blocked(), ElementsAre("2,5,270", "2,6,90"));
}

} // namespace
