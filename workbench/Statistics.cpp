/*
 * Counts the lines of an algorithm by kind and lays the counts out as rows of text. One pass fills
 * an array indexed by kind, from which the totals are summed. The report for a new algorithm skips
 * the counting and uses fixed numbers.
 */
#include "workbench/Statistics.h"

namespace {

constexpr auto Heading = u" Всего в алгоритме:"_cp;

std::string Gap() {
    std::string blanks(Heading.size(), ' ');
    return blanks;
}

// The number is not padded: 5 blanks, 14 dots and a count of 12 end in two digits, one character
// wider than with 7.
std::string Row(std::string_view caption, int blanks, int dots, int count) {
    return std::string(caption).append(blanks, ' ').append(dots, '.') + std::to_string(count);
}

} // namespace

TAlgorithmStats TAlgorithmStats::Of(const TAlgorithmText& text) {
    // Sized by lkOther, which therefore has to remain the highest kind. The braces zero the
    // counters.
    std::array<int, lkOther + 1> lines{};
    for (const std::string& line : text) {
        ++lines[KindOf(line)];
    }
    // Lines is found by subtraction, so headers and closers count too: 10 lines with 2 empty and 1
    // comment give 7.
    return {.Commands = lines[lkStep] + lines[lkJump] + lines[lkTurn],
            .Procedures = lines[lkProcHead],
            .Calls = lines[lkCall],
            .Branches = lines[lkIf],
            .Loops = lines[lkWhile],
            .Lines = LineCount(text) - lines[lkEmpty] - lines[lkComment]};
}

TLines TAlgorithmStats::Report() const {
    return {std::string(Heading),
            Gap(),
            Row(u"команд"_cp, 5, 14, Commands),
            Row(u"процедур"_cp, 3, 14, Procedures),
            Row(u"вызовов процедур"_cp, 1, 0, Calls),
            Row(u"ветвлений"_cp, 2, 13, Branches),
            Row(u"циклов"_cp, 6, 14, Loops),
            Gap(),
            Row(u"Итого:  строк"_cp, 3, 6, Lines)};
}

// The total of 5 is a constant, so it has to be kept in step with the text of a new algorithm.
TLines TAlgorithmStats::ResetReport() {
    return {std::string(Heading),
            Gap(),
            Row(u"команд"_cp, 6, 13, 0),
            Row(u"процедур"_cp, 6, 11, 0),
            Row(u"вызовов процедур"_cp, 1, 0, 0),
            Row(u"ветвлений"_cp, 4, 11, 0),
            Row(u"циклов"_cp, 8, 12, 0),
            Gap(),
            Row(u"Итого:  строк"_cp, 3, 5, 5)};
}
