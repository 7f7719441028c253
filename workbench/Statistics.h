#pragma once

#include "interpreter/Language.h"

struct TAlgorithmStats {
    int Commands = 0;
    int Procedures = 0;
    int Calls = 0;
    int Branches = 0;
    int Loops = 0;
    int Lines = 0; // all but empty lines and comments

    static TAlgorithmStats Of(const TAlgorithmText& text);

    // The nine lines of the statistics list.
    TLines Report() const;

    // The same for a new algorithm, which has its own runs of blanks and dots.
    static TLines ResetReport();
};
