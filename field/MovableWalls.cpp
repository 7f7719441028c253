#include "field/MovableWalls.h"

namespace {

// They differ a little, so that the walls drift apart.
constexpr std::array<int, MaxMovableWalls> Intervals{5000, 5050, 5100};

constexpr int OtherPosition(int position) {
    return position == 1 ? 2 : 1;
}

} // namespace

TMovableWalls::TMovableWalls(TWorld& world, TFieldPicture& picture, TWallPainter& painter, TTimers timers)
    : World(world), Picture(picture), Painter(painter), Timers(timers) {
    for (int wall = 0; wall < MaxMovableWalls; ++wall) {
        Timers[wall]->setTimerType(Qt::PreciseTimer); // coarse timers this close would be made to fire together
        Timers[wall]->setInterval(Intervals[wall]);
    }
}

void TMovableWalls::StartMovableWalls() {
    World.MWallState = {};
    for (int wall = 0; wall < World.MovableWallCount(); ++wall) {
        SetPosition(wall, 1);
        if (!Timers[wall]->isActive()) {
            Timers[wall]->start();
        }
    }
    Picture.ShowField();
}

void TMovableWalls::StopTimers() {
    for (QTimer* timer : Timers) {
        timer->stop();
    }
}

void TMovableWalls::SetPosition(int wall, int position) {
    World.MWallState.at(wall) = position;
    // In this order, so that where the two overlap the bar lies over the outline.
    Painter.EraseMovableWall(wall, OtherPosition(position));
    Painter.DrawMovableWall(wall, position);
}

void TMovableWalls::Toggle(int wall) {
    if (wall < World.MovableWallCount() && World.MWallState[wall] != 0) {
        SetPosition(wall, OtherPosition(World.MWallState[wall]));
        Picture.ShowField();
    }
}
