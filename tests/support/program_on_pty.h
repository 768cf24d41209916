#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/program_trace.h"
#include "support/virtual_terminal.h"

// The real program on a pseudo-terminal of 80x25, with no display to open, as
// a person at a text console would run it. What it writes is replayed in a
// virtual terminal; its trace says when it has taken keys and waits.
class ProgramOnPty {
 public:
  struct Options {
    bool ignoreHangup = false;   // started as nohup would start it
    bool closedInput = false;    // started with standard input closed
    bool separateInput = false;  // standard input is a terminal of its own, which closeInput() ends
    int rows = 25;
    std::string binary = AXIOMATICA_BINARY;  // a copy of the program, say, with modules planted beside it
    std::vector<std::pair<std::string, std::string>> environment{};  // set after the defaults
    // Written as the terminal's answer once the program asks its first
    // question (its device attributes); none is written where it is empty
    // (support/terminal_answers.h has real terminals' answers).
    std::optional<std::string_view> answers = std::nullopt;
  };

  ProgramOnPty();
  explicit ProgramOnPty(Options options);
  ~ProgramOnPty();
  ProgramOnPty(const ProgramOnPty&) = delete;
  ProgramOnPty& operator=(const ProgramOnPty&) = delete;

  bool started() const { return pid_ > 0; }

  // Reads the program's output until `text` shows on some row.
  bool waitForText(std::string_view text);
  // Reads the program's output until it has written `bytes` (after the first
  // `from` bytes of its output).
  bool waitForOutput(std::string_view bytes, std::size_t from = 0);
  // Reads all the program has written so far: what it wrote before a line of
  // its trace is on the screen once this returns.
  bool catchUp();

  // A mark of the trace, to wait for what the program does after it.
  std::size_t traceMark() const { return trace_.mark(); }
  // Waits until, after `mark`, the program has taken `keys` keys and then
  // begins to wait for a key again, and reads what it wrote meanwhile.
  bool waitForWait(std::size_t mark, int keys = 0);
  // Types `keys`, which make `count` keys, and waits until the program has
  // taken them and waits again.
  bool typeAndWait(std::string_view keys, int count = 1);
  ProgramTrace& trace() { return trace_; }

  void type(std::string_view keys);
  // Writes all of `bytes` in one burst, reading the program's output
  // meanwhile so that neither side blocks the other. False when the program
  // stopped taking input within the patience of the tests.
  bool paste(std::string_view bytes);
  void send(int signal);
  void resize(int columns, int rows);
  bool running() const;
  // Waits until the program is stopped (by SIGTSTP, say), reading its output.
  bool waitUntilStopped();
  // Does to the terminal what a shell does while the program is stopped: puts
  // back its own modes and writes its job report and prompt.
  void shellTakesTerminal();
  void hangUp();
  void closeInput();
  // Stops and restarts the terminal's output (as Ctrl+S and Ctrl+Q would):
  // a program that writes meanwhile waits, while keys still reach it.
  void stopOutput();
  void restartOutput();
  // What waits in the terminal's input for its next reader once the program
  // is done with it (a shell after it ends), waiting up to the patience for
  // at least `length` bytes.
  std::string inputLeft(std::size_t length);

  // Waits for the program to end, reading what it still writes.
  int wait();

  const std::string& output() const { return output_; }
  const VirtualTerminal& screen() const { return screen_; }

  void expectModesAsBefore() const;
  void expectRawMode() const;
  void expectScreenLeft() const;
  // Waits for the program to end and expects it to exit with `status`, the
  // terminal's modes as before and the program's screen left.
  void expectEndsCleanly(int status);

 private:
  bool readSome(int timeoutMs);
  // Reads what the terminal has for the test into `bytes`, waiting up to
  // `timeoutMs`; false once it has nothing more to give.
  bool readInto(std::string& bytes, int timeoutMs);
  void show(std::string_view bytes);
  int keyboardFd() const { return input_ >= 0 ? input_ : master_; }
  int reader();

  pid_t pid_ = -1;
  int master_ = -1;
  int input_ = -1;  // the master side of a separate standard input
  int reader_ = -1;  // the terminal's side, held by the test, so that it outlives the program
  termios before_{};
  bool exited_ = false;
  std::string output_;
  VirtualTerminal screen_{80, 25};
  ProgramTrace trace_;
};

// From the start to the main menu: a key for the opening, a key for the title.
void reachMenu(ProgramOnPty& program);
