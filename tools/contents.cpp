// Walks every section of the real program once on a backend of its own and
// writes the contents of the web page: each section and, in it, each place
// with its number, a short name and the link to it, made by the same journey
// link code the page's address uses. A graphics lesson is walked twice, once
// answering its adapter question for sixteen colours and once for two, and
// each place names both links.
//
//   axiomatica-contents FILE

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/cp437.h"
#include "screen/keys.h"
#include "screen/screen.h"
#include "shell/guide.h"
#include "shell/journey_link.h"
#include "shell/program.h"

namespace {

constexpr int kSections = 8;
// A pause and the adapter question both take these: E the sixteen colours, C two.
constexpr std::string_view kSixteenColours = "E";
constexpr std::string_view kTwoColours = "C";
// What ends each typed line: the plotter and the calculator both quit on it.
constexpr std::string_view kQuit = "Q";

struct Place {
  int page = 0;
  std::string name;
  std::string link;
  bool graphics = false;
};

bool showsMenu(const KeptFrame& frame) {
  return !frame.cursor.visible && frame.row(4).find("Main Menu") != std::string::npos;
}

// A row as words: the characters of code page 437 in Unicode, frame lines and
// blocks left out, blanks run together.
std::string wordsOf(const std::string& row) {
  std::string words;
  bool blank = true;
  for (const char code : row) {
    const char32_t character = cp437::toUnicode(static_cast<std::uint8_t>(code));
    const bool drawing = character >= 0x2500 && character <= 0x25ff;
    if (character == U' ' || drawing || character < 0x20) {
      blank = true;
      continue;
    }
    if (blank && !words.empty()) words += ' ';
    blank = false;
    cp437::appendUtf8(words, character);
  }
  return words;
}

// A page's short name. The pages' only headings are their sections' banners,
// so a page is named by the first sentence of its prose: from the first row
// that begins like one (a word with a capital and no other, a few words, a
// problem's number before them) to the end of that sentence, cut at a word
// when it runs long. Labels of a figure begin no such row.
std::size_t numberLength(const std::string& words) {
  std::size_t digits = 0;
  while (digits < words.size() && std::isdigit(static_cast<unsigned char>(words[digits]))) ++digits;
  return digits > 0 && words.compare(digits, 2, ". ") == 0 ? digits + 2 : 0;
}

bool beginsProse(const std::string& words) {
  constexpr std::size_t kFewestWords = 3;
  const std::size_t start = numberLength(words);
  const std::size_t wordEnd = std::min(words.find(' ', start), words.size());
  if (wordEnd == start || !std::isupper(static_cast<unsigned char>(words[start]))) return false;
  for (std::size_t at = start + 1; at < wordEnd; ++at)
    if (std::isupper(static_cast<unsigned char>(words[at]))) return false;
  return static_cast<std::size_t>(std::count(words.begin() + static_cast<std::ptrdiff_t>(start), words.end(), ' ')) + 1 >=
         kFewestWords;
}

constexpr std::string_view kProseStops = ".:?";

// Where the first sentence of `prose` ends: after one of `stops` that ends a
// word of more than one letter ("B.C." goes on).
std::size_t sentenceEnd(const std::string& prose, std::string_view stops) {
  for (std::size_t at = prose.find_first_of(stops, numberLength(prose)); at != std::string::npos;
       at = prose.find_first_of(stops, at + 1)) {
    const bool endsWord = at + 1 == prose.size() || prose[at + 1] == ' ';
    const bool initial = at >= 1 && std::isupper(static_cast<unsigned char>(prose[at - 1])) &&
                         (at == 1 || !std::isalpha(static_cast<unsigned char>(prose[at - 2])));
    if (endsWord && !initial) return at + 1;
  }
  return std::string::npos;
}

std::string firstSentence(std::string prose, std::string_view stops) {
  if (const std::size_t end = sentenceEnd(prose, stops); end != std::string::npos) prose.resize(end);
  return prose;
}

std::string shortened(std::string name) {
  constexpr std::size_t kLongestName = 72;
  if (name.size() > kLongestName) {
    name.resize(name.rfind(' ', kLongestName));
    name += "...";
  }
  return name;
}

// The prompt row, the last, is no page's prose.
std::string nameOf(const KeptFrame& frame) {
  std::string prose;
  for (int row = 1; row < kRows; ++row) {
    const std::string words = wordsOf(frame.row(row));
    if (prose.empty() && !beginsProse(words)) continue;
    if (words.empty()) break;
    if (!prose.empty()) prose += ' ';
    prose += words;
    if (sentenceEnd(prose, kProseStops) != std::string::npos) break;
  }
  return shortened(firstSentence(prose, kProseStops));
}

// The backend of the walk: at every wait it answers as a learner who reads on
// would, and notes each place of the section the first time it stands there.
class Walker : public Platform {
 public:
  Walker(int choice, std::string_view anyKey) : choice_(choice), anyKey_(anyKey) {}

