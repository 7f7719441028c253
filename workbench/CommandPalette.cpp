#include "workbench/CommandPalette.h"

#include "platform/Controls.h"

void TCommandPalette::PPButtonStepClick() {
    Controls.NMainDebug->setEnabled(true);
    InsertCommand(Keyword::Step);
}

void TCommandPalette::CloseChoicePanels() const {
    SetVisible(*Controls.Branch.Panel, false);
    SetVisible(*Controls.Loop.Panel, false);
}

// The panel opens beside the command panel, level with its button.
void TCommandPalette::Open(const TChoice& choice) {
    const QWidget& palette = *choice.Opener->parentWidget();
    choice.Panel->move(palette.x() + palette.width(), palette.y() + choice.Opener->y());
    choice.Panel->show();
    choice.FirstButton->setFocus();
}

void TCommandPalette::InsertCommand(std::string_view command) {
    Algorithm.ScrollToMiddle(Algorithm.InsertIndented({std::string(command)}));
    Algorithm.CountStatistics();
}

void TCommandPalette::InsertBranch(TCondition condition) {
    const std::string inset = "   ";
    InsertConstruct(Controls.Branch, {OpenerText(Keyword::If, condition), inset + std::string(Keyword::Then),
                                      inset + std::string(Keyword::Else), std::string(Keyword::EndIf)});
}

void TCommandPalette::InsertLoop(TCondition condition) {
    InsertConstruct(Controls.Loop, {OpenerText(Keyword::While, condition), std::string(Keyword::LoopBegin),
                                    std::string(Keyword::LoopEnd)});
}

void TCommandPalette::InsertConstruct(const TChoice& choice, const TLines& lines) {
    if (Run.Running) {
        return;
    }
    SetVisible(*choice.Panel, false);
    const int first = Algorithm.InsertIndented(lines);

    // On "ИНАЧЕ" or "КЦ", so that the next lines fill the first branch or the body.
    Algorithm.lstCom.SetItemIndex(first + 2);
    Algorithm.ScrollToMiddle(first + LineCount(lines) - 1);
    Algorithm.CountStatistics();

    // The panel may have stayed open into "Отладка".
    if (choice.Opener->isEnabled()) {
        choice.Opener->setFocus();
    }
}
