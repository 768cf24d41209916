/*
 * Types one key at each lesson's adapter question and checks the mode of the screen that follows,
 * for every pairing of three lessons and six keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "sections/page_layout.h"
#include "sections/sections.h"

namespace {

// Each lesson draws its first figure in the mode of the key typed at its
// adapter question, whatever the key.
TEST(LessonAdapter, EachLessonDrawsInTheModeOfTheKeyTypedAtItsQuestion) {
  struct Lesson {
    const char* name;
    void (*section)(Screen&);
    std::string keysBeforeTheQuestion;
  };
  const Lesson lessons[] = {
      {"plane", runPlaneGeometryLesson, "a a "},
      {"solid", runSolidGeometryLesson, "a "},
      {"trigonometry", runTrigLesson, ""},
  };
  // Only the letter e, in either case, is expected to give Ega; the other answers, even Enter and
  // an arrow key, give Cga.
  const struct {
    const char* key;
    DisplayMode mode;
  } answers[] = {
      {"e", DisplayMode::Ega}, {"E", DisplayMode::Ega},     {"c", DisplayMode::Cga},
      {"x", DisplayMode::Cga}, {"Enter", DisplayMode::Cga}, {"Up", DisplayMode::Cga},
  };
  for (const Lesson& lesson : lessons) {
    for (const auto& answer : answers) {
      SCOPED_TRACE(std::string(lesson.name) + " lesson, key " + answer.key);
      const HeadlessRun run = page_checks::runSection(lesson.section, lesson.keysBeforeTheQuestion + answer.key);
      // The script ends at the answer, so the run stops at the wait after it.
      ASSERT_TRUE(run.keysExhausted);
      EXPECT_EQ(run.last.mode, answer.mode);
    }
  }
}

}  // namespace
