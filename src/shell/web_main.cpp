// The program in a web page: the same shell on the browser's backend. When it
// ends the page says so and offers to start it again.

#include "platform/web/web_platform.h"
#include "screen/screen.h"
#include "shell/program.h"

int main() {
  WebPlatform platform;
  Screen screen(platform);
  platform.ended(runProgram(screen));
  return 0;
}
