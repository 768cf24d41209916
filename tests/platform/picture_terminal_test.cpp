#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/png_file.h"
#include "platform/picture.h"
#include "platform/terminal/terminal_picture.h"
#include "shell/program.h"
#include "support/headless_run.h"
#include "support/lit_share.h"
#include "support/pixel_terminal.h"
#include "support/program_on_display.h"
#include "support/virtual_display.h"

// The real program in real terminals that show pictures (xterm as a VT340
// with sixel graphics, kitty with its own protocol, Konsole), each on an X
// server of its own. Each test first asks the program which pictures it
// chose, so that a fallback to braille fails as one; then the figure pages
// must show, pixel for pixel, the snapshot tool's picture of the same page
// scaled nearest-neighbour to the terminal's cells.
namespace {

std::optional<std::string> onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(':'), rest.size());
    const std::string candidate = std::string(rest.substr(0, end)) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return std::nullopt;
}

// ImageMagick's command: magick in version 7, convert before.
std::optional<std::string> imageMagick() {
  if (std::optional<std::string> magick = onPath("magick")) return magick;
  return onPath("convert");
}

Rgb rgbOf(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel)};
}

// Keeps what the screen showed in the test's folder, for a failure to point at.
std::string saved(ProgramOnDisplay& program, const ScreenImage& shot, const std::string& name) {
  Picture picture{shot.width, shot.height, {}};
  for (std::uint32_t pixel : shot.pixels) picture.pixels.push_back(rgbOf(pixel));
  const std::filesystem::path path = program.scratch().path / name;
  program.scratch().keep = true;
  return writePng(path, picture) ? "the screen is saved in " + path.string() : "the screen could not be saved";
}

// The snapshot tool's picture of the page the keys lead to.
Picture snapshotOf(const std::string& keys) {
  const HeadlessRun run = runHeadless([](Screen& screen) { runProgram(screen); }, keys);
  return renderPicture(run.last.view());
}

// The snapshot enlarged by ImageMagick, nearest-neighbour, to `width` x `height`.
DecodedPng scaledSnapshot(const std::string& keys, const std::filesystem::path& folder, int width, int height) {
  const std::filesystem::path native = folder / "native.png";
  const std::filesystem::path scaled = folder / "scaled.png";
  if (!writePng(native, snapshotOf(keys))) return {};
  const std::string command = *imageMagick() + " " + native.string() + " -sample " + std::to_string(width) + "x" +
                              std::to_string(height) + "! " + scaled.string();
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
  const char* protocol;              // the pictures the program must choose there; none: any pictures
  int rows;                          // of cells in the window
  int cellsLeft_px, cellsTop_px;     // where the cells start in the window; -1: where the picture starts
  int tolerance;                     // sixel colours are whole percentages
};

// xterm as a VT340 in the font `font` (its options; none: its default),
// 80 columns of `rows` cells on black, in UTF-8 whatever the locale, taking
// the rest of the command line as the program to run.
std::vector<std::string> xtermAsVt340(std::vector<std::string> font, std::vector<std::string> resources = {},
                                      int rows = 26) {
  std::vector<std::string> command = {"xterm",
                                      "-ti",
                                      "vt340",
                                      "-xrm",
                                      "XTerm*decTerminalID: vt340",
                                      "-xrm",
                                      "XTerm*allowSendEvents: true",
                                      "-xrm",
                                      "XTerm*numColorRegisters: 256"};
  for (const std::string& resource : resources) command.insert(command.end(), {"-xrm", resource});
  command.insert(command.end(), font.begin(), font.end());
  command.insert(command.end(), {"-u8", "-bw", "0", "-b", "2", "-geometry", "80x" + std::to_string(rows), "-bg",
                                 "black", "-fg", "white", "-e"});
  return command;
}

const Terminal kXterm{"xterm", xtermAsVt340({"-fn", "10x20"}), "sixel", 26, 2, 2, 2};

// A larger font than xterm's largest sixel picture (1000x1000 pixels) takes.
constexpr int kXtermLargestPicture = 1000;
const Terminal kXtermLargeFont{"xterm with a 14 point font",
                               xtermAsVt340({"-fa", "Monospace", "-fs", "14"}, {"XTerm*maxGraphicSize: 1000x1000"}),
                               "sixel",
                               26,
                               2,
                               2,
                               2};

