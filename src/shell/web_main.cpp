// The program in a web page: the same shell on the browser's backend. When it
// ends, the page shows the screen as the program left it, says that it has
// ended and offers to start it again.

#include "platform/web/web_platform.h"
#include "screen/screen.h"
#include "shell/program.h"

int main() {
  WebPlatform platform;
  Screen screen(platform);
  const int status = runProgram(screen);
  platform.present(screen.frame());
  platform.ended(status);
  return 0;
}
