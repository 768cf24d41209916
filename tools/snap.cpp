// Runs the real program on the headless backend with a script of keys and
// writes a snapshot of the screen at every wait for a key, with the words it
// says of the figure on the screen where there is one.
//
//   axiomatica-snap --keys 'KEYS' --out DIR [--screen WIDTH]

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/headless/key_script.h"
#include "platform/headless/snapshot.h"
#include "screen/screen.h"
#include "shell/program.h"

namespace {

// Returns the exit status for a bad command line, so that main can end with `return usage()`.
int usage() {
  std::fprintf(stderr,
               "usage: axiomatica-snap --keys 'KEYS' --out DIR [--screen WIDTH]\n"
               "  KEYS  whitespace-separated tokens: a character, a key name (Enter Esc Backspace\n"
               "        Tab Space Del Ins Home End Left Right Up Down PgUp PgDn F1..F10\n"
               "        Ctrl+A..Ctrl+Z Ctrl+Left Ctrl+Right Ctrl+End) or \"text\"\n"
               "  DIR   where 001.txt, 001.png, ... are written, one pair before each key\n"
               "        and one at the end, with 001.said.txt, ... where the screen shows\n"
               "        a figure: what the program says of it in words\n"
               "  WIDTH the pictures as a 4:3 screen of that width shows them, instead of\n"
               "        the native pixels of the mode\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string script;
  std::filesystem::path out;
  // Tells an empty script, which was given, from one that was not.
  bool haveKeys = false;
  int screenWidth = 0;
  for (int i = 1; i < argc; ++i) {
    // An option that comes last, without its value, fails this test and falls through to the usage
    // text.
    if (std::strcmp(argv[i], "--keys") == 0 && i + 1 < argc) {
      script = argv[++i];
      haveKeys = true;
    } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc) {
      screenWidth = std::atoi(argv[++i]);
      // atoi gives 0 for text that is no number, so that is refused here too. The 0 set above thus
      // stands only for an absent --screen.
      if (screenWidth < 64 || screenWidth > 8192) return usage();
    } else {
      return usage();
    }
  }
  if (!haveKeys || out.empty()) return usage();

  std::vector<std::string> keys;
  // The script is parsed before the folder is made, so a bad key leaves nothing on the disk.
  try {
    keys = parseKeyScript(script);
  } catch (const std::invalid_argument& bad) {
    std::fprintf(stderr, "axiomatica-snap: %s\n", bad.what());
    return 2;
  }
  std::error_code ec;
  // A folder that already exists is no error.
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "axiomatica-snap: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }

  HeadlessPlatform platform(std::move(keys));
  int number = 0;
  std::string error;
  // Must be set before the program runs. It holds references to the locals here, which outlive the
  // run. After a failed write later waits do nothing, so the first message is kept, though the
  // program still plays on to its end.
  platform.onWait = [&](const Frame& frame) {
    if (!error.empty()) return;
    writeSnapshot(out, ++number, Snapshot(frame), platform.figure(), error, screenWidth);
  };
  Screen screen(platform);
  std::string ending;
  // Running out of keys leaves runProgram by an exception, which also skips the closing snapshot;
  // that is an ordinary end, with exit status 0 if every write succeeded.
  try {
    ending = "exit status " + std::to_string(runProgram(screen));
    // The screen as the program left it.
    if (error.empty())
      writeSnapshot(out, ++number, Snapshot(screen.frame()), screen.figureDescription(), error, screenWidth);
  } catch (const KeysExhausted&) {
    ending = "keys exhausted";
  }
  // Failed writes are reported only here, since the callback has no way to stop the program.
  if (!error.empty()) {
    std::fprintf(stderr, "axiomatica-snap: %s\n", error.c_str());
    return 1;
  }
  std::printf("%d snapshots in %s; %s\n", number, out.c_str(), ending.c_str());
  return 0;
}
