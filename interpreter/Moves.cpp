/*
 * Carries out steps, jumps and turns on the world's data and on the picture together. The executor
 * is a sprite over a saved patch of the field, so each change first restores that patch and then
 * draws anew. A move into a wall changes no position; it sets the stop flag and blinks the alarm.
 */
#include "interpreter/Moves.h"

#include "field/FieldColors.h"
#include "platform/Cp1251.h"

namespace {

constexpr int TraceWidth = 5;
constexpr QPoint TraceOffset(1, 1); // from the cell centres, to meet the point markers and the pointer's shaft
constexpr int AlarmBlinks = 20;

constexpr auto AlarmText = u"НЕ МОГУ - СТЕНА !!!\r\r\r"
                           u"Исполнитель не может преодолеть стену\r"
                           u"ни ШАГОМ ни ПРЫЖКОМ!!\r"
                           u"ПОВОРОТ - это поворот на 90 градусов\r"
                           u"против часовой стрелки!"_cp;

} // namespace

// Shows three pictures 45 degrees apart, with a delay between them. From 270 they are 270, 315 and
// 360, and the direction stored is 0.
void TMoves::DoTurn() {
    const int from = World.ExecutorDir;
    ShowPointing(from);
    Clock.Delay(Run.Speed.TurnDelay);
    ShowPointing(from + 45);
    Clock.Delay(Run.Speed.TurnDelay);
    ShowPointing(from + 90);
    // An executor without a direction keeps adding up odd angles, and never finds one.
    World.ExecutorDir = static_cast<TDirection>(from + 90 == 360 ? 0 : from + 90);
}

void TMoves::Move(bool leavesTrace) {
    Executor.RestoreUnderSprite(World.ExecutorCell());
    Picture.ShowField();
    if (World.IsWallAhead()) {
        WallAlarm();
        return;
    }

    // The trace is drawn while the executor still stands on its old cell, from which both ends are
    // reckoned, and before SaveUnderSprite, so that the new patch holds it.
    if (leavesTrace) {
        DrawTrace();
    }
    const TCellPos ahead = World.CellAhead();
    World.ExecutorX = ahead.X;
    World.ExecutorY = ahead.Y;
    Executor.SaveUnderSprite(ahead);
    Executor.DrawExecutor(World.ExecutorDir);
    Picture.ShowField();
}

void TMoves::DrawTrace() {
    if (const auto segment = World.SegmentAhead()) {
        World.RecordTrace(*segment);
    }
    Picture.Canvas().Pen = {TraceColor, TraceWidth};
    Picture.Canvas().Line(Picture.CellCenter(World.ExecutorCell()) + TraceOffset,
                          Picture.CellCenter(World.CellAhead()) + TraceOffset);
}

// The saved patch stays good here, because the executor does not leave its cell.
void TMoves::ShowPointing(int angle) {
    Executor.RestoreUnderSprite(World.ExecutorCell());
    Executor.DrawExecutor(angle);
    Picture.ShowField();
}

void TMoves::WallAlarm() {
    Run.StopFlag = true;
    // Each blink takes two delays, so the alarm lasts 4 seconds at a BlinkDelay of 100 and 0.4 at
    // 10.
    for (int blink = 0; blink < AlarmBlinks; ++blink) {
        ShowPointing(World.ExecutorDir);
        Clock.Delay(Run.Speed.BlinkDelay);
        Executor.RestoreUnderSprite(World.ExecutorCell());
        Executor.DrawExecutorAlert();
        Picture.ShowField();
        Clock.Delay(Run.Speed.BlinkDelay);
    }
    Loop.ShowError(AlarmText);
    Window.Repaint();
}
