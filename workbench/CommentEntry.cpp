/*
 * Opens an empty field and, on Enter, inserts its text as a comment before the cursor line.
 */
#include "workbench/CommentEntry.h"

#include "interpreter/Language.h"
#include "platform/Controls.h"
#include "platform/Keyboard.h"

void TCommentEntry::N7Click() {
    PanelComment.show();
    EditComment.clear();
    EditComment.setFocus();
}

bool TCommentEntry::EditCommentKeyPress(int key) {
    if (IsEnter(key) && !Run.Running) {
        const int cursor = Algorithm.lstCom.ItemIndex();
        Algorithm.lstCom.Insert(cursor, std::string(Keyword::Comment) + EditComment.Text());
        Algorithm.ScrollToMiddle(cursor);
        SetVisible(PanelComment, false);
    }
    // During a run Enter still counts as used, though nothing is inserted.
    return IsEnter(key);
}
