#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "screen/frame.h"

// What the screen showed at one wait for a key.
using Snapshot = KeptFrame;

// Writes DIR/NNN.txt and DIR/NNN.png: the native picture of the mode, or with
// a `screenWidth` the picture as a 4:3 screen of that width shows it; and,
// where the screen shows a figure, DIR/NNN.said.txt: `said`, the words the
// program gave for it. Returns false with a reason in `error` when a file
// cannot be written.
bool writeSnapshot(const std::filesystem::path& dir, int number, const Snapshot& snapshot, std::string_view said,
                   std::string& error, int screenWidth = 0);
