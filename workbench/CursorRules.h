#pragma once

#include "interpreter/Language.h"

// The blanks for a new line above `line`: as many as that has,
// and one level more where the new line ends up inside the block that it closes.
std::string IndentForInsert(std::string_view line);

// Where the cursor comes to rest when the pupil picks a line. It avoids places where a new line would break the
// structure: from "НЦ" and "ТО" to the next line, from the header to the body, if there is such a line.
int RestingLine(const TAlgorithmText& text, int picked);
