#include "workbench/ContextMenu.h"

#include "workbench/DeletionRules.h"

#include <algorithm>

void TContextMenu::ComMenuPopup() const {
    // The menu must open without a cursor line too: after an empty file it is the only way to load another.
    const auto offered = lstCom.ItemIndex() < 0 ? TOfferedDeletions{} : TOfferedDeletions::For(CursorKind());
    Controls.N1->setEnabled(offered.Line);
    Controls.N3->setEnabled(offered.Construct);
    Controls.N2->setEnabled(offered.ElseBranch);
    Controls.N6->setEnabled(offered.Procedure);
}

void TContextMenu::N1Click() {
    DeleteThrough(lstCom.ItemIndex());
    Algorithm.CountStatistics();
}

void TContextMenu::N3Click() {
    if (CursorKind() == lkIf || CursorKind() == lkWhile) {
        DeleteBlock();
    }
    Algorithm.CountStatistics();
}

void TContextMenu::N2Click() {
    if (CursorKind() == lkElse) {
        DeleteBlock();
    }
    Algorithm.CountStatistics();
}

void TContextMenu::N6Click() {
    if (CursorKind() == lkProcHead) {
        const std::string name(ProcedureName(Algorithm.CursorLine()));
        if (FindNamed(lstCom.Items(), lkCall, name)) {
            Loop.ShowInformation(u"Нельзя удалить процедуру \rбез удаления всех её вызовов !!!"_cp);
            return;
        }
        if (DeleteBlock()) {
            ForgetName(name);
        }
    }
    Algorithm.CountStatistics();
}

void TContextMenu::N4Click() {
    Algorithm.NewAlgorithmText();
    Controls.ListBoxProc->SetItems({});
}

bool TContextMenu::lstComKeyDown(int key) {
    if (key == Qt::Key_Delete && IsSimpleLine(CursorKind())) {
        N1Click();
    }
    return false;
}

// A loaded text may lack the closing line; then nothing is deleted, and the pupil is told why.
bool TContextMenu::DeleteBlock() {
    const auto last = LastLineToDelete(lstCom.Items(), lstCom.ItemIndex());
    if (last) {
        DeleteThrough(*last);
    } else {
        Loop.ShowInformation(std::string(u"Удаление невозможно.\r"_cp) + MissingEndText(CursorKind()));
    }
    return last.has_value();
}

void TContextMenu::DeleteThrough(int last) {
    const int cursor = lstCom.ItemIndex();
    lstCom.Delete(cursor, last);
    KeepCursorLine(cursor);
}

// The cursor stays at its index: on the line that followed, or on a new empty one at the end.
void TContextMenu::KeepCursorLine(int cursor) {
    if (cursor >= lstCom.Count()) {
        lstCom.Add("");
    }
    lstCom.SetItemIndex(cursor);
}

void TContextMenu::ForgetName(const std::string& name) const {
    const TLines& names = Controls.ListBoxProc->Items();
    if (const auto found = std::ranges::find(names, name); found != names.end()) {
        const auto index = static_cast<int>(found - names.begin());
        Controls.ListBoxProc->Delete(index, index);
    }
}
