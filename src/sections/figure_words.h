#pragma once

#include <string>
#include <vector>

// How the descriptions of the figures put numbers and lists into words.

// The number as the program prints it (printSingle), without the blank that
// stands for its sign and the blank after it: "128.5714", "-.89".
std::string numberWords(float value);

// "a", "a and b", "a, b and c".
std::string listWords(const std::vector<std::string>& items);
