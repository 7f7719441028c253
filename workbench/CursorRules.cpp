#include "workbench/CursorRules.h"

#include <algorithm>

namespace {

constexpr int BlockIndent = 4;
constexpr int BranchIndent = 7; // from "ЕСЛИ" and "ВСЁ"; "ТО" and "ИНАЧЕ" stand three blanks in already

int ExtraIndent(TLineKind kind) {
    switch (kind) {
    case lkEndIf:
        return BranchIndent;
    case lkLoopEnd:
    case lkElse:
    case lkEnd:
    case lkProcEnd:
        return BlockIndent;
    default:
        return 0;
    }
}

// Stricter than lkHeader: it knows the header by the first ten characters of its lines.
bool IsHeaderLine(std::string_view line) {
    constexpr std::array beginnings{u"АЛГОРИТМ П"_cp, u"Дано: Испо"_cp, u"Надо: Испо"_cp, u"Надо: Восп"_cp};
    return std::ranges::any_of(beginnings, [=](std::string_view start) { return Trimmed(line).starts_with(start); });
}

} // namespace

std::string IndentForInsert(std::string_view line) {
    std::string blanks(line.size() - Trimmed(line).size() + ExtraIndent(KindOf(line)), ' ');
    return blanks;
}

int RestingLine(const TAlgorithmText& text, int picked) {
    const TLineKind kind = KindOf(text[picked]);
    int target = picked;
    if (kind == lkLoopBegin || kind == lkThen) {
        target = picked + 1;
    } else if (kind == lkBegin || IsHeaderLine(text[picked])) {
        target = FirstBodyLine;
    }
    return target < LineCount(text) ? target : picked;
}
