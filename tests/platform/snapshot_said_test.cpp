// The snapshot tool writes what the program says of a figure beside the
// snapshot's text and picture, and nothing where there is no figure.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/snapshot.h"
#include "screen/screen.h"
#include "support/headless_run.h"
#include "support/scratch_folder.h"

namespace {

// Binary mode keeps line ends as they were written, so the comparison sees the exact bytes.
std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SnapshotFiles, HoldTheWordsForTheFigureBesideTheTextAndThePicture) {
  const HeadlessRun run = runHeadless(
      [](Screen& screen) {
        screen.setGraphicsMode(AdapterKind::Ega);
        screen.waitForKey();
        screen.drawLine(0, 0, 100, 100);
        screen.describeFigure("A line from the top left corner down to the right.");
        screen.waitForKey();
      },
      "a");
  // One key for two waits: the words are recorded at each wait, also at the last one, for which no
  // key is left.
  ASSERT_EQ(run.said.size(), 2u);
  const ScratchFolder folder;
  std::string error;
  // The first wait comes before anything is described, so its words are empty.
  ASSERT_TRUE(writeSnapshot(folder.path, 1, run.waits[0], run.said[0], error)) << error;
  ASSERT_TRUE(writeSnapshot(folder.path, 2, run.waits[1], run.said[1], error)) << error;

  EXPECT_TRUE(std::filesystem::exists(folder.path / "001.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder.path / "001.png"));
  // Empty words make no file at all, rather than an empty one.
  EXPECT_FALSE(std::filesystem::exists(folder.path / "001.said.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder.path / "002.png"));
  // The file holds the words with a line end added.
  EXPECT_EQ(contentsOf(folder.path / "002.said.txt"), "A line from the top left corner down to the right.\n");
}

TEST(SnapshotFiles, SayNoMoreOnceTheFigureIsCleared) {
  const HeadlessRun run = runHeadless(
      [](Screen& screen) {
        screen.setGraphicsMode(AdapterKind::Cga);
        screen.drawLine(0, 0, 100, 100);
        screen.describeFigure("A line.");
        screen.waitForKey();
        screen.clearWhole();
        screen.waitForKey();
        screen.drawLine(0, 0, 100, 100);
        screen.describeFigure("A line again.");
        screen.waitForKey();
        screen.setTextMode();
        screen.waitForKey();
      },
      "a a a");
  // One entry for each of the four waits. Clearing the whole screen and going back to text mode
  // both drop the words, and the figure described between them shows that a clear does not silence
  // later ones.
  EXPECT_EQ(run.said, (std::vector<std::string>{"A line.", "", "A line again.", ""}));
}

}  // namespace
