/*
 * Works out from the kinds of lines what may be deleted at a given line and how far that deletion
 * reaches. The menu flags follow from a single kind, while the extent needs a forward scan that
 * counts nested openers. Nothing here changes the text; callers get flags or an index.
 */
#include "workbench/DeletionRules.h"

namespace {

// Unlike the interpreter, the editor counts a nested opener however its condition is worded.
std::optional<int> FindCloser(const TAlgorithmText& text, int first, std::optional<TLineKind> opener,
                              TLineKind closer) {
    int depth = 1;
    for (int index = first + 1; index < LineCount(text); ++index) {
        const TLineKind kind = KindOf(text[index]);
        if (kind == opener) {
            ++depth;
        } else if (kind == closer && --depth == 0) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace

bool IsSimpleLine(TLineKind kind) {
    return kind == lkStep || kind == lkJump || kind == lkTurn || kind == lkCall || kind == lkComment || kind == lkEmpty;
}

TOfferedDeletions TOfferedDeletions::For(TLineKind kind) {
    if (kind == lkThen || kind == lkLoopBegin || kind == lkOther) {
        return {true, true, true, true};
    }
    return {.Line = IsSimpleLine(kind),
            .Construct = kind == lkIf || kind == lkWhile,
            .ElseBranch = kind == lkElse,
            .Procedure = kind == lkProcHead};
}

std::optional<int> LastLineToDelete(const TAlgorithmText& text, int first) {
    switch (KindOf(text[first])) {
    case lkIf:
        return FindCloser(text, first, lkIf, lkEndIf);
    case lkWhile:
        return FindCloser(text, first, lkWhile, lkLoopEnd);
    case lkElse:
        if (const auto endIf = FindCloser(text, first, lkIf, lkEndIf)) {
            return *endIf - 1;
        }
        return std::nullopt;
    default:
        // An empty opener equals no kind, so the first lkProcEnd below ends the search.
        return FindCloser(text, first, std::nullopt, lkProcEnd);
    }
}
