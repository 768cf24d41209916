#pragma once

// Thrown to leave the program from deep inside a section: it unwinds every
// frame, so each backend restores the display on the way out.
struct ProgramExit {
  int status;
};

// Exit statuses of the program.
inline constexpr int kExitNormal = 0;       // menu choice 9, or the window closed
inline constexpr int kExitFatalError = 1;   // the fatal error report
inline constexpr int kExitBreak = 130;      // Ctrl+C during line input, as a shell reports SIGINT
