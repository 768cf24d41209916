#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/patience.h"

// What the real program says through its trace (AXIOMATICA_TRACE_FD): one
// line for each frame shown ("frame"), each key taken ("key"), each time it
// begins to wait for a key with everything shown ("wait"), and the pictures
// the terminal was found to show ("picture none|sixel|kitty"). Tests wait on
// these lines instead of on the clock; every wait gives up only after its
// patience.
class ProgramTrace {
 public:
  struct Line {
    std::string event;   // frame, key, wait or picture
    std::string detail;  // what follows the event, before the time: the protocol of a picture line
  };

  // A pipe: the program inherits writeEnd(), which the test closes once the
  // program has started; the trace then ends when the program does.
  ProgramTrace();
  // A FIFO at `path`, for a program that another program starts (a terminal
  // emulator), which opens it for writing itself. The trace holds a writer of
  // its own, so it never ends.
  explicit ProgramTrace(const std::string& fifo);
  ~ProgramTrace();
  ProgramTrace(const ProgramTrace&) = delete;
  ProgramTrace& operator=(const ProgramTrace&) = delete;

  bool open() const { return read_ >= 0; }
  // For the program's AXIOMATICA_TRACE_FD; -1 for a FIFO.
  int writeEnd() const { return write_; }
  void closeWriteEnd();

  // Another descriptor to serve while the trace is awaited: the program's
  // terminal, which must be read as it writes or it blocks.
  void serveMeanwhile(int fd, std::function<void()> read);
  // Reads the lines that have come, without waiting.
  void drain();

  // The number of lines read so far: a mark to wait for what comes after it.
  std::size_t mark() const { return lines_.size(); }
  const std::vector<Line>& lines() const { return lines_; }

  // Waits until, after `mark`, `keys` key lines have come and then a wait
  // line: the program has taken those keys and shown what they led to.
  bool waitForWait(std::size_t mark, int keys = 0, std::chrono::milliseconds patience = kPatience);
  // Waits until `count` lines of `event` have come after `mark`.
  bool waitFor(const std::string& event, std::size_t mark = 0, int count = 1,
               std::chrono::milliseconds patience = kPatience);
  // The protocol of the last picture line read, waiting for one if none came yet.
  std::optional<std::string> pictureProtocol(std::chrono::milliseconds patience = kPatience);

  // Every line the program has written, to say in a failure what it did.
  std::string text() const;

 private:
  // Reads what has come, waiting up to `timeoutMs`. False once the trace has ended.
  bool readSome(int timeoutMs);
  // Reads once from the trace; false once it has ended.
  bool readLines();
  // Waits until `found` holds of the lines, reading more as they come.
  template <typename Found>
  bool waitUntil(Found found, std::chrono::milliseconds patience);
  // The index after the `count`th line of `event` from `from`, or none.
  std::optional<std::size_t> after(const std::string& event, std::size_t from, int count) const;

  int read_ = -1;
  int write_ = -1;
  int heldWriter_ = -1;  // of a FIFO
  int served_ = -1;
  std::function<void()> serve_;
  std::string partial_;
  std::vector<Line> lines_;
};
