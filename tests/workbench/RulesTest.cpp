/*
 * Tables of cases for the editor's rules that need no window: indentation, where the cursor may
 * rest, what can be deleted and how lines are counted. Texts are written with "|" between lines
 * and split before use. Near misses, such as a trailing blank or a longer word, pin down how
 * exactly each keyword is matched.
 */
#include "tests/support/Texts.h"
#include "workbench/CursorRules.h"
#include "workbench/DeletionRules.h"
#include "workbench/Statistics.h"

#include <gtest/gtest.h>

// A new line goes 4 deeper than "КОН", "КЦ" or "ИНАЧЕ", and 7 deeper than "ВСЁ", whose branches
// are inset by 3 themselves: 4 + 7 = 11. Before other lines the indentation is copied, and control
// characters count as blanks.
TEST(Indentation, FollowsTheLineBelow) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"КОН", 4},  {"КОНЕЦ ПРОЦЕДУРЫ", 4}, {"    КЦ", 8}, {"       ИНАЧЕ", 11}, {"    ВСЁ", 11}, {"    ШАГ", 4},
        {"  НЦ", 2}, {"//КОН", 0},           {"", 0},       {"\t\x01 ШАГ", 3},    {"  ВСЁ ", 2},   {"  ВСЕ", 2}};
    for (const auto& [line, blanks] : cases) {
        EXPECT_EQ(IndentForInsert(Bytes(line)), std::string(blanks, ' ')) << line;
    }
}

TEST(CursorRules, MoveTheCursorOnceOffLinesThatTakeNoInsertion) {
    const auto resting = [](const std::string& lines) {
        const TAlgorithmText text = Lines(lines);
        std::vector<int> targets;
        for (int picked = 0; picked < LineCount(text); ++picked) {
            targets.push_back(RestingLine(text, picked));
        }
        return targets;
    };
    EXPECT_EQ(resting(Header + "ШАГ| НЦ|  ТО|КЦ| НАЧ|Надо: Исполнить|Дано: иное|АЛГОРИТМ|ТО"),
              (std::vector{4, 4, 4, 4, 4, 6, 7, 7, 4, 4, 10, 11, 12}));
    EXPECT_EQ(resting("АЛГОРИТМ ПУТЬ_0|НАЧ|КОН|НЦ"), (std::vector{0, 1, 2, 3}));
}

TEST(Deletions, AreOfferedByTheClassOfTheLine) {
    const std::pair<const char*, TOfferedDeletions> classes[] = {
        {"ШАГ| ПРЫЖОК|ПОВОРОТ||  |ДЕЛАЙте|  //", {.Line = true}},
        {"ЕСЛИ впереди стена| ПОКАЖИ", {.Construct = true}},
        {"   ИНАЧЕ", {.ElseBranch = true}},
        {"ПРОЦЕДУРА а|ПРОЦЕДУРА", {.Procedure = true}},
        {"АЛГОРИТМЫ| Дано|Надолго|НАЧ| КОН|КЦ|ВСЁ|КОНЕЦ ПРОЦЕДУРЫ", {}},
        {"ТО|НЦ|ШАГ |ВСЕ|/", {true, true, true, true}},
    };
    // The last row is offered everything: "ТО" and "НЦ", but also misspelt lines such as "ШАГ"
    // with a trailing blank.
    for (const auto& [lines, offered] : classes) {
        for (const std::string& line : Lines(lines)) {
            EXPECT_EQ(TOfferedDeletions::For(KindOf(line)), offered) << Readable(line);
        }
    }
}

// Only openers of the same kind nest. In the first case "ЕСЛИБЫ" counts as a branch, closed at 3,
// so the outer one ends at 9. "ИНАЧЕ" stops before its "ВСЁ", and procedures do not nest at all.
TEST(Deletions, ReachToTheMatchingEnd) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"ЕСЛИ|ТО|ЕСЛИБЫ|ВСЁ|ПОКА|КЦ|ПОКА|КЦ|ИНАЧЕ|ВСЁ|ВСЁ", 9},
        {"ПОКА|НЦ|ЕСЛИ|ВСЁ|ПОКА|КЦ|ПОКА|КЦ|КЦ|КЦ", 8},
        {"ИНАЧЕ|ЕСЛИ|ИНАЧЕ|ВСЁ|ВСЁ", 3},
        {"ИНАЧЕ|ВСЁ", 0},
        {"ПРОЦЕДУРА а|ПРОЦЕДУРА б|КОНЕЦ ПРОЦЕДУРЫ|КОНЕЦ ПРОЦЕДУРЫ", 2},
        {"ЕСЛИ|ЕСЛИ|ВСЁ|КОН", std::nullopt},
        {"ПОКА", std::nullopt},
        {"ИНАЧЕ|КЦ", std::nullopt},
        {"ПРОЦЕДУРА а|КОН", std::nullopt},
    };
    for (const auto& [text, last] : cases) {
        EXPECT_EQ(LastLineToDelete(Lines(text), 0), last) << text;
    }
}

// The text has 25 lines but the total is 22: the empty, the blank and the comment line are left
// out. "ШАГ" with a trailing blank is in the total, though not among the 5 commands.
TEST(Statistics, CountEachKindOfLine) {
    const TAlgorithmText text =
        Lines(Header + " ШАГ|ПРЫЖОК|ПОВОРОТ|ШАГ|ШАГ|ШАГ |ЕСЛИ|ЕСЛИБЫ|ЕСЛИ|ЕСЛИ|ПОКА|ПОКА|ПОКАЖИ|"
                       "ДЕЛАЙ а|ДЕЛАЙ||  | //ШАГ|КОН|ПРОЦЕДУРА а|КОНЕЦ ПРОЦЕДУРЫ");
    EXPECT_EQ(Readable(TAlgorithmStats::Of(text).Report()), " Всего в алгоритме:|"
                                                            "                   |"
                                                            "команд     ..............5|"
                                                            "процедур   ..............1|"
                                                            "вызовов процедур 2|"
                                                            "ветвлений  .............4|"
                                                            "циклов      ..............3|"
                                                            "                   |"
                                                            "Итого:  строк   ......22");

    // Only the lengths are compared, one for each of the report's nine rows.
    std::vector<std::size_t> lengths;
    for (const std::string& line : TAlgorithmStats::ResetReport()) {
        lengths.push_back(line.size());
    }
    EXPECT_EQ(lengths, (std::vector<std::size_t>{19, 19, 26, 26, 18, 25, 27, 19, 22}));
}
