#pragma once

#include <string>

// The printed form of a number: a sign character (a blank or "-"), the digits
// rounded half up on the exact decimal expansion (7 significant digits for a
// single, 16 for a double), and one trailing blank; "E" or "D" with the
// exponent outside the fixed range. 1234566.5 as a single is " 1234567 ".
// No computation of the program yields an infinity or a NaN; should one
// arise it prints as " Inf ", "-Inf " or " NaN " rather than as digits.
std::string formatSingle(float value);
std::string formatDouble(double value);
