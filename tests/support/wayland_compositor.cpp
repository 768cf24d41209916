/*
 * Starts a sway of its own in a child process, waits until its sockets take connections and its
 * seat has a keyboard, then drives it through short-lived command-line programs. Where a step of
 * the constructor fails, it returns with at least one of the two socket paths empty, which is what
 * running() tests. Typing, looking and asking all go through run(), which forks, captures standard
 * output and gives nothing on failure. The two long-lived children belong to the object, and its
 * destructor kills and reaps them.
 */
#include "support/wayland_compositor.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/patience.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The user sway runs as where the test is root: sway refuses to run as root.
constexpr uid_t kNobody = 65534;
// The keyboard that stays on the seat sleeps this long, far past any test.
constexpr const char* kKeyboardStaysMs = "1800000";

bool installed(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':'))
    if (!folder.empty() && access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
  return false;
}

// A socket's file exists from bind() on, before anyone listens, so only a connection that succeeds
// shows that the server is ready.
bool connects(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must leave room for the terminating null that strcpy writes: on Linux sun_path has
  // 108 bytes, so 107 characters fit and 108 are refused.
  if (path.native().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, path.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool connected = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) close(fd);
  return connected;
}

// The first file of `folder` whose name starts with `prefix` and ends with
// `suffix` and that takes a connection.
std::string socketIn(const fs::path& folder, std::string_view prefix, std::string_view suffix) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename().string();
    // A Wayland server keeps a lock file beside its socket, such as wayland-1.lock for wayland-1,
    // which the prefix alone would match.
    if (name.starts_with(prefix) && name.ends_with(suffix) && !name.ends_with(".lock") && connects(entry.path()))
      return entry.path().string();
  }
  return {};
}

// Runs in a forked child and does not return. The pointers lead into `argv`, which must live until
// the exec. On failure _exit skips the exit handlers and stdio buffers copied from the test
// process, and 127 is the shell's status for a command not found.
void execute(std::vector<std::string>& argv) {
  std::vector<char*> words;
  for (std::string& word : argv) words.push_back(word.data());
  words.push_back(nullptr);
  execvp(words[0], words.data());
  _exit(127);
}

// Killed outright: nothing of theirs outlives the test's scratch folder.
void ending(pid_t& pid) {
  // The guard matters: kill() with -1 would signal every process the user may signal, and with 0
  // the test's own process group.
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

}  // namespace

