#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "screen/keys.h"
#include "screen/screen.h"
#include "shell/guided_tour.h"
#include "shell/program.h"
#include "support/key_name.h"

namespace {

// Everything of the Screen a section could read or draw on.
struct ScreenState {
  KeptFrame frame;  // the cells, the cursor, the mode and its pixels
  int row, column, foreground, background;
  bool graphics;
  PixelPoint lastPoint;

  friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

ScreenState stateOf(const Screen& screen) {
  KeptFrame frame;
  frame.keep(screen.frame());
  return {frame,
          screen.cursorRow(),
          screen.cursorColumn(),
          screen.foreground(),
          screen.background(),
          screen.canvas().active(),
          screen.canvas().lastPoint()};
}

// Walks the sections in turn, as the wait kinds say: a typed line gets the
// walk's next entry, any other wait the walk's key; at every pass of the
// menu it notes the Screen.
class WalkingPlatform : public Platform {
 public:
  explicit WalkingPlatform(std::vector<SectionWalk> walks) : walks_(std::move(walks)) {}

  const Screen* screen = nullptr;
  std::vector<ScreenState> atMenu;

  void waitingFor(WaitKind kind) override {
    kind_ = kind;
    if (kind == WaitKind::Menu) atMenu.push_back(stateOf(*screen));
  }
  void present(const Frame&) override {}
  bool pause(KeyBuffer&, std::chrono::milliseconds) override { return true; }
  void bell() override {}
  bool pump(KeyBuffer& keys, std::chrono::milliseconds) override {
    if (kind_ == WaitKind::Menu) {
      if (next_ == walks_.size()) return false;
      walk_ = &walks_[next_++];
      entry_ = 0;
      keys.push(std::to_string(walk_->choice));
    } else if (typesLine(kind_)) {
      if (typing_.empty()) {
        const std::string entry = entry_ < walk_->entries.size() ? walk_->entries[entry_++] : "";
        for (char c : entry) typing_.push_back(std::string(1, c));
        typing_.push_back(keys::ordinary(keys::kEnter));
      }
      keys.push(typing_.front());
      typing_.pop_front();
    } else {
      keys.push(walk_ ? walk_->anyKey : " ");
    }
    return true;
  }

 private:
  std::vector<SectionWalk> walks_;
  const SectionWalk* walk_ = nullptr;
  std::size_t next_ = 0, entry_ = 0;
  std::deque<std::string> typing_;
  WaitKind kind_ = WaitKind::PagePause;
};

class MenuPass : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(BothAdapters, MenuPass, ::testing::Values("c", "E"), KeyName());

// What lets a place be rebuilt from the menu on: whatever a section leaves,
// the next pass of the menu finds the Screen as the first pass did.
TEST_P(MenuPass, FindsTheScreenAsTheFirstPassDidAfterEverySection) {
  std::vector<SectionWalk> walks = everySection(GetParam());
  const std::vector<SectionWalk> again = walks;
  walks.insert(walks.end(), again.begin(), again.end());
  WalkingPlatform walking(walks);
  Screen screen(walking);
  walking.screen = &screen;
  EXPECT_EQ(runProgram(screen), 0);
  ASSERT_EQ(walking.atMenu.size(), walks.size() + 1);
  for (std::size_t pass = 1; pass < walking.atMenu.size(); ++pass) {
    SCOPED_TRACE("after section " + std::to_string(walks[pass - 1].choice));
    EXPECT_TRUE(walking.atMenu[pass] == walking.atMenu.front());
  }
}

}  // namespace
