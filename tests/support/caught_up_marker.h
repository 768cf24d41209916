#pragma once

#include <string_view>

// Written to the terminal's own side, the marker is read back from the
// pseudo-terminal after everything the program wrote before it: a sequence no
// terminal acts on, never shown. A driver that reads up to it has all that
// the program wrote before a line of its trace.
inline constexpr std::string_view kCaughtUp = "\x1b]7777;axiomatica-test-caught-up\x07";

// Writes the marker to the terminal side of the pseudo-terminal `master`;
// false where it could not.
bool writeCaughtUpMarker(int master);
