#pragma once

#include <signal.h>
#include <sys/types.h>

#include <optional>

#include "support/patience.h"

// Waits within `patience` for the child `pid` to end; its wait status, or
// nullopt while it still runs then.
std::optional<int> waitForChild(pid_t pid, std::chrono::milliseconds patience = kPatience);

// Ends the child `pid`: `signal` first, then SIGKILL where it has not ended
// within the tests' patience, so that no test waits without a bound for a
// child that ignores the first.
void endChild(pid_t pid, int signal = SIGTERM);
