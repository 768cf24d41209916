#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/png_file.h"
#include "platform/picture.h"
#include "platform/terminal/terminal_picture.h"
#include "shell/program.h"
#include "support/headless_run.h"
#include "support/pixel_terminal.h"
#include "support/virtual_display.h"

// The real program in real terminals that show pictures (xterm as a VT340
// with sixel graphics, kitty with its own protocol), each on an X server of
// its own: the figure pages must show, pixel for pixel, the snapshot tool's
// picture of the same page scaled nearest-neighbour to the terminal's cells.
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kPatience{20};
constexpr const char* kConvert = "/usr/bin/convert";

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(':'), rest.size());
    if (access((std::string(rest.substr(0, end)) + "/" + program).c_str(), X_OK) == 0) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

// A folder of the test's own, removed with it.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "axiomatica-pictures-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// A terminal emulator on the display running the program, whose frame trace
// comes through a FIFO: "frame" lines tell the test when it has drawn.
class ProgramInTerminal {
 public:
  ProgramInTerminal(VirtualDisplay& display, const ScratchFolder& scratch, std::vector<std::string> emulator,
                    const std::string& title)
      : display_(display) {
    const std::string fifo = (scratch.path / "trace").string();
    if (mkfifo(fifo.c_str(), 0600) != 0) return;
    trace_ = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    // The program runs in the terminal only where it finds no display.
    for (const char* word : {"/bin/sh", "-c",
                             "exec 3>\"$0\"; unset DISPLAY WAYLAND_DISPLAY; AXIOMATICA_TRACE_FD=3 exec \"$1\""})
      emulator.push_back(word);
    emulator.push_back(fifo);
    emulator.push_back(AXIOMATICA_BINARY);
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      setenv("DISPLAY", display.name().c_str(), 1);
      setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);  // kitty draws with OpenGL: Mesa's, on an X server with no GPU
      const int nothing = open("/dev/null", O_RDWR);
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, fd);
      std::vector<char*> argv;
      for (std::string& word : emulator) argv.push_back(word.data());
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    window_ = display.waitForWindow(title, kPatience);
  }
  ~ProgramInTerminal() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (trace_ >= 0) close(trace_);
  }

  unsigned long window() const { return window_; }

  // Reads the trace until a frame was drawn and nothing more for a while:
  // the program waits for a key (none of its pauses is that long).
  bool waitUntilIdle() {
    const Clock::time_point deadline = Clock::now() + kPatience;
    bool drawn = false;
    Clock::time_point last = Clock::now();
    while (Clock::now() < deadline) {
      if (drawn && Clock::now() - last >= std::chrono::milliseconds(1000)) return true;
      pollfd fd{trace_, POLLIN, 0};
      if (poll(&fd, 1, 50) <= 0) continue;
      char bytes[4096];
      const ssize_t count = read(trace_, bytes, sizeof bytes);
      if (count <= 0) continue;
      if (std::string_view(bytes, static_cast<std::size_t>(count)).find("frame") != std::string_view::npos) drawn = true;
      last = Clock::now();
    }
    return false;
  }

  // Types each key once the program waits for it, as the snapshot tool hands them over.
  bool type(std::string_view keys) {
    for (char key : keys) {
      if (!waitUntilIdle()) return false;
      display_.typeInto(window_, key);
    }
    return waitUntilIdle();
  }

 private:
  VirtualDisplay& display_;
  pid_t pid_ = -1;
  int trace_ = -1;
  unsigned long window_ = 0;
};

// The snapshot tool's picture of the page the keys lead to, enlarged by an
// image tool of its own, nearest-neighbour, to `width` x `height`.
DecodedPng expectedScreen(const std::string& keys, const ScratchFolder& scratch, int width, int height) {
  const HeadlessRun run = runHeadless([](Screen& screen) { runProgram(screen); }, keys);
  const std::filesystem::path native = scratch.path / "native.png";
  const std::filesystem::path scaled = scratch.path / "scaled.png";
  if (!writePng(native, renderPicture(run.last.view()))) return {};
  const std::string command = std::string(kConvert) + " " + native.string() + " -sample " + std::to_string(width) +
                              "x" + std::to_string(height) + "! " + scaled.string();
  if (std::system(command.c_str()) != 0) return {};
  std::string bytes;
  if (FILE* file = std::fopen(scaled.c_str(), "rb")) {
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    std::fclose(file);
  }
  return decodePng(bytes);
}

struct Terminal {
  const char* name;
  std::vector<std::string> command;  // up to the program to run
  int rows;                          // of cells in the window
  int cellsLeft_px, cellsTop_px;     // where the cells start in the window
  int tolerance;                     // sixel colours are whole percentages
};

Terminal xterm(const std::string& title) {
  return {"xterm",
          {"xterm", "-ti", "vt340", "-xrm", "XTerm*decTerminalID: vt340", "-xrm", "XTerm*allowSendEvents: true",
           "-xrm", "XTerm*numColorRegisters: 256", "-fn", "10x20", "-bw", "0", "-b", "2", "-geometry", "80x26",
           "-bg", "black", "-fg", "white", "-title", title, "-e"},
          26,
          2,
          2,
          2};
}

