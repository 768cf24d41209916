#pragma once

// Thrown to leave the program from deep inside a section: it unwinds every
// frame, so each backend restores the display on the way out.
struct ProgramExit {
  int status;
};

// Exit statuses of the program.
// Menu choice 9, or the platform's end: the window closed, the terminal gone,
// or Ctrl+C at the terminal's too-small message.
inline constexpr int kExitNormal = 0;
// The fatal error report.
inline constexpr int kExitFatalError = 1;
// Ctrl+C during line input, as a shell reports SIGINT.
inline constexpr int kExitBreak = 130;
