/*
 * Polls a child with a waitpid that does not block, and uses that to end one and reap it.
 */
#include "support/child_process.h"

#include <sys/wait.h>

#include <thread>

std::optional<int> waitForChild(pid_t pid, std::chrono::milliseconds patience) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + patience;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void endChild(pid_t pid, int signal) {
  kill(pid, signal);
  // SIGKILL cannot be ignored, so it needs no patience before the blocking waitpid.
  if (signal == SIGKILL || !waitForChild(pid)) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}
