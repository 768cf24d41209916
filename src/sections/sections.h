#pragma once

class Screen;

// The sections of the main menu. Each runs its pages from top to bottom and
// returns without clearing and without restoring the text mode.
void showHowToUse(Screen& screen);            // 1
void runPlaneGeometryLesson(Screen& screen);  // 2
void runSolidGeometryLesson(Screen& screen);  // 3
void runTrigLesson(Screen& screen);           // 4
void showGlossary(Screen& screen);            // 5
void showHistory(Screen& screen);             // 6
void runTrigCalculator(Screen& screen);       // 7
void showSampleProblems(Screen& screen);      // 8
