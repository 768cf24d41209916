#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/snapshot.h"

// Pages are found by what they show, so that a page that gains or loses a
// wait fails with the text that went missing, not with an index.
struct PageNotFound : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether one of the screen's rows holds `text` (CP437 codes).
bool shows(const Snapshot& screen, std::string_view text);

// The first wait, from `from` on, whose screen shows `text`; throws
// PageNotFound naming the text when none does.
std::size_t waitShowing(const std::vector<Snapshot>& waits, std::string_view text, std::size_t from = 0);

// The first wait, from `from` on, whose row `row` shows `text` from `column` on.
std::size_t waitShowing(const std::vector<Snapshot>& waits, std::string_view text, int row, int column,
                        std::size_t from = 0);

// The screen of the first wait that shows `text`.
const Snapshot& pageShowing(const std::vector<Snapshot>& waits, std::string_view text, std::size_t from = 0);
