#pragma once

#include <span>
#include <string_view>

class Screen;

// The page mechanism of the reading sections. A page is cleared, gets its
// heading on row 2, prints its body one row per line and ends with the
// continue prompt wherever the body ends.

// Clears the screen, leaves row 1 blank, prints the heading (with its leading
// blanks) on row 2, then `blankRows` blank rows (1 or 2).
void startPage(Screen& screen, std::string_view heading, int blankRows);

// Prints each line with its own line end; an empty line is a blank row. A
// line of exactly 80 characters still takes a single row.
void printLines(Screen& screen, std::span<const std::string_view> lines);

enum class PromptEnd { LineEnd, NoLineEnd };

// Prints the continue prompt at the cursor, then waits for one key and
// discards it. A prompt on row 24 must have no line end, or the page scrolls.
void pauseInline(Screen& screen, PromptEnd end);
