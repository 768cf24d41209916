#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/program_trace.h"
#include "support/scratch_folder.h"
#include "support/virtual_display.h"

// The real program on an X display, as a person at a desktop runs it: in a
// window of its own, or in a terminal emulator (its command line up to the
// program to run, e.g. {"xterm", "-e"}), where it finds no display and runs in
// the terminal. Its trace comes through a FIFO in a folder of its own, so
// that it reaches the test whatever the emulator does with its descriptors.
class ProgramOnDisplay {
 public:
  explicit ProgramOnDisplay(VirtualDisplay& display, std::vector<std::string> emulator = {});
  ~ProgramOnDisplay();
  ProgramOnDisplay(const ProgramOnDisplay&) = delete;
  ProgramOnDisplay& operator=(const ProgramOnDisplay&) = delete;

  bool started() const { return pid_ > 0 && trace_.open(); }
  ProgramTrace& trace() { return trace_; }
  ScratchFolder& scratch() { return scratch_; }

  // The top-level window of the program or of its terminal, waiting for it
  // to show; 0 when none did. A window that has shown a frame is the
  // program's for good (SDL may replace the first one it opens).
  unsigned long window();

  // Waits until the program first waits for a key.
  bool waitUntilWaiting() { return trace_.waitForWait(0); }
  // Types each key into the window once the program has taken the one before
  // and waits again, as the snapshot tool hands them over.
  bool typeEach(std::string_view keys);

  // Waits for the program (or its terminal) to end: its status, or -1.
  int wait();

 private:
  VirtualDisplay& display_;
  ScratchFolder scratch_;  // before the trace, whose FIFO it holds
  ProgramTrace trace_;
  pid_t pid_ = -1;
  bool exited_ = false;
  unsigned long window_ = 0;
};
