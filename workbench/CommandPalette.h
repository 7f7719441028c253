/*
 * Turns button clicks into lines of the algorithm. Simple commands are inserted at once; a branch
 * or loop first opens its choice panel, whose buttons supply the condition. Both ways insert
 * before the cursor line, then scroll and recount the statistics.
 */
#pragma once

#include "interpreter/Language.h"
#include "interpreter/RunState.h"
#include "workbench/AlgorithmList.h"

#include <QAction>

// The buttons that insert commands, branches and loops.
class TCommandPalette {
public:
    // A construct's button opens a small panel on which the pupil picks the condition.
    struct TChoice {
        // Its parent must be the command panel, since the choice panel is placed from the parent's
        // position and width.
        QWidget* Opener;
        QWidget* Panel;
        QWidget* FirstButton;
    };

    struct TControls {
        QAction* NMainDebug;
        TChoice Branch;
        TChoice Loop;
    };

    TCommandPalette(const TControls& controls, TAlgorithmList& algorithm, const TRunState& run)
        : Controls(controls), Algorithm(algorithm), Run(run) {}

    void PPButtonStepClick();
    void PPButtonJumpClick() { InsertCommand(Keyword::Jump); }
    void PPButtonTurnClick() { InsertCommand(Keyword::Turn); }

    void PPButtonIfClick() const { Open(Controls.Branch); }
    void PPButtonWhileClick() const { Open(Controls.Loop); }
    void CloseChoicePanels() const;

    void ButtonIfClick() { InsertBranch(TCondition::WallAhead); }
    void ButtonIfNotClick() { InsertBranch(TCondition::NoWallAhead); }
    void ButtonWhileClick() { InsertLoop(TCondition::WallAhead); }
    void ButtonWhileNotClick() { InsertLoop(TCondition::NoWallAhead); }

private:
    static void Open(const TChoice& choice);
    void InsertCommand(std::string_view command);
    void InsertBranch(TCondition condition);
    void InsertLoop(TCondition condition);
    void InsertConstruct(const TChoice& choice, const TLines& lines);

    TControls Controls;
    TAlgorithmList& Algorithm;
    // Read when a condition is picked: a choice panel can still be open during a run, and then
    // nothing may be inserted.
    const TRunState& Run;
};
