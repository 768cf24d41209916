/*
 * Prints the blank runs that the lesson's pages put between their texts.
 */
#include "sections/trig/lesson_page.h"

#include <string>

#include "screen/screen.h"

namespace trig {

// `length` must not be negative: the cast would make it huge.
void printBlankRun(Screen& screen, int length) { screen.printLine(std::string(static_cast<std::size_t>(length), ' ')); }

}  // namespace trig
