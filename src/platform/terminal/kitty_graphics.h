#pragma once

#include <string>
#include <string_view>

// Commands of the kitty graphics protocol for the one image the program
// shows. Every command asks for no answer (q=2), so nothing comes back to be
// read among the keys.
namespace kitty {

inline constexpr int kImageId = 31;

// Sends `png` as the image, replacing any earlier one of the same id, and
// places it at the cursor over `columns` x `rows` cells without moving the
// cursor.
std::string transmitAndPlace(std::string_view png, int columns, int rows);

// Paints `png` over the image's pixels from (x, y).
std::string editImage(std::string_view png, int x, int y);

// Deletes the image and its placement.
std::string deleteImage();

// The question whether the terminal speaks the protocol: a one-pixel image
// that it only checks. A terminal that does answers "OK" for the same id.
inline constexpr std::string_view kQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";

}  // namespace kitty
