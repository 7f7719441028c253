/*
 * Turns a name picked or typed on the panel into lines of the algorithm: an empty description, or
 * a call that brings a description along if the name has none. Opening the panel disables the
 * opposite button, and ListBoxProcClick later reads the two enabled flags to tell these uses
 * apart, so they must stay untouched in between. A typed name takes the same path once it is in
 * the list and selected.
 */
#include "workbench/ProcedurePanel.h"

#include "interpreter/Language.h"
#include "platform/Controls.h"
#include "platform/Keyboard.h"

#include <algorithm>

void TProcedurePanel::Open(QWidget& otherButton) const {
    SetEnabled(otherButton, false);
    Controls.PanelProc->show();
    Controls.EditNewProc->clear();
    if (Controls.ListBoxProc->Count() > 0) {
        Controls.ListBoxProc->setFocus();
    } else {
        Controls.EditNewProc->setFocus();
    }
}

void TProcedurePanel::CloseIfOpen() const {
    // Esc reaches this from any focus. Without the test it would enable both buttons even with the
    // panel closed.
    if (!Controls.PanelProc->isHidden()) {
        SetVisible(*Controls.PanelProc, false);
        Controls.PPButtonProc->setEnabled(true);
        Controls.PPButtonDoProc->setEnabled(true);
    }
}

// The end of Esc in the panel and of Enter in its list.
void TProcedurePanel::Leave() const {
    CloseIfOpen();
    Controls.PPButtonDoProc->setFocus();
}

void TProcedurePanel::ListBoxProcClick() {
    if (Run.Running) {
        return;
    }
    Controls.NMainDebug->setEnabled(true);
    const std::string name = Controls.ListBoxProc->Item(Controls.ListBoxProc->ItemIndex());

    // The order of the tests decides: if both buttons are enabled, the choice describes the name.
    // If neither is, no line is added.
    if (Controls.PPButtonProc->isEnabled()) {
        if (IsDescribed(name)) {
            RefuseKnownName(name);
            return;
        }
        AppendDescription(name);
        // On "КОНЕЦ ПРОЦЕДУРЫ", so that the next lines fill the body.
        Finish(*Controls.PPButtonProc, *Controls.PPButtonDoProc, Algorithm.lstCom.Count() - 1);
    } else if (Controls.PPButtonDoProc->isEnabled()) {
        const int call = Algorithm.InsertIndented({std::string(Keyword::Call) + ' ' + name});
        if (!IsDescribed(name)) {
            AppendDescription(name);
        }
        Finish(*Controls.PPButtonDoProc, *Controls.PPButtonProc, call + 1);
    }
    Algorithm.CountStatistics();
}

void TProcedurePanel::Finish(QWidget& ownButton, QWidget& otherButton, int cursor) {
    Algorithm.lstCom.SetItemIndex(cursor);
    Algorithm.ScrollToMiddle(cursor);
    otherButton.setEnabled(true);
    SetVisible(*Controls.PanelProc, false);
    // The focus moves last, to the button that stayed enabled while the panel was open.
    ownButton.setFocus();
}

bool TProcedurePanel::EditNewProcKeyPress(int key) {
    if (key == Qt::Key_Escape) {
        Leave();
    } else if (IsEnter(key) && !Run.Running) {
        EnterNewName();
    }
    // Enter counts as used even during a run, when it does nothing.
    return key == Qt::Key_Escape || IsEnter(key);
}

void TProcedurePanel::EnterNewName() {
    TListBox& names = *Controls.ListBoxProc;
    const std::string name = Controls.EditNewProc->Text();
    // This test comes first because front() needs a non-empty string.
    if (name.empty()) {
        Loop.ShowInformation(u"Введите имя новой процедуры"_cp);
    } else if (name.front() >= '0' && name.front() <= '9') {
        Loop.ShowInformation(u"Имя процедуры должно начинаться с буквы"_cp);
    } else if (std::ranges::count(names.Items(), name) > 0) {
        RefuseKnownName(name);
    } else {
        names.Add(name);
        // ListBoxProcClick reads the name from the selection, so the new one must be selected
        // before the call.
        names.SetItemIndex(names.Count() - 1);
        ListBoxProcClick();
    }
}

bool TProcedurePanel::ListBoxProcKeyPress(int key) {
    if (key == Qt::Key_Escape) {
        Leave();
    } else if (IsEnter(key) && !Run.Running) {
        ListBoxProcClick();
        // After a successful choice the panel is already hidden and this only moves the focus.
        // After a refused one it also closes the panel.
        Leave();
    }
    return key == Qt::Key_Escape || IsEnter(key);
}

// The list's own Up and Down would choose each name that they reach. These only move, and wrap round.
bool TProcedurePanel::ListBoxProcKeyDown(int key) const {
    TListBox& names = *Controls.ListBoxProc;
    const int last = names.Count() - 1;
    if (key == Qt::Key_Down) {
        // With three names, Down goes from 2 to 0 and Up from 0 to 2.
        names.SetItemIndex(names.ItemIndex() < last ? names.ItemIndex() + 1 : 0);
    } else if (key == Qt::Key_Up) {
        names.SetItemIndex(names.ItemIndex() > 0 ? names.ItemIndex() - 1 : last);
    }
    return key == Qt::Key_Down || key == Qt::Key_Up;
}

// Rebuilds the list from the text, so a name without a description drops out.
void TProcedurePanel::FillProcList() {
    TLines names;
    for (const std::string& line : Algorithm.lstCom.Items()) {
        if (KindOf(line) == lkProcHead) {
            names.emplace_back(ProcedureName(line));
        }
    }
    Controls.ListBoxProc->SetItems(std::move(names));
}

bool TProcedurePanel::IsDescribed(const std::string& name) const {
    return FindNamed(Algorithm.lstCom.Items(), lkProcHead, name).has_value();
}

void TProcedurePanel::AppendDescription(const std::string& name) {
    // LastLineToDelete finds the end of a description by its closing line, so the two lines belong
    // together.
    Algorithm.lstCom.Add(std::string(Keyword::ProcHead) + ' ' + name);
    Algorithm.lstCom.Add(std::string(Keyword::ProcEnd));
}

void TProcedurePanel::RefuseKnownName(const std::string& name) {
    Loop.ShowInformation(std::string(u"Процедура с именем "_cp).append(name).append(u" уже описана"_cp));
}
