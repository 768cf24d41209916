#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/program_trace.h"
#include "support/virtual_terminal.h"

// The real program on a pseudo-terminal of 80x26 that answers its questions
// as a terminal of the test's choosing would: at once, late, never, in pieces
// with gaps between them, or only once the program gave up waiting. The
// program's frame trace comes back through a pipe, so a test waits on what
// the program says it did ("frame", "key", "picture sixel"...).
class AnsweringTerminal {
 public:
  using Milliseconds = std::chrono::milliseconds;

  // When the answers are written: once the device attributes are asked,
  // once the test says (answerAfter), or once the program has said that it
  // chose no pictures for now.
  enum class When { Asked, Told, ItGaveUp };

  struct Options {
    // Written piece after piece (an empty list answers nothing).
    std::vector<std::string> answers = {};
    When when = When::Asked;
    Milliseconds gapBetweenPieces{0};
    std::string term = "xterm-256color";
    // Bytes sent to the program before it starts, and after it has taken
    // the terminal (as from a mouse moving over it all along).
    std::string sentBeforeStart = {};
    std::string sentAfterStart = {};
    // Output left non-blocking, as another program may leave a terminal.
    bool nonBlockingOutput = false;
    // Run under a shell script: sh -c 'axiomatica; echo after'.
    bool underShellScript = false;
  };

  explicit AnsweringTerminal(Options options);
  ~AnsweringTerminal();
  AnsweringTerminal(const AnsweringTerminal&) = delete;
  AnsweringTerminal& operator=(const AnsweringTerminal&) = delete;

  // With When::Told: the answers are written this long from now.
  void answerAfter(Milliseconds delay);
  // Until the program waits for a key again after taking its `key`th key
  // (from 1, as its trace counts them), with all that it wrote before it
  // waited read.
  bool waitForWaitAfterKey(std::size_t key);

  // Each waits within the tests' patience and says whether it came.
  bool waitForTrace(std::string_view line);
  bool waitForText(std::string_view text);
  bool waitForOutput(std::string_view bytes, std::size_t from = 0);
  bool waitForOutputTo(const std::function<bool(std::string_view output)>& done);
  // Until the child (the program, or the shell running it) is stopped.
  bool waitUntilStopped();
  // Until the child ends; its exit status, or nullopt.
  std::optional<int> waitForEnd();

  void type(std::string_view keys);
  void signalChild(int signal);
  void signalGroup(int signal);
  // Stops reading the program's output for `length`, as a terminal busy
  // elsewhere would.
  void stallReading(Milliseconds length);
  // The slave side's output suspended (tcflow), or resumed.
  void suspendOutput(bool suspended);

  // Trace lines in order, without their times.
  std::vector<std::string> traceLines() const;
  const std::string& output() const { return output_; }
  const VirtualTerminal& screen() const { return screen_; }
  bool answered() const { return answered_; }

 private:
  bool waitFor(const std::function<bool()>& done);
  void step(int timeoutMs);
  void readWhatIsThere();
  bool catchUp();
  void answerWhenDue();

  Options options_;
  pid_t pid_ = -1;
  int master_ = -1;
  ProgramTrace trace_;
  bool ended_ = false;
  int status_ = 0;
  std::string output_;
  VirtualTerminal screen_{80, 26};
  std::optional<std::chrono::steady_clock::time_point> answerAt_;
  std::size_t piecesWritten_ = 0;
  bool answered_ = false;
  std::chrono::steady_clock::time_point stalledUntil_;
};
