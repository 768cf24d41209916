#pragma once

#include "sections/page_text.h"

class Screen;

namespace trig {

// Row 2 of every screen of the lesson, between two empty rows.
inline constexpr PageText kLessonTitle{2, 19, "***   Introduction to Trigonometry   ***"};

// A run of blanks printed with a line end.
void printBlankRun(Screen& screen, int length);

}  // namespace trig
