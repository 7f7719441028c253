/*
 * Moves the program from stage to stage by switching controls, and prepares the text and the field
 * on the way. Each transition goes through Enter, which sets the controls for the stage it is
 * given. ResetAll ends in sgInitial, so NMainBeginClick has to enter sgStarted after it, not
 * before.
 */
#include "workbench/Stages.h"

#include "platform/Controls.h"
#include "platform/MessageLoop.h"

// The stage table: each control, and the stages in which it can be used.
void TStages::Enter(TWorkStage stage) {
    // True if the current stage is among those listed: at sgDebug, in(sgStarted, sgDebug) folds to
    // false || true.
    const auto in = [stage](auto... stages) { return ((stage == stages) || ...); };

    Controls.NMainBegin->setEnabled(in(sgInitial));
    Controls.NMainWork->setEnabled(in(sgStarted, sgDebug));
    Controls.NMainDebug->setEnabled(in(sgDevelop));
    Controls.NMainPoints->setEnabled(in(sgDevelop));
    Controls.NMainHelp->setEnabled(in(sgStarted, sgDevelop, sgDebug));
    for (QWidget* button : Controls.ToolButtons) {
        SetEnabled(*button, in(sgDebug));
    }
    for (QWidget* control : Controls.Palette) {
        SetEnabled(*control, in(sgDevelop));
    }
    SetEnabled(Algorithm.lstCom, in(sgDevelop));
    SetVisible(*Controls.ListStatist, in(sgDevelop, sgDebug));
    // Listed by exception: in sgDebug the statistics stay visible but disabled.
    SetEnabled(*Controls.ListStatist, !in(sgDebug));
}

void TStages::ResetAll() {
    Algorithm.lstCom.SetItems({""});
    Algorithm.lstCom.SetItemIndex(0);
    Field.World.ClearWalls();
    Field.World.ClearMovableWalls();
    Field.Picture.DrawField();
    Field.Picture.ShowField();
    DisableWorkControls();
}

void TStages::NMainBeginClick() {
    ResetAll();
    Enter(sgStarted);
    StartTask();
}

void TStages::StartTask() {
    Field.World.ResetPoints();
    Field.Picture.DrawField();
    Field.Executor.PlaceExecutor();
    Algorithm.NewAlgorithmText();
    // The names belonged to the text that has just been replaced.
    Controls.ListBoxProc->SetItems({});
    Field.MovableWalls.StartMovableWalls();
    TMessageLoop::ProcessMessages();
}

void TStages::NMainWorkClick() {
    Enter(sgDevelop);
    Field.Picture.DrawField();
    Field.Executor.PlaceExecutor();
    Field.MovableWalls.StartMovableWalls();
}

void TStages::NMainDebugClick() {
    // A choice on a procedure panel left open enables this item again, so it can be chosen during a run.
    if (!Run.Running) {
        Enter(sgDebug);
    }
}
