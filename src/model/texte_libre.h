// Whether a label was typed as words rather than as math: the export writes such a text as it was
// typed, and the editor sets it upright, where math would drop its spaces and set it in italics.
#pragma once

#include <string>

// True for a text with no "$" and none of the signs only math reads (_ ^ \ { }) that holds a space
// between two words: "Hello text". "V_m = U_0", "x=1" and a single word stay math, as they always
// were.
bool tapeEnTexte(const std::string& s);
