#pragma once

#include <cstddef>
#include <string>

#include "platform/headless/snapshot.h"

// What a test reads off the text grid, in CP437 codes as the snapshot holds them.

inline std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// The text without its trailing blanks.
inline std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// Row `row` (1-25) without its trailing blanks.
inline std::string trimmedRow(const Snapshot& screen, int row) { return trimmed(screen.row(row)); }

// The `length` characters of `row` from `column` (1-80) on.
inline std::string textAt(const Snapshot& screen, int row, int column, std::size_t length) {
  return screen.row(row).substr(static_cast<std::size_t>(column - 1), length);
}

// A row as it reads when `text` starts in `column`: for comparing with trimmedRow.
inline std::string fromColumn(int column, const std::string& text) { return blanks(column - 1) + text; }