// xterm's default font, 6x13 "fixed", gives fewer pixels than the pictures':
// the figures are braille there, their labels characters.
const Terminal kXtermDefaultFont{"xterm in its default font", xtermAsVt340({}), "sixel", 26, 2, 2, 2};
const Terminal kXtermDefaultFont25Rows{
    "xterm in its default font at 80x25", xtermAsVt340({}, {}, 25), "sixel", 25, 2, 2, 2};

const Terminal kKitty{"kitty",
                      {"kitty", "--config", "NONE", "-o", "font_size=10", "-o", "initial_window_width=80c", "-o",
                       "initial_window_height=25c", "-o", "window_padding_width=0", "-o", "remember_window_size=no",
                       "-o", "background=#000000"},
                      "kitty",
                      25,
                      0,
                      0,
                      0};

// Konsole's toolbar and margins stand around its cells, on its own dark grey.
const Terminal kKonsole{"konsole",
                        {"konsole", "--nofork", "--hide-menubar", "--hide-tabbar", "-p", "TerminalColumns=80", "-p",
                         "TerminalRows=26", "-e"},
                        nullptr,
                        26,
                        -1,
                        -1,
                        0};

// The key script's keys, one character each.
std::string keysOf(const std::string& script) {
  std::string keys;
  for (char key : script)
    if (key != ' ') keys += key;
  return keys;
}

// Where the program chose other pictures than the terminal shows (braille
// where the terminal's answers came late, say), what it chose.
std::string chosenPictures(ProgramOnDisplay& program, const Terminal& terminal) {
  const std::string chosen = program.trace().pictureProtocol().value_or("no picture line");
  const bool right = terminal.protocol ? chosen == terminal.protocol : chosen == "sixel" || chosen == "kitty";
  return right ? "" : "the program chose " + chosen + " pictures";
}

// Starts the program in the terminal and types the keys; skips where the
// terminal, ImageMagick or Xvfb is missing.
#define START_IN_TERMINAL(display, program, terminal, script)                                                  \
  if (!onPath((terminal).command[0])) GTEST_SKIP() << (terminal).command[0] << " is not installed";            \
  if (!imageMagick()) GTEST_SKIP() << "ImageMagick (magick or convert) is not installed";                      \
  VirtualDisplay display{1920, 1200};                                                                          \
  if (!display.installed()) GTEST_SKIP() << "Xvfb is not installed";                                           \
  ASSERT_TRUE(display.running());                                                                              \
  ProgramOnDisplay program(display, (terminal).command);                                                       \
  ASSERT_TRUE(program.started());                                                                              \
  if (program.window() == 0 && std::string_view((terminal).name) == "kitty")                                   \
    GTEST_SKIP() << "kitty does not start here (it needs OpenGL 3.3, even in software)";                       \
  ASSERT_NE(program.window(), 0u) << (terminal).name << " did not open its window";                            \
  ASSERT_TRUE(program.waitUntilWaiting()) << "the program did not wait for a key\n" << program.trace().text(); \
  ASSERT_TRUE(program.typeEach(keysOf(script))) << "the program did not take a key and wait again\n"           \
                                                << program.trace().text();                                     \
  ASSERT_EQ(chosenPictures(program, terminal), "") << (terminal).name

// The shown and the wanted picture over the terminal's cells: how they
// differ, or "" where they do not.
std::string differenceOf(const ScreenImage& shot, const Terminal& terminal, const PictureLayout& layout,
                         const DecodedPng& screen) {
  std::string difference;
  int wrong = 0;
  for (int y = 0; y < layout.size.height && y + terminal.cellsTop_px < shot.height; ++y)
    for (int x = 0; x < layout.size.width && x + terminal.cellsLeft_px < shot.width; ++x) {
      const int sx = x - layout.screen.x;
      const int sy = y - layout.screen.y;
      const bool onScreen = sx >= 0 && sy >= 0 && sx < layout.screen.width && sy < layout.screen.height;
      const Rgb wanted = onScreen ? screen.pixels[static_cast<std::size_t>(sy) * screen.width + sx] : Rgb{0, 0, 0};
      const Rgb shown = rgbOf(shot.at(x + terminal.cellsLeft_px, y + terminal.cellsTop_px));
      if (std::abs(shown.r - wanted.r) <= terminal.tolerance && std::abs(shown.g - wanted.g) <= terminal.tolerance &&
          std::abs(shown.b - wanted.b) <= terminal.tolerance)
        continue;
      if (wrong++ == 0)
        difference = "first at " + std::to_string(x) + "," + std::to_string(y) + " of the cells: shown " +
                     std::to_string(shown.r) + "," + std::to_string(shown.g) + "," + std::to_string(shown.b) +
                     ", wanted " + std::to_string(wanted.r) + "," + std::to_string(wanted.g) + "," +
                     std::to_string(wanted.b);
    }
  return wrong > 0 ? std::to_string(wrong) + " pixels differ, " + difference : "";
}