  void watch(const Guide& guide) { guide_ = &guide; }
  const std::vector<Place>& places() const { return places_; }

  void present(const Frame& frame) override { shown_.keep(frame); }
  bool pump(KeyBuffer& keys, std::chrono::milliseconds) override {
    if (showsMenu(shown_)) {
      if (leftMenu_) return false;
      leftMenu_ = true;
      keys.push(std::to_string(choice_));
      return true;
    }
    note();
    if (!shown_.cursor.visible) {
      keys.push(std::string(anyKey_));
    } else if (typing_ < kQuit.size()) {
      keys.push(std::string(1, kQuit[typing_++]));
    } else {
      typing_ = 0;
      keys.push(keys::ordinary(keys::kEnter));
    }
    return true;
  }
  bool pause(KeyBuffer&, std::chrono::milliseconds) override { return true; }
  void bell() override {}
  void describeFigure(std::string_view words) override { figure_ = words; }

 private:
  void note() {
    const int page = guide_->page();
    if (page == 0 || (!places_.empty() && places_.back().page == page)) return;
    // Pages that build up one figure share their text: their figures' words
    // tell them apart where those begin with a few words of their own.
    constexpr std::ptrdiff_t kFewestWords = 4;
    std::string prose = nameOf(shown_);
    const std::string figureName = firstSentence(figure_, ".:");
    const bool figureNames = std::count(figureName.begin(), figureName.end(), ' ') + 1 >= kFewestWords;
    std::string name = prose == lastProse_ && figureNames ? shortened(figureName) : prose;
    lastProse_ = std::move(prose);
    places_.push_back({page, std::move(name), linkOf(guide_->journey()), shown_.mode != DisplayMode::Text});
  }

  int choice_;
  std::string_view anyKey_;
  const Guide* guide_ = nullptr;
  KeptFrame shown_;
  std::string figure_;  // the words for the figure shown
  std::string lastProse_;  // the name the text of the place before gave
  bool leftMenu_ = false;
  std::size_t typing_ = 0;
  std::vector<Place> places_;
};

std::vector<Place> walk(int choice, std::string_view anyKey) {
  Walker walker(choice, anyKey);
  Guide guide(walker);
  walker.watch(guide);
  runGuided(guide);
  return walker.places();
}

std::string quoted(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: axiomatica-contents FILE\n");
    return 2;
  }
  std::string json = "{\"sections\": [";
  for (int choice = 1; choice <= kSections; ++choice) {
    const std::vector<Place> places = walk(choice, kSixteenColours);
    if (places.empty()) {
      std::fprintf(stderr, "axiomatica-contents: section %d shows no place\n", choice);
      return 1;
    }
    bool graphics = false;
    for (const Place& place : places) graphics = graphics || place.graphics;
    std::vector<Place> twoColourPlaces;
    if (graphics) {
      twoColourPlaces = walk(choice, kTwoColours);
      if (twoColourPlaces.size() != places.size()) {
        std::fprintf(stderr, "axiomatica-contents: section %d has %zu places in sixteen colours and %zu in two\n",
                     choice, places.size(), twoColourPlaces.size());
        return 1;
      }
    }
    json += choice > 1 ? ",\n" : "\n";
    json += "  {\"choice\": " + std::to_string(choice) + ", \"name\": " + quoted(sectionName(choice)) +
            ", \"pages\": [";
    for (std::size_t at = 0; at < places.size(); ++at) {
      const Place& place = places[at];
      json += at > 0 ? ",\n" : "\n";
      json += "    {\"page\": " + std::to_string(place.page) + ", \"name\": " + quoted(place.name) +
              ", \"link\": " + quoted(place.link);
      if (graphics) json += ", \"twoColourLink\": " + quoted(twoColourPlaces[at].link);
      json += "}";
    }
    json += "]}";
  }
  json += "\n]}\n";
  std::ofstream out(argv[1], std::ios::binary);
  out << json;
  if (!out.flush()) {
    std::fprintf(stderr, "axiomatica-contents: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
