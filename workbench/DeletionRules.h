#pragma once

#include "interpreter/Language.h"

// What the Delete key removes: a command, a call, a comment or an empty line.
bool IsSimpleLine(TLineKind kind);

// The delete items of the context menu that depend on the cursor line.
struct TOfferedDeletions {
    bool Line = false;
    bool Construct = false;
    bool ElseBranch = false;
    bool Procedure = false;

    static TOfferedDeletions For(TLineKind kind);
    bool operator==(const TOfferedDeletions&) const = default;
};

// The last line of the construct, else-branch or description that begins on line `first`, or nothing if the text
// ends too soon. An else-branch ends before its "ВСЁ", which stays.
std::optional<int> LastLineToDelete(const TAlgorithmText& text, int first);