// Looks at the window until it shows the expected picture over its 80x25
// cells (black around the 4:3 screen), for the whole patience, and says how
// it differs when it never does.
void expectShowsTheSnapshot(VirtualDisplay& display, ProgramOnDisplay& program, const Terminal& terminal,
                            const std::string& script) {
  const ScreenRect window = display.placeOf(program.window());
  ScreenImage shot = display.look(window);
  ASSERT_GT(shot.width, terminal.cellsLeft_px);
  const TerminalPixelSize cells{(shot.width - 2 * terminal.cellsLeft_px) / 80,
                                (shot.height - 2 * terminal.cellsTop_px) / terminal.rows};
  const PictureLayout layout = pictureLayoutFor(cells, {640, 350});
  const DecodedPng screen = scaledSnapshot(script, program.scratch().path, layout.screen.width, layout.screen.height);
  ASSERT_EQ(screen.width, layout.screen.width) << "ImageMagick did not scale the snapshot";
  std::string difference;
  waitUntilShown([&] {
    shot = display.look(window);
    difference = differenceOf(shot, terminal, layout, screen);
    return difference.empty();
  });
  EXPECT_EQ(difference, "") << terminal.name << " at " << cells.width << "x" << cells.height << " pixel cells; "
                            << saved(program, shot, "shown.png");
}

void runInTerminal(const Terminal& terminal, const std::string& script) {
  START_IN_TERMINAL(display, program, terminal, script);
  expectShowsTheSnapshot(display, program, terminal, script);
}

TEST(PicturesInATerminal, XtermShowsASixteenColourPageAsTheSnapshot) { runInTerminal(kXterm, "a a 4 E"); }
TEST(PicturesInATerminal, XtermShowsATwoColourPageAsTheSnapshot) { runInTerminal(kXterm, "a a 4 C a"); }
TEST(PicturesInATerminal, KittyShowsASixteenColourPageAsTheSnapshot) { runInTerminal(kKitty, "a a 4 E"); }
TEST(PicturesInATerminal, KittyShowsATwoColourPageAsTheSnapshot) { runInTerminal(kKitty, "a a 4 C a"); }

// The extent of what is not black in an image, inclusive corners, or none.
struct Extent {
  int left = 0, top = 0, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};
template <typename IsLit>
Extent extentOf(int width, int height, IsLit isLit) {
  Extent extent{width, height, -1, -1};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (isLit(x, y))
        extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x),
                  std::max(extent.bottom, y)};
  return extent;
}

TEST(PicturesInATerminal, XtermWithALargeFontShowsTheWholeScreenWithinItsLargestPicture) {
  const std::string script = "a a 4 C a";
  START_IN_TERMINAL(display, program, kXtermLargeFont, script);
  // The snapshot's drawing, and where it stands in its 4:3 screen.
  const Picture snapshot = snapshotOf(script);
  const Extent drawn = extentOf(snapshot.width, snapshot.height, [&](int x, int y) {
    return !(snapshot.at(x, y) == Rgb{0, 0, 0});
  });
  ASSERT_GT(drawn.width(), 0);
  const double wantedShape = (static_cast<double>(drawn.width()) / snapshot.width) /
                             (0.75 * static_cast<double>(drawn.height()) / snapshot.height);
  const ScreenRect window = display.placeOf(program.window());
  ScreenImage shot;
  Extent shown;
  const auto showsTheWholeDrawing = [&] {
    shot = display.look(window);
    shown = extentOf(shot.width, shot.height, [&](int x, int y) { return shot.at(x, y) != 0; });
    const double shape = static_cast<double>(shown.width()) / shown.height();
    return shown.width() >= drawn.width() && shown.width() <= kXtermLargestPicture &&
           shown.height() <= kXtermLargestPicture && std::abs(shape / wantedShape - 1) < 0.02;
  };
  EXPECT_TRUE(waitUntilShown(showsTheWholeDrawing))
      << "the drawing shows as " << shown.width() << "x" << shown.height() << " pixels at " << shown.left << ","
      << shown.top << ", not whole in the shape of the snapshot's " << drawn.width() << "x" << drawn.height()
      << " or not within " << kXtermLargestPicture << " pixels; " << saved(program, shot, "shown.png");
}

