#pragma once

#include "field/Field.h"
#include "interpreter/RunState.h"
#include "workbench/AlgorithmList.h"

#include <QAction>

// The stage is stored nowhere: it is what the controls allow.
enum TWorkStage { sgInitial, sgStarted, sgDevelop, sgDebug };

// The way through the main menu: "Начать" once, then "Разработка" and "Отладка" in turn.
// A change of stage leaves the small panels as they are, open ones too.
class TStages {
public:
    struct TControls {
        QAction* NMainBegin;
        QAction* NMainWork;
        QAction* NMainDebug;
        QAction* NMainPoints;
        QAction* NMainHelp;
        std::vector<QWidget*> ToolButtons; // the three run buttons and Stop
        std::vector<QWidget*> Palette;     // the labels and buttons of the command panel
        QWidget* ListStatist;
        TListBox* ListBoxProc;
    };

    TStages(TControls controls, const TField& field, TAlgorithmList& algorithm, const TRunState& run)
        : Controls(std::move(controls)), Field(field), Algorithm(algorithm), Run(run) {}

    void ResetAll();
    void NMainBeginClick();
    void NMainWorkClick();
    void NMainDebugClick();

private:
    void Enter(TWorkStage stage);
    void DisableWorkControls() { Enter(sgInitial); }
    void StartTask();

    TControls Controls;
    TField Field;
    TAlgorithmList& Algorithm;
    const TRunState& Run;
};
