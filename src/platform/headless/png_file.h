#pragma once

#include <filesystem>

#include "platform/picture.h"

// Writes the picture as an 8-bit RGB PNG file; false when it cannot.
bool writePng(const std::filesystem::path& path, const Picture& picture);
