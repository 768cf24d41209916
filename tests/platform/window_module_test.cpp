/*
 * Writes good and damaged window modules to a scratch folder and checks first the functions that
 * judge them, moduleFileFault and the display probes, then the whole program. For the program,
 * plant puts modules beside a copied binary and in its package folder, and PlantedProgram adds a
 * listening socket, which has to be ready before the program starts. The same plantings are run
 * once on a pseudo-terminal and once through runWithoutTerminal, and both runs end in
 * expectOneLine, which looks for the reasons in the message.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display_probe.h"
#include "platform/module_file.h"
#include "support/patience.h"
#include "support/program_on_pty.h"
#include "support/scratch_folder.h"

// The window module as the program finds it: whole, cut short, of another
// build, missing, or not a window module at all; and the connect that tells
// whether a display answers before any module is loaded.
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// caller opens the file. An existing file is emptied first, which lets one path serve case after
// case.
void write(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A socket that takes connections and never answers: a display server as far
// as a connect can tell.
class ListeningSocket {
 public:
  // No accept is ever called: the kernel completes connections by itself up to the listen backlog,
  // which is enough for connect to succeed. Close-on-exec keeps the socket out of the programs the
  // tests start.
  explicit ListeningSocket(const fs::path& path) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    listening_ =
        fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 8) == 0;
  }
  ~ListeningSocket() {
    if (fd_ >= 0) close(fd_);
  }
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;
  bool listening() const { return listening_; }

 private:
  int fd_;
  bool listening_ = false;
};

TEST(WindowModuleFile, TakesTheBuildsModuleAndRefusesOneCutShortOrNotAnObject) {
  ScratchFolder scratch;
  const std::string whole = contentsOf(AXIOMATICA_WINDOW_MODULE);
  // Keeps the cut at 20000 bytes a real one: substr on a shorter module would return it whole.
  ASSERT_GT(whole.size(), 20000u);
  EXPECT_EQ(moduleFileFault(AXIOMATICA_WINDOW_MODULE), std::nullopt);
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // These first 4096 bytes are also a file cut short, so the case holds only if the machine is
  // checked before the length.
  std::string otherMachine = whole.substr(0, 4096);
  otherMachine[18] = static_cast<char>(otherMachine[18] + 1);  // e_machine
  // The header of a 64-bit ELF file is 64 bytes long: with exactly those the file passes as ELF
  // and fails on its length, while 20 bytes are refused as not ELF although the magic number is
  // there.
  const Case cases[] = {
      {"cut to 20000 bytes", whole.substr(0, 20000), "cut short"},
      {"cut by one byte", whole.substr(0, whole.size() - 1), "cut short"},
      {"only the ELF header", whole.substr(0, 64), "cut short"},
      {"cut inside the ELF header", whole.substr(0, 20), "not an ELF file"},
      {"empty", "", "not an ELF file"},
      {"text", "#!/bin/sh\necho hello\n", "not an ELF file"},
      {"another machine's", otherMachine, "another kind of machine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = scratch.path / "module.so";
    write(path, c.bytes);
    const std::optional<std::string> fault = moduleFileFault(path);
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find(c.reason), std::string::npos) << *fault;
  }
  EXPECT_NE(moduleFileFault((scratch.path / "none.so").string()), std::nullopt);
  EXPECT_EQ(moduleFileFault(scratch.path.string()), "not a regular file");
}

// A name gives a local socket path, is remote, or is neither. In :12.1 the screen number after the
// dot is dropped, leaving X12. The host unix means this machine, but localhost counts as remote.
// Malformed names give an empty path and are not remote.
TEST(DisplayProbe, FindsTheSocketsOfTheDisplayNames) {
  struct Case {
    const char* display;
    const char* socket;
    bool remote;
  };
  const Case cases[] = {
      {":0", "/tmp/.X11-unix/X0", false},
      {":12.1", "/tmp/.X11-unix/X12", false},
      {"unix:3", "/tmp/.X11-unix/X3", false},
      {"localhost:10.0", "", true},
      {"lab-7:0", "", true},
      {"", "", false},
      {"nonsense", "", false},
      {":x", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    EXPECT_EQ(xSocketPath(c.display), c.socket);
    EXPECT_EQ(xDisplayIsRemote(c.display), c.remote);
  }
  // A bare Wayland name needs the runtime folder in front of it, an absolute path stands alone,
  // and a bare name without a folder gives no path.
  EXPECT_EQ(waylandSocketPath("wayland-0", "/run/user/1000"), "/run/user/1000/wayland-0");
  EXPECT_EQ(waylandSocketPath("/run/compositor/socket", ""), "/run/compositor/socket");
  EXPECT_EQ(waylandSocketPath("wayland-0", ""), "");
}

TEST(DisplayProbe, AnswersOnlyWhereASocketTakesTheConnection) {
  ScratchFolder scratch;
  ListeningSocket server(scratch.path / "wayland-test");
  ASSERT_TRUE(server.listening());
  EXPECT_TRUE(displayAnswers("", "wayland-test", scratch.path.string()));
  EXPECT_TRUE(displayAnswers("", (scratch.path / "wayland-test").string(), ""));
  EXPECT_FALSE(displayAnswers("", "wayland-gone", scratch.path.string()));
  // No X server has so large a number.
  EXPECT_FALSE(displayAnswers(":65000", "", ""));
  EXPECT_FALSE(displayAnswers("", "", scratch.path.string()));
  // Another host is for the window module to reach.
  EXPECT_TRUE(displayAnswers("lab-7:0", "", ""));
}

// What is planted beside the copy of the program, and in its package folder.
enum class Module { Whole, CutShort, OtherVersion, OtherTypes, NoEntry, None };

struct Planting {
  const char* name;
  Module beside;
  Module inPackage;
  std::vector<std::string> reasons;  // in the one line, in order
};

// copy_file throws if the target exists, so each path can be planted once, and its folder has to
// be there first.
void plant(Module module, const fs::path& path) {
  switch (module) {
    case Module::Whole: fs::copy_file(AXIOMATICA_WINDOW_MODULE, path); break;
    case Module::CutShort: write(path, contentsOf(AXIOMATICA_WINDOW_MODULE).substr(0, 20000)); break;
    case Module::OtherVersion: fs::copy_file(AXIOMATICA_OTHER_BUILD_MODULE, path); break;
    case Module::OtherTypes: fs::copy_file(AXIOMATICA_OTHER_TYPES_MODULE, path); break;
    case Module::NoEntry: fs::copy_file(AXIOMATICA_NO_ENTRY_MODULE, path); break;
    case Module::None: break;
  }
}

// A copy of the program with its modules planted, and a display that answers.
class PlantedProgram {
 public:
  explicit PlantedProgram(const Planting& planting)
      : program_(scratch_.path / "bin" / "axiomatica"), display_(scratch_.path / "wayland-test") {
    fs::create_directories(program_.parent_path());
    fs::copy_file(AXIOMATICA_BINARY, program_);
    const fs::path packageFolder = (program_.parent_path() / AXIOMATICA_MODULE_FOLDER).lexically_normal();
    fs::create_directories(packageFolder);
    plant(planting.beside, program_.parent_path() / "axiomatica-window.so");
    plant(planting.inPackage, packageFolder / "axiomatica-window.so");
  }

  bool ready() const { return display_.listening(); }
  std::string program() const { return program_.string(); }
  // The display that answers; SDL is given no driver it has, so that a whole
  // module fails at once, with SDL's reason, and never waits on the socket.
  std::vector<std::pair<std::string, std::string>> environment() const {
    return {{"WAYLAND_DISPLAY", (scratch_.path / "wayland-test").string()},
            {"SDL_VIDEODRIVER", "no-such-driver"},
            {"ASAN_OPTIONS", "detect_leaks=0"}};
  }

 private:
  // Declared first because the other two are built from its path. Members are destroyed in reverse
  // order, so the socket is closed before the folder object goes.
  ScratchFolder scratch_;
  fs::path program_;
  ListeningSocket display_;
};

struct Ended {
  // Stays -1 when no pipe could be made; WIFEXITED is false for that value, so the test fails
  // instead of reading an exit code.
  int status = -1;
  std::string errors;
};

// The program with no terminal: standard input and output on /dev/null, its
// errors read until it ends.
Ended runWithoutTerminal(const PlantedProgram& planted) {
  int errors[2];
  if (pipe2(errors, O_CLOEXEC) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Leaves the planted Wayland socket as the display to find, whatever X display the tests
    // themselves run under.
    unsetenv("DISPLAY");
    for (const auto& [name, value] : planted.environment()) setenv(name.c_str(), value.c_str(), 1);
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    const std::string program = planted.program();
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Without this the parent would hold a write end itself, and read would never report the end of
  // the errors.
  close(errors[1]);
  Ended ended;
  const Clock::time_point deadline = Clock::now() + kPatience;
  char buffer[4096];
  for (;;) {
    pollfd readable{errors[0], POLLIN, 0};
    if (Clock::now() >= deadline) break;
    // Short waits bring the loop back to the deadline check even when the program stays silent.
    if (poll(&readable, 1, 100) <= 0) continue;
    const ssize_t got = read(errors[0], buffer, sizeof buffer);
    if (got <= 0) break;
    ended.errors.append(buffer, static_cast<std::size_t>(got));
  }
  close(errors[0]);
  // A program still running at the deadline is killed so that waitpid returns; its status then
  // fails WIFEXITED.
  if (Clock::now() >= deadline) kill(pid, SIGKILL);
  waitpid(pid, &ended.status, 0);
  return ended;
}

class BrokenWindowModule : public ::testing::TestWithParam<Planting> {};

// Examines only the first line with the prefix, without its newline, since text may hold other
// output. The search for each reason starts where the last one was found, so reasons in the wrong
// order fail.
void expectOneLine(const std::string& text, const Planting& planting, std::string_view ending) {
  const std::size_t start = text.find("axiomatica: the window module ");
  ASSERT_NE(start, std::string::npos) << text;
  const std::string line = text.substr(start, text.find('\n', start) - start);
  std::size_t at = 0;
  for (const std::string& reason : planting.reasons) {
    at = line.find(reason, at);
    ASSERT_NE(at, std::string::npos) << "no \"" << reason << "\" in order in: " << line;
  }
  EXPECT_TRUE(line.ends_with(ending)) << line;
}

TEST_P(BrokenWindowModule, SaysWhyInOneLineAndRunsInTheTerminal) {
  const Planting& planting = GetParam();
  PlantedProgram planted(planting);
  ASSERT_TRUE(planted.ready());
  ProgramOnPty::Options options;
  options.binary = planted.program();
  options.environment = planted.environment();
  ProgramOnPty program(options);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.waitForWait(0)) << "the terminal's front end did not start\n" << program.output();
  // The terminal turns a newline into a carriage return and a newline, and the line is cut at the
  // newline, so the carriage return is left at its end.
  expectOneLine(program.output(), planting, "; using the terminal\r");
  program.send(SIGTERM);
  const int status = program.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  // 128 plus the signal number is 143 for SIGTERM. The program has to catch the signal and exit by
  // itself, as death by the signal would fail WIFEXITED.
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

TEST_P(BrokenWindowModule, SaysWhyInOneLineAndEndsWithStatusOneWithoutATerminal) {
  const Planting& planting = GetParam();
  PlantedProgram planted(planting);
  ASSERT_TRUE(planted.ready());
  const Ended ended = runWithoutTerminal(planted);
  ASSERT_TRUE(WIFEXITED(ended.status)) << ended.status << "\n" << ended.errors;
  EXPECT_EQ(WEXITSTATUS(ended.status), 1);
  expectOneLine(ended.errors, planting, "; no terminal to use instead");
}

INSTANTIATE_TEST_SUITE_P(
    Planted, BrokenWindowModule,
    ::testing::Values(
        Planting{"CutShort", Module::CutShort, Module::None, {"bin/axiomatica-window.so: cut short"}},
        Planting{"OfAnotherVersion", Module::OtherVersion, Module::None, {"of another version of the program"}},
        Planting{"OfABuildWithOtherTypes", Module::OtherTypes, Module::None, {"of another build of the program"}},
        Planting{"Missing", Module::None, Module::None, {"not found beside the program nor in"}},
        // Each path is tried in turn: the whole module in the package folder
        // is called, and says why it opened no window.
        Planting{"NoWayInThenWhole",
                 Module::NoEntry,
                 Module::Whole,
                 {"bin/axiomatica-window.so: has no axiomatica_window_module",
                  "axiomatica/axiomatica-window.so: opened no window: ", "no-such-driver"}}),
    [](const ::testing::TestParamInfo<Planting>& info) { return std::string(info.param.name); });

}  // namespace
