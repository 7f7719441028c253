#pragma once

#include "field/WallPainter.h"

#include <QTimer>

// Switches the movable walls between their two positions: each by a timer of its own, or as a run demands.
class TMovableWalls {
public:
    using TTimers = std::array<QTimer*, MaxMovableWalls>;

    TMovableWalls(TWorld& world, TFieldPicture& picture, TWallPainter& painter, TTimers timers);

    // Shows every wall in position 1 and lets its timer run.
    void StartMovableWalls();
    void StopTimers();

    // Makes the position the one that counts, and draws both; the caller shows the field.
    void SetPosition(int wall, int position);

    void Timer1Timer() { Toggle(0); }
    void Timer2Timer() { Toggle(1); }
    void Timer3Timer() { Toggle(2); }

private:
    void Toggle(int wall);

    TWorld& World;
    TFieldPicture& Picture;
    TWallPainter& Painter;
    TTimers Timers;
};
