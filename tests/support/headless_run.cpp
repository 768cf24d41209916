/*
 * Runs a routine on a scripted headless platform, takes a snapshot at each wait, and turns the two
 * exceptions that can end it early into fields of the result.
 */
#include "support/headless_run.h"

#include "platform/headless/key_script.h"
#include "screen/program_exit.h"
#include "screen/screen.h"

HeadlessRun runHeadless(const std::function<void(Screen&)>& routine, const std::string& script, KeyDelivery delivery) {
  return runHeadless(routine, parseKeyScript(script), delivery);
}

HeadlessRun runHeadless(const std::function<void(Screen&)>& routine, std::vector<std::string> keys,
                        KeyDelivery delivery) {
  HeadlessRun run;
  HeadlessPlatform platform(std::move(keys), delivery);
  // Both vectors grow together here, so said[i] belongs to waits[i].
  platform.onWait = [&](const Frame& frame) {
    run.waits.push_back(Snapshot(frame));
    run.said.push_back(platform.figure());
  };
  Screen screen(platform);
  try {
    routine(screen);
  } catch (const ProgramExit& exit) {
    run.exitStatus = exit.status;
  } catch (const KeysExhausted&) {
    run.keysExhausted = true;
  }
  // Taken after the catch blocks, so the last screen is kept whichever of these ways the routine
  // ended.
  run.last = Snapshot(screen.frame());
  run.bells = platform.bells();
  return run;
}
