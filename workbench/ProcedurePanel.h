#pragma once

#include "interpreter/RunState.h"
#include "platform/Edit.h"
#include "platform/MessageLoop.h"
#include "workbench/AlgorithmList.h"

#include <QAction>

// The panel on which a procedure is named, to be described or called. It stores no mode: each of its two buttons
// disables the other, and the one that is enabled says what a choice does.
class TProcedurePanel {
public:
    struct TControls {
        QWidget* PPButtonProc;
        QWidget* PPButtonDoProc;
        QWidget* PanelProc;
        TListBox* ListBoxProc;
        TEdit* EditNewProc;
        QAction* NMainDebug;
    };

    TProcedurePanel(const TControls& controls, TAlgorithmList& algorithm, const TRunState& run, TMessageLoop& loop)
        : Controls(controls), Algorithm(algorithm), Run(run), Loop(loop) {}

    void PPButtonProcClick() const { Open(*Controls.PPButtonDoProc); }
    void PPButtonDoProcClick() const { Open(*Controls.PPButtonProc); }

    // Enables both buttons, whatever the stage.
    void CloseIfOpen() const;

    // Chooses the selected name.
    void ListBoxProcClick();

    // Each returns whether it has used the key.
    bool EditNewProcKeyPress(int key);
    bool ListBoxProcKeyPress(int key);
    bool ListBoxProcKeyDown(int key) const;

    // One name for every description in the text, whether it is empty or repeated or not.
    void FillProcList();

private:
    void Open(QWidget& otherButton) const;
    void Leave() const;
    void Finish(QWidget& ownButton, QWidget& otherButton, int cursor);
    void EnterNewName();
    bool IsDescribed(const std::string& name) const;
    void AppendDescription(const std::string& name);
    void RefuseKnownName(const std::string& name);

    TControls Controls;
    TAlgorithmList& Algorithm;
    const TRunState& Run;
    TMessageLoop& Loop;
};
