#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/picture.h"
#include "platform/picture_scaling.h"
#include "platform/pixel_geometry.h"
#include "shell/program.h"
#include "support/headless_run.h"
#include "support/program_trace.h"
#include "support/virtual_display.h"
#include "support/wayland_compositor.h"

// The real program in a window on a Wayland desktop, at an output scale of 1
// and of 2: its pictures are the snapshot's at the window's scale, drawn in
// the output's own pixels, a key turns the page, and Alt+Enter takes it full
// screen and back.
namespace {

// The real program, started as from the desktop's launcher, its trace in a pipe.
class ProgramOnWayland {
 public:
  explicit ProgramOnWayland(const WaylandCompositor& compositor) {
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that crashed
      unsetenv("DISPLAY");
      setenv("WAYLAND_DISPLAY", compositor.socket().c_str(), 1);
      setenv("XDG_RUNTIME_DIR", compositor.runtimeFolder().c_str(), 1);
      setenv("AXIOMATICA_TRACE_FD", std::to_string(trace_.writeEnd()).c_str(), 1);
      // Mesa's own rasteriser, where there is no GPU; a sanitized build would
      // count what Mesa keeps until the end as leaks.
      setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
      const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
      setenv("ASAN_OPTIONS", (std::string(sanitizerOptions ? sanitizerOptions : "") + ":detect_leaks=0").c_str(), 1);
      const int nothing = open("/dev/null", O_RDWR);
      for (int fd : {STDIN_FILENO, STDOUT_FILENO}) dup2(nothing, fd);
      execl(AXIOMATICA_BINARY, AXIOMATICA_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    trace_.closeWriteEnd();
  }
  ~ProgramOnWayland() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  ProgramOnWayland(const ProgramOnWayland&) = delete;
  ProgramOnWayland& operator=(const ProgramOnWayland&) = delete;

  bool started() const { return pid_ > 0 && trace_.open(); }
  ProgramTrace& trace() { return trace_; }

 private:
  ProgramTrace trace_;
  pid_t pid_ = -1;
};

// The pixels of a window that covers the output that are not what the
// snapshot's picture is at the window's scale (the snapshot tool's --screen):
// none but for the last step's smoothing, which a sharp picture keeps within
// a few levels of each colour. A window drawn at a lower scale and enlarged
// by the compositor (XWayland's, at a scale of 2) is off by half the range
// and more wherever a glyph has an edge.
int pixelsAmiss(const ScreenImage& shown, const Picture& expected) {
  constexpr int kSmoothing = 40;
  if (shown.width <= 0 || shown.height <= 0) return -1;
  const DrawablePixelRect area = fourByThreeIn(DrawablePixelSize{shown.width, shown.height});
  const Picture onScreen = resample(expected, area.width, area.height);
  int amiss = 0;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const std::uint32_t colour = shown.at(area.x + x, area.y + y);
      const Rgb want = onScreen.at(x, y);
      const int channels[][2] = {{static_cast<int>(colour >> 16), want.r},
                                 {static_cast<int>((colour >> 8) & 0xFF), want.g},
                                 {static_cast<int>(colour & 0xFF), want.b}};
      for (const auto& [got, wanted] : channels) {
        if (std::abs(got - wanted) > kSmoothing) {
          ++amiss;
          break;
        }
      }
    }
  }
  return amiss;
}

struct Output {
  const char* name;
  int scale;
};

class WaylandWindow : public ::testing::TestWithParam<Output> {};

TEST_P(WaylandWindow, ShowsTheSnapshotSharpTurnsAPageAtAKeyAndGoesFullScreen) {
  // The same 1280x960 pixels either way: 1280x960 points at scale 1, 640x480 at scale 2.
  WaylandCompositor compositor(1280, 960, GetParam().scale);
  if (!compositor.missing().empty()) GTEST_SKIP() << "not installed: " << compositor.missing();
  ASSERT_TRUE(compositor.running()) << "sway did not start with a keyboard on its seat";
  const HeadlessRun snapshots = runHeadless([](Screen& screen) { runProgram(screen); }, "x y");
  ASSERT_GE(snapshots.waits.size(), 2u);
  const Picture first = renderPicture(snapshots.waits[0].view());
  const Picture next = renderPicture(snapshots.waits[1].view());

  ProgramOnWayland program(compositor);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.trace().waitForWait(0)) << "the program did not come to wait\n" << program.trace().text();
  int amiss = -1;
  EXPECT_TRUE(waitUntilShown([&] { return (amiss = pixelsAmiss(compositor.look(), first)) == 0; }))
      << amiss << " of the window's pixels are not the first frame's";

  const std::size_t mark = program.trace().mark();
  ASSERT_TRUE(compositor.type('x'));
  ASSERT_TRUE(program.trace().waitForWait(mark, 1)) << "the key did not reach the program\n" << program.trace().text();
  EXPECT_TRUE(waitUntilShown([&] { return (amiss = pixelsAmiss(compositor.look(), next)) == 0; }))
      << amiss << " of the window's pixels are not the next page's";

  ASSERT_TRUE(compositor.typeWithAlt("Return"));
  EXPECT_TRUE(waitUntilShown([&] { return compositor.focusedIsFullscreen(); })) << "Alt+Enter did not go full screen";
  EXPECT_TRUE(waitUntilShown([&] { return (amiss = pixelsAmiss(compositor.look(), next)) == 0; }))
      << amiss << " of the window's pixels are not the page's, full screen";
  ASSERT_TRUE(compositor.typeWithAlt("Return"));
  EXPECT_TRUE(waitUntilShown([&] { return !compositor.focusedIsFullscreen(); })) << "Alt+Enter did not come back";
}

INSTANTIATE_TEST_SUITE_P(Scales, WaylandWindow, ::testing::Values(Output{"Scale1", 1}, Output{"Scale2", 2}),
                         [](const ::testing::TestParamInfo<Output>& info) { return std::string(info.param.name); });

}  // namespace
