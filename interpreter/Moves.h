/*
 * Ties the field to the run's speed, clock and stop flag, so that one call alters the world,
 * redraws the executor and keeps the pace.
 */
#pragma once

#include "field/Field.h"
#include "interpreter/RunState.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/MessageLoop.h"

// The executor's three commands, and the alarm when a wall is in the way.
class TMoves {
public:
    // The field is taken apart here and not kept; the objects behind it must outlive this one.
    TMoves(const TField& field, TRunState& run, TClock& clock, TMessageLoop& loop, TForm& window)
        : World(field.World), Picture(field.Picture), Executor(field.Executor), Run(run), Clock(clock), Loop(loop),
          Window(window) {}

    void DoStep() { Move(true); }
    void DoJump() { Move(false); }
    void DoTurn();

private:
    void Move(bool leavesTrace);
    void DrawTrace();
    void ShowPointing(int angle);
    void WallAlarm();

    TWorld& World;
    TFieldPicture& Picture;
    TExecutorPainter& Executor;
    TRunState& Run;
    TClock& Clock;
    TMessageLoop& Loop;
    TForm& Window;
};
