#pragma once

#include "interpreter/Language.h"

// The blanks for a line that is inserted before the given one: that line's own indentation,
// and one level more where the new line ends up inside the block that it closes.
std::string IndentForInsert(std::string_view line);

// Where the cursor comes to rest when the pupil picks a line. It moves off the lines before which nothing may be
// inserted: from "НЦ" and "ТО" to the next line, from the header to the body, if there is such a line.
int RestingLine(const TAlgorithmText& text, int picked);