Terminal kitty(const std::string& title) {
  return {"kitty",
          {"kitty", "--config", "NONE", "-o", "font_size=10", "-o", "initial_window_width=80c", "-o",
           "initial_window_height=25c", "-o", "window_padding_width=0", "-o", "remember_window_size=no", "-o",
           "background=#000000", "--title", title},
          25,
          0,
          0,
          0};
}

// Waits until the window shows the expected picture over its 80x25 cells
// (black around the 4:3 screen) and says how it differs when it never does.
void expectShows(VirtualDisplay& display, const ProgramInTerminal& program, const Terminal& terminal,
                 const std::string& keys, const ScratchFolder& scratch) {
  const ScreenRect window = display.placeOf(program.window());
  ScreenImage shot = display.look(window);
  ASSERT_GT(shot.width, terminal.cellsLeft_px);
  const CellSize cells{(shot.width - 2 * terminal.cellsLeft_px) / 80,
                       (shot.height - 2 * terminal.cellsTop_px) / terminal.rows};
  const PictureLayout layout = pictureLayoutFor(cells, 640, 350);
  const DecodedPng screen = expectedScreen(keys, scratch, layout.screenWidth, layout.screenHeight);
  ASSERT_EQ(screen.width, layout.screenWidth);
  std::string difference;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
  do {
    shot = display.look(window);
    difference.clear();
    int wrong = 0;
    for (int y = 0; y < layout.height && y + terminal.cellsTop_px < shot.height; ++y)
      for (int x = 0; x < layout.width && x + terminal.cellsLeft_px < shot.width; ++x) {
        const int sx = x - layout.screenLeft;
        const int sy = y - layout.screenTop;
        const bool onScreen = sx >= 0 && sy >= 0 && sx < layout.screenWidth && sy < layout.screenHeight;
        const Rgb wanted = onScreen ? screen.pixels[static_cast<std::size_t>(sy) * screen.width + sx] : Rgb{0, 0, 0};
        const std::uint32_t pixel = shot.at(x + terminal.cellsLeft_px, y + terminal.cellsTop_px);
        const Rgb shown{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                        static_cast<std::uint8_t>(pixel)};
        if (std::abs(shown.r - wanted.r) <= terminal.tolerance && std::abs(shown.g - wanted.g) <= terminal.tolerance &&
            std::abs(shown.b - wanted.b) <= terminal.tolerance)
          continue;
        if (wrong++ == 0)
          difference = "first at " + std::to_string(x) + "," + std::to_string(y) + " of the cells: shown " +
                       std::to_string(shown.r) + "," + std::to_string(shown.g) + "," + std::to_string(shown.b) +
                       ", wanted " + std::to_string(wanted.r) + "," + std::to_string(wanted.g) + "," +
                       std::to_string(wanted.b);
      }
    if (wrong > 0) difference = std::to_string(wrong) + " pixels differ, " + difference;
  } while (!difference.empty() && Clock::now() < deadline);
  EXPECT_EQ(difference, "") << terminal.name << " at " << cells.width << "x" << cells.height << " pixel cells";
}

void runInTerminal(Terminal (*terminalNamed)(const std::string&), const std::string& keys) {
  const Terminal probe = terminalNamed("");
  if (!onPath(probe.command[0])) GTEST_SKIP() << probe.command[0] << " is not installed";
  if (access(kConvert, X_OK) != 0) GTEST_SKIP() << "ImageMagick's convert is not installed";
  VirtualDisplay display;
  if (!display.installed()) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_TRUE(display.running());
  ScratchFolder scratch;
  const std::string title = "axiomatica-pictures";
  const Terminal terminal = terminalNamed(title);
  ProgramInTerminal program(display, scratch, terminal.command, title);
  if (program.window() == 0 && std::string_view(terminal.name) == "kitty")
    GTEST_SKIP() << "kitty does not start here (it needs OpenGL 3.3, even in software)";
  ASSERT_NE(program.window(), 0u) << terminal.name << " did not open its window";
  std::string script;
  for (char key : keys)
    if (key != ' ') script += key;
  ASSERT_TRUE(program.type(script)) << "the program did not wait for a key";
  expectShows(display, program, terminal, keys, scratch);
}

TEST(PicturesInATerminal, XtermShowsASixteenColourPageAsTheSnapshot) { runInTerminal(xterm, "a a 4 E"); }
TEST(PicturesInATerminal, XtermShowsATwoColourPageAsTheSnapshot) { runInTerminal(xterm, "a a 4 C a"); }
TEST(PicturesInATerminal, KittyShowsASixteenColourPageAsTheSnapshot) { runInTerminal(kitty, "a a 4 E"); }
TEST(PicturesInATerminal, KittyShowsATwoColourPageAsTheSnapshot) { runInTerminal(kitty, "a a 4 C a"); }

}  // namespace
