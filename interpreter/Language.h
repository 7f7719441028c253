#pragma once

#include "platform/Cp1251.h"
#include "platform/Lines.h"

#include <optional>

// Nothing is parsed ahead or cached, so a text of any shape can be held, shown, edited and saved again.
using TAlgorithmText = TLines;

namespace Keyword {
constexpr auto Begin = u"НАЧ"_cp;
constexpr auto End = u"КОН"_cp;
constexpr auto Step = u"ШАГ"_cp;
constexpr auto Jump = u"ПРЫЖОК"_cp;
constexpr auto Turn = u"ПОВОРОТ"_cp;
constexpr auto If = u"ЕСЛИ"_cp;
constexpr auto Then = u"ТО"_cp;
constexpr auto Else = u"ИНАЧЕ"_cp;
constexpr auto EndIf = u"ВСЁ"_cp;
constexpr auto While = u"ПОКА"_cp;
constexpr auto LoopBegin = u"НЦ"_cp;
constexpr auto LoopEnd = u"КЦ"_cp;
constexpr auto ProcHead = u"ПРОЦЕДУРА"_cp;
constexpr auto ProcEnd = u"КОНЕЦ ПРОЦЕДУРЫ"_cp;
constexpr auto Call = u"ДЕЛАЙ"_cp;
constexpr auto Comment = u"//"_cp;
} // namespace Keyword

enum TLineKind {
    lkHeader,
    lkBegin,
    lkEnd,
    lkStep,
    lkJump,
    lkTurn,
    lkIf,
    lkThen,
    lkElse,
    lkEndIf,
    lkWhile,
    lkLoopBegin,
    lkLoopEnd,
    lkProcHead,
    lkProcEnd,
    lkCall,
    lkComment,
    lkEmpty,
    lkOther,
};

enum class TCondition { WallAhead, NoWallAhead };

// The first line after "НАЧ" in an algorithm with the usual header.
constexpr int FirstBodyLine = 4;

// The line without its leading blanks and control characters. Trailing ones stay, and break a match.
std::string_view Trimmed(std::string_view line);

TLineKind KindOf(std::string_view line);

// Only a "КОН" with no indentation at all ends a run.
constexpr bool EndsRun(std::string_view line) {
    return line == Keyword::End;
}

// The condition of an "ЕСЛИ" or "ПОКА" line; nothing unless it is worded exactly as OpenerText words it.
std::optional<TCondition> ConditionOf(std::string_view opener);
std::string OpenerText(std::string_view keyword, TCondition condition);

// The name in a call or in the head of a description: all that follows the keyword and one more character.
std::string_view ProcedureName(std::string_view line);

// The first line of the given kind, lkCall or lkProcHead, that bears the name.
std::optional<int> FindNamed(const TAlgorithmText& text, TLineKind kind, std::string_view name);

// For an "ЕСЛИ", "ИНАЧЕ", "ПОКА" or "ПРОЦЕДУРА" line: the sentence that tells the pupil which line fails to close it.
std::string MissingEndText(TLineKind opener);
