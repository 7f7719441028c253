/*
 * Joins the run buttons to the interpreter: a click picks a speed, and RunAt carries the whole run
 * through before it returns. The class is also the interpreter's port, giving it the list's text
 * and sending its commands on to the moves. The stop button acts only through StopFlag, which
 * CheckMessages hands back.
 */
#pragma once

#include "field/Field.h"
#include "interpreter/Interpreter.h"
#include "interpreter/Moves.h"
#include "platform/ListBox.h"

#include <QAction>

// Starts, paces and stops runs. A run is a plain loop inside the handler of its button;
// everything else that happens meanwhile happens in the interpreter's message checks.
class TRunControl : private TRunPort {
public:
    struct TControls {
        // Disabled and enabled together, so the first stands for all when RunAt asks whether a run
        // may start.
        std::array<QWidget*, 3> RunButtons;
        QAction* NMainWork;
        TListBox* lstCom;
    };

    TRunControl(const TControls& controls, const TField& field, TMoves& moves, TRunState& run, TClock& clock,
                TMessageLoop& loop)
        : Controls(controls), Field(field), Moves(moves), Run(run), Clock(clock), Loop(loop) {}

    void FixToolButtonDoClick() { RunAt(SlowSpeed); }
    void FixToolButtonQuickClick() { RunAt(MediumSpeed); }
    void FixToolButtonResultClick() { RunAt(HighSpeed); }
    // RunAlgorithm clears the flag as it starts, so a press between runs does not stop the next
    // one.
    void FixToolButtonStopClick() { Run.StopFlag = true; }

private:
    void RunAt(const TSpeedProfile& speed);
    void SetRunning(bool running);
    void LockWorkStage() { Controls.NMainWork->setEnabled(false); }
    void UnlockWorkStage() { Controls.NMainWork->setEnabled(true); }
    void RunAlgorithm();
    // Two walls take four passes, at positions 1 1, 1 2, 2 1 and 2 2.
    TPassResult RunCombinations();
    void PrepareField();

    const TAlgorithmText& Text() const override { return Controls.lstCom->Items(); }
    void Highlight(int index) override { Controls.lstCom->SetItemIndex(index); }
    void Wait() override;
    bool CheckMessages() override;
    void DoStep() override { Moves.DoStep(); }
    void DoJump() override { Moves.DoJump(); }
    void DoTurn() override { Moves.DoTurn(); }
    bool IsWallAhead() const override { return Field.World.IsWallAhead(); }

    TControls Controls;
    TField Field;
    TMoves& Moves;
    TRunState& Run;
    TClock& Clock;
    TMessageLoop& Loop;
};
