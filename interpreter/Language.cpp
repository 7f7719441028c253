/*
 * Reads the algorithm one line at a time, on demand: KindOf sorts a line by its keyword, while
 * ConditionOf and ProcedureName cut out what follows the keyword. They start from the trimmed
 * line, so indentation has no bearing on the answer. The views returned point into the line passed
 * in and last only as long as its characters do. Wording serves both the reading and the writing
 * of conditions, which keeps the two in step.
 */
#include "interpreter/Language.h"

#include <algorithm>
#include <array>

namespace {

// Prefix is for keywords with more text after them. Under WholeText even a trailing blank counts,
// so "ШАГ " is lkOther.
enum TMatch { WholeText, Prefix };

struct TKindTest {
    std::string_view Text;
    TMatch Match;
    TLineKind Kind;
};

// No line passes more than one of these.
constexpr auto KindTests = std::to_array<TKindTest>({
    {Keyword::Step, WholeText, lkStep},
    {Keyword::Jump, WholeText, lkJump},
    {Keyword::Turn, WholeText, lkTurn},
    {Keyword::If, Prefix, lkIf},
    {Keyword::Then, WholeText, lkThen},
    {Keyword::Else, WholeText, lkElse},
    {Keyword::EndIf, WholeText, lkEndIf},
    {Keyword::While, Prefix, lkWhile},
    {Keyword::LoopBegin, WholeText, lkLoopBegin},
    {Keyword::LoopEnd, WholeText, lkLoopEnd},
    {Keyword::ProcHead, Prefix, lkProcHead},
    {Keyword::ProcEnd, WholeText, lkProcEnd},
    {Keyword::Call, Prefix, lkCall},
    {Keyword::Comment, Prefix, lkComment},
    {"", WholeText, lkEmpty},
    {u"АЛГОРИТМ"_cp, Prefix, lkHeader},
    {u"Дано"_cp, Prefix, lkHeader},
    {u"Надо"_cp, Prefix, lkHeader},
    {Keyword::Begin, WholeText, lkBegin},
    {Keyword::End, WholeText, lkEnd},
});

// ConditionOf cuts by the length of If even on a "ПОКА" line.
static_assert(Keyword::If.size() == Keyword::While.size(), "both conditions begin at the same place");

constexpr std::string_view Wording(TCondition condition) {
    return condition == TCondition::WallAhead ? u" впереди стена"_cp : u" впереди НЕ стена"_cp;
}

// Clamps the start, because substr throws when it lies past the end: a bare "ДЕЛАЙ" has 5
// characters, is asked for position 6 and yields an empty name.
std::string_view From(std::string_view text, std::size_t start) {
    return text.substr(std::min(start, text.size()));
}

} // namespace

std::string_view Trimmed(std::string_view line) {
    // The unsigned type matters: Cyrillic codes lie above 127, and as negative chars they would
    // count as blanks.
    const auto start = std::ranges::find_if(line, [](unsigned char character) { return character > ' '; });
    return line.substr(start - line.begin());
}

TLineKind KindOf(std::string_view line) {
    const std::string_view text = Trimmed(line);
    for (const TKindTest& test : KindTests) {
        if (test.Match == Prefix ? text.starts_with(test.Text) : text == test.Text) {
            return test.Kind;
        }
    }
    return lkOther;
}

std::optional<TCondition> ConditionOf(std::string_view opener) {
    for (const TCondition condition : {TCondition::WallAhead, TCondition::NoWallAhead}) {
        if (From(Trimmed(opener), Keyword::If.size()) == Wording(condition)) {
            return condition;
        }
    }
    return std::nullopt;
}

std::string OpenerText(std::string_view keyword, TCondition condition) {
    return std::string(keyword).append(Wording(condition));
}

std::string_view ProcedureName(std::string_view line) {
    const std::string_view keyword = KindOf(line) == lkCall ? Keyword::Call : Keyword::ProcHead;
    return From(Trimmed(line), keyword.size() + 1);
}

// Searches from the top, so the first of several namesakes wins. Names must agree to the last
// character, case and trailing blanks included.
std::optional<int> FindNamed(const TAlgorithmText& text, TLineKind kind, std::string_view name) {
    for (int index = 0; index < LineCount(text); ++index) {
        if (KindOf(text[index]) == kind && ProcedureName(text[index]) == name) {
            return index;
        }
    }
    return std::nullopt;
}

std::string MissingEndText(TLineKind opener) {
    // "ЕСЛИ" and "ИНАЧЕ" share the last case, since "ВСЁ" closes both.
    const std::string_view closer = opener == lkWhile      ? Keyword::LoopEnd
                                    : opener == lkProcHead ? Keyword::ProcEnd
                                                           : Keyword::EndIf;
    return std::string(u"Не хватает завершающей строки \""_cp).append(closer).append("\"");
}
