#include "sections/sections.h"

// Not built yet: the menu redraws at once.
void showGlossary(Screen&) {}