TEST(PicturesInATerminal, KonsoleShowsAPageTurnAndATypedCharacter) {
  // The plotter's first page, then the polygon plotter's prompt.
  const std::string firstFigure = "a a 2 a a E";
  START_IN_TERMINAL(display, program, kKonsole, firstFigure);
  const ScreenRect window = display.placeOf(program.window());
  ScreenImage shot;
  const struct {
    const char* what;
    std::string keys;
  } steps[] = {{"a page turn", "a"}, {"the way to the plotter", "aaaaaaaaaaaa"}, {"a typed character", "7"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const ScreenImage before = display.look(window);
    ASSERT_TRUE(program.typeEach(step.keys)) << "the program did not take a key and wait again";
    ASSERT_TRUE(waitUntilShown([&] {
      shot = display.look(window);
      return !(shot == before);
    })) << "the window still shows what it showed before; "
        << saved(program, shot, "shown.png");
  }
}

// The figure pages of each lesson that the tests look at in a terminal, one
// after the other: the keys from the page before (the menu first).
const struct {
  const char* what;
  const char* keys;
} kFigurePages[] = {
    {"the plane lesson's two points", "a a 2 a a E"},
    {"its terms of a circle", "a a a a a a"},
    {"its rectangles", "a a a a"},
};

// Where the terminal shows its 80x25 cells and how large they are, and the
// picture over them where it shows `picture`. Where the terminal's chrome is
// not known, the cells start where the picture's black starts, and the
// picture's black spans 80x25 of them.
ShownPage shownPageIn(const ScreenImage& shot, const Terminal& terminal, bool picture, const Snapshot& page) {
  ShownPage shown;
  if (terminal.cellsLeft_px >= 0) {
    shown.left_px = terminal.cellsLeft_px;
    shown.top_px = terminal.cellsTop_px;
    shown.cell = {(shot.width - 2 * terminal.cellsLeft_px) / 80,
                  (shot.height - 2 * terminal.cellsTop_px) / terminal.rows};
  } else {
    const Extent black = extentOf(shot.width, shot.height, [&](int x, int y) { return shot.at(x, y) == 0; });
    shown.left_px = black.left;
    shown.top_px = black.top;
    shown.cell = {black.width() / 80, black.height() / 25};
  }
  if (picture) shown.picture = pictureLayoutFor(shown.cell, {page.width(), page.height()});
  return shown;
}

// Looks at each figure page in the terminal until each of the snapshot's lit
// pixels has its place lit in the screen (in the picture where the terminal
// shows `picture`, in braille and characters otherwise), for the whole
// patience, and says how many did not when some never do.
void expectFiguresKeepEveryLitPixel(const Terminal& terminal, bool picture) {
  START_IN_TERMINAL(display, program, terminal, kFigurePages[0].keys);
  const ScreenRect window = display.placeOf(program.window());
  std::string keys;
  for (const auto& page : kFigurePages) {
    SCOPED_TRACE(page.what);
    if (!keys.empty()) {
      ASSERT_TRUE(program.typeEach(keysOf(page.keys))) << "the program did not take a key and wait again";
    }
    keys += std::string(keys.empty() ? "" : " ") + page.keys;
    const HeadlessRun run = runHeadless([](Screen& screen) { runProgram(screen); }, keys);
    ScreenImage shot;
    ShownPage shown;
    LitShare share;
    waitUntilShown([&] {
      shot = display.look(window);
      shown = shownPageIn(shot, terminal, picture, run.last);
      shown.lit = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < shot.width && y < shot.height && shot.at(x, y) != 0;
      };
      share = litShareOf(run.last, shown);
      return share.whole();
    });
    const TerminalPixelSize cells = shown.cell;
    ASSERT_EQ(shown.picture.empty(), !picture) << cells.width << "x" << cells.height << " pixel cells";
    EXPECT_TRUE(share.whole()) << terminal.name << " at " << cells.width << "x" << cells.height
                               << " pixel cells: " << share.text() << "; " << saved(program, shot, "shown.png");
  }
}

TEST(PicturesInATerminal, XtermInItsDefaultFontShowsEveryFigurePixelInBraille) {
  expectFiguresKeepEveryLitPixel(kXtermDefaultFont, false);
}
TEST(PicturesInATerminal, XtermInItsDefaultFontAt25RowsShowsEveryFigurePixelInBraille) {
  expectFiguresKeepEveryLitPixel(kXtermDefaultFont25Rows, false);
}
TEST(PicturesInATerminal, KonsoleShowsEveryFigurePixelInAPicture) { expectFiguresKeepEveryLitPixel(kKonsole, true); }

}  // namespace
