#pragma once

#include <string>
#include <string_view>

// Whether a display server answers where the environment names one, found
// by a connect to its socket: far cheaper than loading the window module and
// SDL2 to learn that a DISPLAY left behind names no server. A display on
// another host is taken as answering; the window module finds out.
bool displayAnswers(std::string_view display, std::string_view waylandDisplay, std::string_view runtimeFolder);

// The local socket of an X display name ([host]:number[.screen]), or empty
// where the name is on another host or is not a display name.
std::string xSocketPath(std::string_view display);
// Whether the X display name is on another host (reached over the network).
bool xDisplayIsRemote(std::string_view display);
// The socket of a Wayland display name: an absolute path as it is, or a name
// in the user's runtime folder; empty where there is no runtime folder.
std::string waylandSocketPath(std::string_view name, std::string_view runtimeFolder);
