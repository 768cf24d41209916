#include "platform/terminal/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

// Alternate screen, no autowrap (so the last cell never scrolls), no cursor.
constexpr std::string_view kEnterSequence = "\x1b[?1049h\x1b[?7l\x1b[?25l";
// Cancel a sequence a signal may have cut short (CAN); then, after any picture
// is taken away, colours, cursor shape and autowrap back to the defaults, the
// screen cleared (where a terminal has no alternate screen, as GNU screen by
// default, the program's page would stay above the shell's prompt), the main
// screen back, the cursor shown.
constexpr char kCancelSequence[] = "\x18";
constexpr char kLeaveSequence[] = "\x1b[0m\x1b[0 q\x1b[?7h\x1b[H\x1b[2J\x1b[?1049l\x1b[?25h";
// How long a signal handler waits for room to write the way back: a terminal
// that takes nothing for this long will not take it.
constexpr int kHandlerPatience_ms = 1000;

// The terminal's own window title is saved on its stack before the program
// names the place, and put back whenever the terminal is given back.
constexpr std::string_view kSaveTitle = "\x1b[22;0t";
constexpr char kRestoreTitle[] = "\x1b[23;0t";

constexpr std::array<int, 4> kEndingSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array<int, 5> kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// What a signal handler needs to put the terminal back. Signal handlers can
// reach nothing else, so this is the one piece of global state.
termios gOriginalMode;
termios gProgramMode;
volatile sig_atomic_t gInProgramMode = 0;
char gPictureRemoval[64];
std::size_t gPictureRemovalLength = 0;
char gTitle[160];
std::size_t gTitleLength = 0;
volatile sig_atomic_t gTitleSaved = 0;
struct sigaction gPreviousActions[NSIG];
sigset_t gPreviousMask;

// Waits until the terminal takes output (it may be non-blocking, left so by
// another program, or its reader slow); false when it never will, or not
// within `timeout_ms` (-1: as long as it takes).
bool waitForRoom(int timeout_ms) {
  pollfd output{STDOUT_FILENO, POLLOUT, 0};
  for (;;) {
    const int ready = poll(&output, 1, timeout_ms);
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0 && (output.revents & POLLOUT) && !(output.revents & (POLLERR | POLLNVAL));
  }
}

// Async-signal-safe: only write and poll. False when the terminal takes
// nothing within the handler's patience.
bool writeFromHandler(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitForRoom(kHandlerPatience_ms)) continue;
    if (written <= 0) return false;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
  return true;
}

// Async-signal-safe: only write, poll, fcntl and tcsetattr. The way back is
// written without blocking, so that a terminal whose output is stopped
// (tcflow) costs at most the handler's patience, not the end of the program;
// the mode is set at once, not after the output drains, which would never
// come then either. Input the program has not read stays for the shell: the
// keys typed after the one that ended the program are the user's next command.
void restoreTerminal() {
  if (!gInProgramMode) return;
  gInProgramMode = 0;
  const int savedErrno = errno;
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  const bool titleSaved = gTitleSaved;
  gTitleSaved = 0;
  if (writeFromHandler(kCancelSequence, sizeof kCancelSequence - 1) &&
      writeFromHandler(gPictureRemoval, gPictureRemovalLength) &&
      (!titleSaved || writeFromHandler(kRestoreTitle, sizeof kRestoreTitle - 1)))
    writeFromHandler(kLeaveSequence, sizeof kLeaveSequence - 1);
  if (flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, flags);
  tcsetattr(STDIN_FILENO, TCSANOW, &gOriginalMode);
  errno = savedErrno;
}

void showTitle() {
  if (gTitleLength == 0) return;
  if (!gTitleSaved) writeFromHandler(kSaveTitle.data(), kSaveTitle.size());
  gTitleSaved = 1;
  writeFromHandler(gTitle, gTitleLength);
}

// Input that waits is not dropped here: the caller reads it through its
// decoder, which drops it by whole sequences (a mouse report cut in two would
// type its tail).
void enterProgramMode() {
  tcsetattr(STDIN_FILENO, TCSANOW, &gProgramMode);
  gInProgramMode = 1;
  writeFromHandler(kEnterSequence.data(), kEnterSequence.size());
  showTitle();
}

void onEndingSignal(int signal) {
  // What the program wrote and the terminal has not read yet belongs to its
  // own screen, and it holds up the way back while output is stopped.
  tcflush(STDOUT_FILENO, TCOFLUSH);
  restoreTerminal();
  _exit(128 + signal);
}

