#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "screen/screen.h"
#include "sections/calculator/trig_value.h"
#include "sections/sections.h"

namespace {

struct FunctionChoice {
  std::string_view letter;
  TrigFunction function;
  std::string_view anglePrompt;
  std::string_view resultText;
};

constexpr std::array<FunctionChoice, 3> kFunctions = {{
    {"S", TrigFunction::Sine, "  Enter angle in degrees for sine ", "  The sine of "},
    {"C", TrigFunction::Cosine, "  Enter angle in degrees for cosine ", "  The cosine of "},
    {"T", TrigFunction::Tangent, "  Enter angle in degrees for tangent ", "  The tangent of "},
}};
constexpr std::string_view kQuit = "Q";
// Stands where the number would, with its sign blank and trailing blank.
constexpr std::string_view kUndefined = " undefined ";

// Rows 1-6; the cursor is left at row 7, column 1 for the choice prompt.
void drawHeading(Screen& screen) {
  screen.clearActive();
  screen.printLine();
  screen.printLine("              ***  Trigonometric Function Calculator");
  screen.printLine();
  screen.printLine("  You may obtain values of sine, cosine and tangent.");
  screen.printLine();
  screen.printLine();
}

// Asks for the angle, prints the result line and waits at the continue prompt.
void showValue(Screen& screen, const FunctionChoice& choice) {
  screen.printLine();
  // The angle is shown as a single, but the value is the function's of the
  // number typed: near a pole or for a large angle the single's rounding
  // would change digits the result claims.
  const double angle = screen.inputDouble(choice.anglePrompt);
  screen.printLine();
  screen.printText(choice.resultText);
  screen.printSingle(static_cast<float>(angle), false);
  screen.printText("degrees = ");
  if (const std::optional<double> value = trigValue(choice.function, angle)) {
    screen.printDouble(*value, true);
  } else {
    screen.printLine(kUndefined);
  }
  screen.printLine();
  screen.inputLine("  Press Enter to continue ");
}

const FunctionChoice* functionOf(std::string_view choice) {
  for (const FunctionChoice& candidate : kFunctions) {
    if (choice == candidate.letter) return &candidate;
  }
  return nullptr;
}

}  // namespace

// Every pass starts on a cleared screen; an answer that is none of the four
// letters simply draws the screen again.
void runTrigCalculator(Screen& screen) {
  for (;;) {
    drawHeading(screen);
    const std::string choice =
        upperCase(screen.inputLine("  Enter S, C, or T for sine, cosine, or tangent (Q to Quit) "));
    if (const FunctionChoice* function = functionOf(choice)) {
      showValue(screen, *function);
    } else if (choice == kQuit) {
      return;
    }
  }
}
