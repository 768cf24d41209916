// The program in a web page: the same shell on the browser's backend, its
// journey kept in the page's address. When it ends, the page shows the screen
// as the program left it, says that it has ended and offers to start it again.

#include "platform/web/web_platform.h"
#include "shell/guide.h"
#include "shell/journey_link.h"

int main() {
  WebPlatform platform;
  Guide guide(platform);
  guide.onArrival = [&](const Journey& journey, bool newEntry) {
    platform.showJourney(journey.empty() ? std::string() : linkOf(journey), newEntry);
  };
  guide.takeLink = [&] { return platform.takeLink(); };
  guide.goInHistory = [&](int steps) { platform.goInHistory(steps); };
  guide.onLinkFailed = [&] { platform.linkFailed(); };
  if (const std::optional<std::string> link = platform.openingLink(); link && !guide.follow(*link))
    platform.linkFailed();
  const int status = runGuided(guide);
  // Starting again, or reloading, starts at the start.
  platform.showJourney({}, false);
  platform.ended(status);
  return 0;
}
