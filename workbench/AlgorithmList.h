#pragma once

#include "platform/ListBox.h"

// The algorithm list as all the editor's handlers use it, with the statistics list that follows it.
// The cursor is the selected line; new lines go before it.
class TAlgorithmList {
public:
    TAlgorithmList(TListBox& list, TListBox& listStatist, const int& halfVisibleLines)
        : lstCom(list), ListStatist(listStatist), HalfVisibleLines(halfVisibleLines) {}

    // The header, "НАЧ" and "КОН", with the cursor on "КОН".
    void NewAlgorithmText();

    // Raises EPlatformError when there is no cursor line.
    const std::string& CursorLine() const { return lstCom.Item(lstCom.ItemIndex()); }

    // Inserts the lines, indented to suit the cursor line, and returns the index of the first.
    // The cursor stays on its line, so repeated insertions come out in the order given.
    int InsertIndented(const TLines& lines);

    void ScrollToMiddle(int index) { lstCom.SetTopIndex(index - HalfVisibleLines); }
    void CountStatistics();

    // The pupil has moved the cursor.
    void lstComClick();

    TListBox& lstCom;

private:
    void ResetStatistics();

    TListBox& ListStatist;
    const int& HalfVisibleLines;
};