WaylandCompositor::WaylandCompositor(int width, int height, int scale) {
  for (const char* program : {"sway", "swaymsg", "grim", "wtype"})
    if (!installed(program)) missing_ += (missing_.empty() ? "" : " ") + std::string(program);
  if (!missing_.empty() || scratch_.path.empty()) return;
  const fs::path config = scratch_.path / "sway.conf";
  std::ofstream(config) << "output HEADLESS-1 resolution " << width << "x" << height << " scale " << scale << "\n"
                        << "default_border none\nxwayland disable\n";
  const bool root = geteuid() == 0;
  // The folder and the configuration change hands while the process is still root, since sway
  // reads the one and makes its sockets in the other as the lesser user.
  if (root && (chown(scratch_.path.c_str(), kNobody, kNobody) != 0 || chown(config.c_str(), kNobody, kNobody) != 0))
    return;
  chmod(scratch_.path.c_str(), 0700);
  compositor_ = fork();
  if (compositor_ == 0) {
    // The groups go first and the user last: once setuid has given up root, the other two calls
    // would be refused.
    if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(126);
    // After the change of user, which clears it: the compositor ends with
    // the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nothing = open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, fd);
    // The variables of a desktop the test was started from would otherwise reach this compositor.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SWAYSOCK");
    setenv("HOME", scratch_.path.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", scratch_.path.c_str(), 1);
    setenv("WLR_BACKENDS", "headless", 1);
    setenv("WLR_LIBINPUT_NO_DEVICES", "1", 1);
    // The headless output is drawn in memory: no GPU is needed.
    setenv("WLR_RENDERER", "pixman", 1);
    std::vector<std::string> argv{"sway", "-c", config.string()};
    execute(argv);
  }
  // One deadline covers both waits below, for the sockets and for the keyboard.
  const Clock::time_point deadline = Clock::now() + kPatience;
  std::string socket, ipc;
  while ((socket.empty() || ipc.empty()) && Clock::now() < deadline) {
    // Notices a sway that ended early without waiting out the deadline. The call has reaped it, so
    // the pid is forgotten, lest the destructor signal a process that has since taken the number.
    if (waitpid(compositor_, nullptr, WNOHANG) == compositor_) {
      compositor_ = -1;
      return;
    }
    if (socket.empty()) socket = socketIn(scratch_.path, "wayland-", "");
    if (ipc.empty()) ipc = socketIn(scratch_.path, "sway-ipc.", ".sock");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (socket.empty() || ipc.empty()) return;
  // Set before the next fork and before run() is used: the keyboard's child and every command take
  // WAYLAND_DISPLAY from socket_.
  socket_ = socket;
  ipc_ = ipc;
  keyboard_ = fork();
  if (keyboard_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nothing = open("/dev/null", O_RDWR);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, fd);
    setenv("WAYLAND_DISPLAY", socket_.c_str(), 1);
    // A keyboard with a keymap (one that SDL can compile: a press of Shift,
    // which no window sees, sends it), then a long sleep.
    std::vector<std::string> argv{"wtype", "-k", "Shift_L", "-s", kKeyboardStaysMs};
    execute(argv);
  }
  // The seat has the keyboard once its capabilities include it (2).
  while (Clock::now() < deadline) {
    const std::optional<std::string> seats = run({"swaymsg", "-s", ipc_, "-t", "get_seats", "-r"});
    const std::size_t at = seats ? seats->find("\"capabilities\": ") : std::string::npos;
    // The 16 skips the searched text itself, and atoi stops at the first character after the
    // number: a value of 3 gives 3 & 2 = 2, so the keyboard is there.
    if (at != std::string::npos && (std::atoi(seats->c_str() + at + 16) & 2) != 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Out of time without a keyboard: running() turns false, while both processes stay for the
  // destructor to end.
  socket_.clear();
}

WaylandCompositor::~WaylandCompositor() {
  ending(keyboard_);
  ending(compositor_);
}

std::optional<std::string> WaylandCompositor::run(std::vector<std::string> argv) {
  int output[2];
  // The child's copies of both ends close at its exec. The duplicate made on standard output does
  // not inherit the flag and stays open.
  if (pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDERR_FILENO);
    setenv("WAYLAND_DISPLAY", socket_.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", scratch_.path.c_str(), 1);
    execute(argv);
  }
  // While the parent held a write end, read() would never report the end of the output.
  close(output[1]);
  std::string text;
  const Clock::time_point deadline = Clock::now() + kPatience;
  char buffer[65536];
  bool ended = false;
  // Reading goes on while the child runs, so that a large picture cannot fill the pipe and block
  // it. The poll wakes after 100 ms at the latest to look at the deadline again.
  while (!ended && Clock::now() < deadline) {
    pollfd readable{output[0], POLLIN, 0};
    if (poll(&readable, 1, 100) <= 0) continue;
    const ssize_t got = read(output[0], buffer, sizeof buffer);
    if (got <= 0) {
      ended = true;
    } else {
      text.append(buffer, static_cast<std::size_t>(got));
    }
  }
  close(output[0]);
  // A child past the deadline is killed first, or the waitpid below could block without limit.
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

// Success with no output is an empty string, not an absent one, so has_value() reports just the
// exit status.
bool WaylandCompositor::type(char c) { return run({"wtype", std::string(1, c)}).has_value(); }

bool WaylandCompositor::typeWithAlt(const char* keysym) {
  // The order is the gesture: press the modifier, strike the key, release the modifier.
  return run({"wtype", "-M", "alt", "-k", keysym, "-m", "alt"}).has_value();
}

ScreenImage WaylandCompositor::look() {
  const std::optional<std::string> ppm = run({"grim", "-t", "ppm", "-"});
  ScreenImage image;
  if (!ppm) return image;
  std::istringstream in(*ppm);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  // Exactly one blank parts the header from the pixels. A formatted read would also swallow
  // leading pixel bytes that happen to be blanks, such as 10 or 32.
  in.get();
  const std::size_t start = static_cast<std::size_t>(in.tellg());
  // The length check keeps the loop below inside the data: 1920 by 1080 needs 6220800 bytes after
  // the header. On a mismatch the image is returned as it was constructed.
  if (magic != "P6" || maximum != 255 || width <= 0 || height <= 0 ||
      ppm->size() < start + static_cast<std::size_t>(width) * height * 3)
    return image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  const auto* bytes = reinterpret_cast<const unsigned char*>(ppm->data() + start);
  // Packs each pixel as 0xRRGGBB: the bytes 255, 128, 0 become 0xff8000.
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = (std::uint32_t{bytes[3 * i]} << 16) | (std::uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
  return image;
}

bool WaylandCompositor::focusedIsFullscreen() {
  const std::optional<std::string> tree = run({"swaymsg", "-s", ipc_, "-t", "get_tree", "-r"});
  if (!tree) return false;
  // The focused window is a leaf: its own fullscreen_mode follows its focus.
  const std::size_t focused = tree->find("\"focused\": true");
  if (focused == std::string::npos) return false;
  const std::size_t mode = tree->find("\"fullscreen_mode\": ", focused);
  // The 19 skips the searched key, its colon and its blank; any mode but 0 counts as full screen.
  return mode != std::string::npos && std::atoi(tree->c_str() + mode + 19) != 0;
}
