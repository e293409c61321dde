// The check's console line names each parameter by its symbol and, beside it, its label as the
// object's parameter list shows them, so that either finds it.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "support/fileText.h"
#include "support/hostProgram.h"

namespace {
// symbol -> label of every parameter of the object, from `params OBJECT --json`.
std::map<std::string, std::string> labelsOf(const std::string& object) {
  // The listing is run with --json; a failed run is recorded as a failure, but whatever output
  // came back is still scanned.
  const ProgramRun listing = RunHostProgramStdout("params " + object + " --json");
  EXPECT_EQ(listing.exitCode, 0) << listing.output;
  std::map<std::string, std::string> labels;
  const std::string symbolKey = "\"symbol\":\"";
  const std::string labelKey = "\"label\":\"";
  // Each "symbol":" key starts one parameter, and the search resumes one character past it. The
  // label is taken from the first "label":" key after that symbol, so the listing must give each
  // parameter's label after its symbol.
  for (size_t at = listing.output.find(symbolKey); at != std::string::npos;
       at = listing.output.find(symbolKey, at + 1)) {
    const size_t symbol = at + symbolKey.size();
    const size_t label = listing.output.find(labelKey, symbol) + labelKey.size();
    // Both values end at the next quote after their start; a symbol listed twice keeps the label
    // found last.
    labels[listing.output.substr(symbol, listing.output.find('"', symbol) - symbol)] =
        listing.output.substr(label, listing.output.find('"', label) - label);
  }
  return labels;
}

// Each SYMBOL ("Label") in text, in order.
std::vector<std::pair<std::string, std::string>> namesIn(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> names;
  // Each ` ("` marks one name. For `OEYEBALL_IRIS_ROWS ("Iris Rows") 12`, the symbol is the run of
  // letters, digits and underscores just before the mark, and the label runs to the next `")`,
  // giving Iris Rows.
  for (size_t at = text.find(" (\""); at != std::string::npos; at = text.find(" (\"", at + 1)) {
    size_t start = at;
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '_')) --start;
    const size_t end = text.find("\")", at);
    // at + 3 skips the space, the parenthesis and the opening quote.
    names.emplace_back(text.substr(start, at - start), text.substr(at + 3, end - at - 3));
  }
  return names;
}
}  // namespace

TEST(CheckMessages, NameEachParameterBySymbolAndLabel) {
  const struct {
    const char* object;
    const char* sets;
    size_t names;  // how many parameters the line names
  } cases[] = {
      {"head", "--set cmDefDblEyelidBegin=6 --set cmdefDblEyelidEnd=7", 2},
      {"eyeball", "--set OEYEBALL_PUPIL_FADE_ROWS=13", 2},
      {"eyeball", "--set OEYEBALL_IRIS_DIAMETER=4 --set OEYEBALL_CORNEA_DIAMETER=1", 6},
  };
  // Each object's labels are read once, before the cases; two cases share the eyeball.
  const std::map<std::string, std::map<std::string, std::string>> labels = {{"head", labelsOf("head")},
                                                                            {"eyeball", labelsOf("eyeball")}};
  for (const auto& c : cases) {
    const ProgramRun r = RunHostProgram(std::string(c.object) + " " + c.sets);
    // Exit code 1 is the refusal of values that each pass their own limits but clash with one
    // another.
    EXPECT_EQ(r.exitCode, 1) << c.sets << ": " << r.output;
    // Only the first console line starting with "Quorventa: " is read. With none, the line stays
    // empty, no names are found, and the count check below fails.
    const std::string line = LinesStartingWith(r.output, "Quorventa: ").empty()
                                 ? std::string()
                                 : LinesStartingWith(r.output, "Quorventa: ")[0];
    const auto names = namesIn(line);
    // A symbol named twice counts twice. The fade-rows case expects 2: OEYEBALL_PUPIL_FADE_ROWS
    // and the OEYEBALL_IRIS_ROWS it is held to.
    EXPECT_EQ(names.size(), c.names) << line;
    for (const auto& [symbol, label] : names) {
      const auto known = labels.at(c.object).find(symbol);
      // ASSERT ends the case on an unknown symbol, so known->second below is never read from
      // end().
      ASSERT_NE(known, labels.at(c.object).end()) << symbol << " in: " << line;
      EXPECT_EQ(label, known->second) << symbol << " in: " << line;
    }
  }
}
