#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/pixel_geometry.h"
#include "platform/terminal/terminal_painter.h"

// The controlling terminal in the program's mode: raw input (no echo, no line
// editing, Ctrl+C as a key), the alternate screen, no cursor. It is put back as
// it was however the program ends: by this object's end, by SIGTERM, SIGHUP,
// SIGINT or SIGQUIT (then the program ends with 128 + the signal), by a crash
// signal (then the signal goes on to kill the program), and while the program
// is stopped by SIGTSTP. Only one session exists at a time.
//
// Raw mode passes Ctrl+Z on as a byte; the caller hands it to `stop`, which
// stops the program's process group as the terminal driver would have.
//
// Input waiting when the terminal is taken (at the start, after a stop) is
// left for the caller to read and drop by whole sequences. Input the program
// has not read when it gives the terminal back stays there, for the shell.
class TerminalSession {
 public:
  // Null with a one-line reason when standard input or output is not a
  // terminal or cannot be set up.
  static std::unique_ptr<TerminalSession> open(std::string& error);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Writes all of `bytes` to the terminal, waiting for room as long as it
  // takes; false when the terminal failed for good (it has gone away). What
  // is left when the terminal is given back meanwhile is not written.
  bool write(std::string_view bytes) const;

  TerminalSize size() const;

  // The window's size in pixels, where the system knows it (zero where not).
  TerminalPixelSize windowPixels() const;

  // Bytes that take a picture away, written first whenever the terminal is
  // given back (at most a short command).
  void setPictureRemoval(std::string_view bytes);
  // Names the terminal's window with `sequence` (terminal_title.h). The
  // terminal's own title is saved first and put back whenever the terminal is
  // given back, and the name shown again when it is taken again.
  void setTitle(std::string_view sequence);
  int inputFd() const;

  // Readable when the terminal was resized or the program was continued after
  // a stop; `takeSignals` then tells which happened.
  int signalFd() const { return signalFd_; }
  struct Signals {
    bool resized = false;
    bool continued = false;
  };
  Signals takeSignals();

  // Stops the program and its process group as Ctrl+Z does, the terminal put
  // back first; returns once it is continued. Nothing happens where the
  // parent ignores stops.
  void stop();

  // Takes the terminal again after the program was continued, whatever
  // stopped it: SIGSTOP leaves the terminal in the program's mode, but the
  // shell that ran `fg` has had it meanwhile.
  void resume();

 private:
  TerminalSession() = default;
  int signalFd_ = -1;
};
