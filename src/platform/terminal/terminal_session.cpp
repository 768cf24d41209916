#include "platform/terminal/terminal_session.h"

#include <fcntl.h>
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
// main screen back, the cursor shown.
constexpr char kCancelSequence[] = "\x18";
constexpr char kLeaveSequence[] = "\x1b[0m\x1b[0 q\x1b[?7h\x1b[?1049l\x1b[?25h";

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

void writeAll(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Async-signal-safe: only write and tcsetattr.
void restoreTerminal() {
  if (!gInProgramMode) return;
  gInProgramMode = 0;
  const int savedErrno = errno;
  writeAll(kCancelSequence, sizeof kCancelSequence - 1);
  writeAll(gPictureRemoval, gPictureRemovalLength);
  if (gTitleSaved) writeAll(kRestoreTitle, sizeof kRestoreTitle - 1);
  gTitleSaved = 0;
  writeAll(kLeaveSequence, sizeof kLeaveSequence - 1);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &gOriginalMode);
  errno = savedErrno;
}

void showTitle() {
  if (gTitleLength == 0) return;
  if (!gTitleSaved) writeAll(kSaveTitle.data(), kSaveTitle.size());
  gTitleSaved = 1;
  writeAll(gTitle, gTitleLength);
}

void enterProgramMode() {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &gProgramMode);
  gInProgramMode = 1;
  writeAll(kEnterSequence.data(), kEnterSequence.size());
  showTitle();
}

void onEndingSignal(int signal) {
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

void install(int signal, void (*handler)(int), bool keepIgnored) {
  sigaction(signal, nullptr, &gPreviousActions[signal]);
  // A signal the parent chose to ignore (nohup, a background job) stays ignored.
  if (keepIgnored && gPreviousActions[signal].sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (int blocked : kEndingSignals) sigaddset(&action.sa_mask, blocked);
  action.sa_flags = SA_RESTART;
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
  install(SIGTSTP, onStop, true);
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

void TerminalSession::write(std::string_view bytes) const { writeAll(bytes.data(), bytes.size()); }

TerminalSize TerminalSession::size() const {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return {kColumns, kRows};
  return {size.ws_col, size.ws_row};
}

TerminalSession::WindowPixels TerminalSession::windowPixels() const {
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
  showTitle();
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

void TerminalSession::stop() { raise(SIGTSTP); }

void TerminalSession::resume() { enterProgramMode(); }
