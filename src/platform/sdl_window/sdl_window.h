#pragma once

#include <memory>
#include <string>

#include "screen/platform.h"

// The window backend: an SDL2 window showing the mode's native picture scaled
// into a 4:3 area. Returns null, with SDL's reason in `whyNot`, when no
// display can be opened.
//
// Its parts: SdlSession starts SDL with the window and its renderer and ends
// them; WindowPicture shows each presented frame, drawing only what changed;
// WindowKeyboard turns SDL's key and text events into PC keys; Fullscreen is
// Alt+Enter. The backend itself waits: it hands events to the parts, draws
// when something is due and sleeps in SDL until the next event, the cursor's
// next blink or the end of the wait, whichever comes first.
std::unique_ptr<Platform> openSdlWindow(std::string& whyNot);
