/*
 * Holds the two pages of advice on why to study and in what order, and hands them to the shared
 * page code in reading_page.cpp. Everything here is constant data: kPages joins each text with its
 * blank rows and its ending, and the order of the table is the order of reading.
 */
#include <string_view>

#include "sections/reading/reading_page.h"
#include "sections/sections.h"

namespace {

// The blanks inside the string place the heading, since showReadingPage prints it as a whole line
// from the left edge.
constexpr std::string_view kHeading = "                    ***  How to Use Axiomatica  ***";

// Rows 4 to 21 of the first page.
constexpr std::string_view kWhyStudy[] = {
    "           Why should you want to study geometry?",
    "",
    " Geometry is a very practical subject. It is used in surveying, engineering,",
    " architecture, design work and many other activities in which distances, areas",
    " and volumes must be measured and calculated, and it serves just as well around",
    " the home as it does in the research laboratory.",
    "",
    " For students, geometry is an important foundation for the higher mathematics",
    " that is used in science, engineering and many other fields. Without a good",
    " grasp of geometry, one cannot advance very far in mathematics.",
    "",
    " Geometry is also interesting in its own right. It helps us to understand the",
    " natural world and how reality is organized, and many find satisfaction in the",
    " orderly way in which it turns space into exact methods of measurement.",
    "",
    " Whatever your reason for studying it, geometry has held man's interest for the",
    " 3000 or more years that it has been practiced.",
    "",
};

// Rows 5 to 21 of the second page.
constexpr std::string_view kOrderOfStudy[] = {
    " For Axiomatica, it is suggested that you first study the material in Main Menu",
    " Option 6, the history of geometry, for a brief review of how the subject grew.",
    " Then look at the terms defined in Option 5 for an understanding of the basic",
    " ideas. The terms need not be memorized; just review them, paying most attention",
    " to the ones that are less familiar to you.",
    "",
    " You will then be ready for the main parts of the program, Options 2, 3 and 4,",
    " which cover plane geometry (2-D), solid geometry (3-D) and trigonometry (the",
    " measuring of angles and calculating with them). Each section develops its",
    " subject logically, with examples and graphics, and problems (with their",
    " answers) are given so that you can test your understanding as you go.",
    "",
    " Once you have completed the material in Axiomatica, you will be familiar with",
    " all the basics of this old and very practical science, and you will be ready,",
    " if you are interested, to go on to more advanced topics such as analytical",
    " geometry and the beginnings of calculus.",
    "",
};

// Both pages fill 21 rows before the prompt: 1 + 1 + 1 + 18 on the first, 1 + 1 + 2 + 17 on the
// second. A line added to a text moves that page's prompt down from row 22.
constexpr ReadingPage kPages[] = {
    {1, kWhyStudy, PageEnd::PromptWithLineEnd},
    {2, kOrderOfStudy, PageEnd::PromptWithLineEnd},
};

}  // namespace

// The option numbers named in the second text follow the main menu order in sections.h and must
// change with it.
void showHowToUse(Screen& screen) { showReadingPages(screen, kHeading, kPages); }
