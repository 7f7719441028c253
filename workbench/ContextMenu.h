#pragma once

#include "interpreter/Language.h"
#include "platform/MessageLoop.h"
#include "workbench/AlgorithmList.h"

#include <QAction>

// The deletions and the empty line of the algorithm list's context menu, and the Delete key.
// Lines leave the text only in ways that keep its constructs whole.
class TContextMenu {
public:
    struct TControls {
        QAction* N1;
        QAction* N3;
        QAction* N2;
        QAction* N6;
        TListBox* ListBoxProc;
    };

    TContextMenu(const TControls& controls, TAlgorithmList& algorithm, TMessageLoop& loop)
        : Controls(controls), Algorithm(algorithm), lstCom(algorithm.lstCom), Loop(loop) {}

    // Before the menu opens: greys out the deletions that make no sense here.
    void ComMenuPopup() const;

    // "Удалить строку"
    void N1Click();

    // "Удалить конструкцию": a branch or a loop, from its first line.
    void N3Click();

    // "Удалить ветвь ИНАЧЕ": the closing ВСЁ stays and becomes the cursor line.
    void N2Click();

    // "Удалить процедуру": refused while any call of it is left.
    void N6Click();

    // "Удалить тело алгоритма ": the descriptions go too.
    void N4Click();

    // "Вставить пустую строку": with no cursor line, at the end.
    void N5Click() { lstCom.Insert(lstCom.ItemIndex(), ""); }

    // Never keeps the key from the list.
    bool lstComKeyDown(int key);

private:
    TLineKind CursorKind() const { return KindOf(Algorithm.CursorLine()); }
    bool DeleteBlock();
    void DeleteThrough(int last);
    void KeepCursorLine(int cursor);
    void ForgetName(const std::string& name) const;

    TControls Controls;
    TAlgorithmList& Algorithm;
    TListBox& lstCom;
    TMessageLoop& Loop;
};
