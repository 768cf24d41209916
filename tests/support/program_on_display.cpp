#include "support/program_on_display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;

// Opens the trace and starts the program: in a terminal only once the
// terminal has answered a question (its device attributes, which every
// terminal answers), as from the prompt of a terminal that is up; the time a
// terminal takes to come up (kitty compiling its shaders on a cold start) is
// not the program's.
constexpr const char* kInTerminal =
    "exec 3>\"$0\"; unset DISPLAY WAYLAND_DISPLAY; saved=$(stty -g); stty raw -echo; printf '\\033[c'; "
    "while [ \"$(dd bs=1 count=1 2>/dev/null)\" != c ]; do :; done; stty \"$saved\"; "
    "AXIOMATICA_TRACE_FD=3 exec \"$1\"";
constexpr const char* kInWindow = "exec 3>\"$0\"; AXIOMATICA_TRACE_FD=3 exec \"$1\"";

}  // namespace

ProgramOnDisplay::ProgramOnDisplay(VirtualDisplay& display, std::vector<std::string> emulator)
    : display_(display), trace_((scratch_.path / "trace").string()) {
  if (!trace_.open()) return;
  const bool inWindow = emulator.empty();
  std::vector<std::string> command = std::move(emulator);
  for (const char* word : {"/bin/sh", "-c", inWindow ? kInWindow : kInTerminal}) command.push_back(word);
  command.push_back((scratch_.path / "trace").string());
  command.push_back(AXIOMATICA_BINARY);
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that crashed
    setenv("DISPLAY", display.name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // kitty draws with OpenGL: Mesa's, on an X server with no GPU.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // A sanitized build counts what the system's display and bus libraries
    // keep until the process ends as leaks, and would end with status 1.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(sanitizerOptions ? sanitizerOptions : "") + ":detect_leaks=0").c_str(), 1);
    const int nothing = open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, fd);
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
}

ProgramOnDisplay::~ProgramOnDisplay() {
  if (pid_ > 0 && !exited_) {
    endChild(pid_);
  }
}

unsigned long ProgramOnDisplay::window() {
  if (window_ == 0 && trace_.waitFor("frame")) window_ = display_.waitForWindowOf(pid_, kPatience);
  return window_;
}

bool ProgramOnDisplay::typeEach(std::string_view keys) {
  for (char key : keys) {
    const std::size_t mark = trace_.mark();
    display_.typeInto(window(), key);
    if (!trace_.waitForWait(mark, 1)) return false;
  }
  return true;
}

int ProgramOnDisplay::wait() {
  const std::optional<int> status = waitForChild(pid_);
  if (!status) return -1;
  exited_ = true;
  return *status;
}
