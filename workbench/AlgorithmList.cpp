/*
 * Fills the algorithm list with a new text, inserts lines before the cursor and renews the
 * statistics list. Inserting does not recount, so callers do that once their change is complete.
 */
#include "workbench/AlgorithmList.h"

#include "workbench/CursorRules.h"
#include "workbench/Statistics.h"

namespace {

// Tasks are handed out on paper, so the program knows only this one.
constexpr int TaskNumber = 0;

} // namespace

void TAlgorithmList::NewAlgorithmText() {
    lstCom.SetItems({
        std::string(u"АЛГОРИТМ ПУТЬ_"_cp) + std::to_string(TaskNumber),
        std::string(u"    Дано: Исполнитель в т.А"_cp),
        std::string(u"    Надо: Воспроизвести образец"_cp),
        std::string(Keyword::Begin),
        std::string(Keyword::End),
    });
    lstCom.SetItemIndex(FirstBodyLine);
    ResetStatistics();
}

int TAlgorithmList::InsertIndented(const TLines& lines) {
    const int first = lstCom.ItemIndex();
    // Taken once, so all the lines share one indentation. With the cursor on 4, two lines go to 4
    // and 5, the cursor line moves to 6, and 4 is returned.
    const std::string indentation = IndentForInsert(CursorLine());
    for (const std::string& line : lines) {
        lstCom.Insert(lstCom.ItemIndex(), indentation + line);
    }
    return first;
}

void TAlgorithmList::CountStatistics() {
    ListStatist.SetItems(TAlgorithmStats::Of(lstCom.Items()).Report());
}

void TAlgorithmList::ResetStatistics() {
    ListStatist.SetItems(TAlgorithmStats::ResetReport());
}

void TAlgorithmList::lstComClick() {
    lstCom.SetItemIndex(RestingLine(lstCom.Items(), lstCom.ItemIndex()));
}
