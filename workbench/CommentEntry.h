#pragma once

#include "interpreter/RunState.h"
#include "platform/Edit.h"
#include "workbench/AlgorithmList.h"

// The small panel on which a comment is typed.
class TCommentEntry {
public:
    TCommentEntry(QWidget& panelComment, TEdit& editComment, TAlgorithmList& algorithm, const TRunState& run)
        : PanelComment(panelComment), EditComment(editComment), Algorithm(algorithm), Run(run) {}

    // "Вставить комментарии"
    void N7Click();

    // Enter inserts the comment, never indented. Returns whether it has used the key.
    bool EditCommentKeyPress(int key);

    // The focus has gone to another control: the entry closes and inserts nothing.
    void EditCommentExit() { PanelComment.hide(); }

private:
    QWidget& PanelComment;
    TEdit& EditComment;
    TAlgorithmList& Algorithm;
    const TRunState& Run;
};
