/*
 * Opens the terminal side by name for a single write, without taking it as controlling terminal; a
 * partial write counts as failure.
 */
#include "support/caught_up_marker.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

bool writeCaughtUpMarker(int master) {
  const int terminal = open(ptsname(master), O_WRONLY | O_NOCTTY);
  if (terminal < 0) return false;
  const bool written = write(terminal, kCaughtUp.data(), kCaughtUp.size()) == static_cast<ssize_t>(kCaughtUp.size());
  close(terminal);
  return written;
}