void onCrashSignal(int signal) {
  restoreTerminal();
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void onStop(int) {
  restoreTerminal();
  raise(SIGSTOP);
}

// `restart`: whether a system call the signal interrupts goes on by itself.
// A stop must interrupt a write, which then sees the terminal given back and
// writes no more of what it was writing.
void install(int signal, void (*handler)(int), bool keepIgnored, bool restart = true) {
  sigaction(signal, nullptr, &gPreviousActions[signal]);
  // A signal the parent chose to ignore (nohup, a background job) stays ignored.
  if (keepIgnored && gPreviousActions[signal].sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (int blocked : kEndingSignals) sigaddset(&action.sa_mask, blocked);
  action.sa_flags = restart ? SA_RESTART : 0;
  sigaction(signal, &action, nullptr);
}

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::open(std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output are not a terminal";
    return nullptr;
  }
  if (tcgetattr(STDIN_FILENO, &gOriginalMode) != 0) {
    error = std::string("cannot read the terminal's mode: ") + std::strerror(errno);
    return nullptr;
  }
  gProgramMode = gOriginalMode;
  cfmakeraw(&gProgramMode);
  gProgramMode.c_cc[VMIN] = 1;
  gProgramMode.c_cc[VTIME] = 0;

  std::unique_ptr<TerminalSession> session(new TerminalSession);
  // Resizes and continues are read from a descriptor, in turn with the keys.
  sigset_t mask;
  sigemptyset(&mask);
  sigaddset(&mask, SIGWINCH);
  sigaddset(&mask, SIGCONT);
  sigprocmask(SIG_BLOCK, &mask, &gPreviousMask);
  session->signalFd_ = signalfd(-1, &mask, SFD_NONBLOCK | SFD_CLOEXEC);
  if (session->signalFd_ < 0) {
    error = std::string("cannot watch the terminal's size: ") + std::strerror(errno);
    sigprocmask(SIG_SETMASK, &gPreviousMask, nullptr);
    return nullptr;
  }
  for (int signal : kEndingSignals) install(signal, onEndingSignal, true);
  for (int signal : kCrashSignals) install(signal, onCrashSignal, false);
  install(SIGTSTP, onStop, true, false);
  enterProgramMode();
  return session;
}

TerminalSession::~TerminalSession() {
  restoreTerminal();
  for (int signal : kEndingSignals) sigaction(signal, &gPreviousActions[signal], nullptr);
  for (int signal : kCrashSignals) sigaction(signal, &gPreviousActions[signal], nullptr);
  sigaction(SIGTSTP, &gPreviousActions[SIGTSTP], nullptr);
  close(signalFd_);
  sigprocmask(SIG_SETMASK, &gPreviousMask, nullptr);
}

bool TerminalSession::write(std::string_view bytes) const {
  const char* next = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // Given back to the shell meanwhile (a stop in mid-write): the rest is
    // not written, since the program's own screen is not there; it is drawn
    // again whole once the program takes the terminal back.
    if (!gInProgramMode) return true;
    const ssize_t written = ::write(STDOUT_FILENO, next, left);
    if (written > 0) {
      next += written;
      left -= static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitForRoom(-1)) return false;
    } else {
      return false;
    }
  }
  return true;
}

TerminalSize TerminalSession::size() const {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return {kColumns, kRows};
  return {size.ws_col, size.ws_row};
}

TerminalPixelSize TerminalSession::windowPixels() const {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {};
  return {size.ws_xpixel, size.ws_ypixel};
}

void TerminalSession::setPictureRemoval(std::string_view bytes) {
  gPictureRemovalLength = 0;
  if (bytes.size() > sizeof gPictureRemoval) return;
  std::copy(bytes.begin(), bytes.end(), gPictureRemoval);
  gPictureRemovalLength = bytes.size();
}

void TerminalSession::setTitle(std::string_view sequence) {
  if (sequence.size() > sizeof gTitle) return;
  std::copy(sequence.begin(), sequence.end(), gTitle);
  gTitleLength = sequence.size();
  // While stopped, or continued but not yet given the terminal back, the
  // name waits for the program's screen.
  if (gInProgramMode) showTitle();
}

int TerminalSession::inputFd() const { return STDIN_FILENO; }

TerminalSession::Signals TerminalSession::takeSignals() {
  Signals signals;
  signalfd_siginfo info;
  while (read(signalFd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    if (info.ssi_signo == SIGWINCH) signals.resized = true;
    if (info.ssi_signo == SIGCONT) signals.continued = true;
  }
  return signals;
}

// The whole process group stops, as the terminal driver would stop it: a
// shell script that runs the program (sh -c 'axiomatica; ...') stops with it,
// and the interactive shell above it gets the terminal back.
void TerminalSession::stop() {
  if (gPreviousActions[SIGTSTP].sa_handler == SIG_IGN) return;
  restoreTerminal();
  kill(0, SIGSTOP);
}

void TerminalSession::resume() { enterProgramMode(); }
