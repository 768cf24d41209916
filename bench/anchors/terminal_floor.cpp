// The floor under the terminal's start-up: enters the alternate screen, writes
// one 80x25 frame, traces it as the program does, and stays until it is ended.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
  std::string frame = "\x1b[?1049h\x1b[?25l\x1b[0;37;44m\x1b[2J";
  for (int row = 1; row <= 25; ++row) frame += "\x1b[" + std::to_string(row) + ";1H" + std::string(80, '.');
  if (write(STDOUT_FILENO, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size())) return 1;
  if (const char* trace = std::getenv("AXIOMATICA_TRACE_FD")) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    dprintf(std::atoi(trace), "frame %lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
  }
  pause();
  return 0;
}
