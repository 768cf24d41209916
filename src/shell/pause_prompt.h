#pragma once

class Screen;

// "Press any key to continue" from column 26 of row 25, then one key. Nothing
// ends the line, so nothing scrolls; the prompt stays until the next clear.
void pausePrompt(Screen& screen);
