/*
 * Walks the arguments once against a table of options and sends each value to the target its
 * variant holds: flags are set, single values stored, lists appended and checks called. Words that
 * match no option go to a list the caller gives, and the first problem stops parsing with a
 * reason.
 */
#include "commandOptions.h"

#include <set>

#include "commandErrors.h"

namespace {
const CommandOption* find(const std::vector<CommandOption>& options, const std::string& name) {
  for (const CommandOption& o : options)
    if (name == o.name) return &o;
  return nullptr;
}
}  // namespace

bool ParseCommandOptions(const std::vector<std::string>& args, const std::vector<CommandOption>& options,
                         std::vector<std::string>* words, std::string* error) {
  auto refuse = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // Only one-value and checked options enter this set; lists are left out so they may repeat, and
  // flags return before reaching it.
  std::set<std::string> given;  // one-value options seen so far
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const CommandOption* option = find(options, a);
    if (!option) {
      if (a.rfind("--", 0) == 0) return refuse("unknown option " + Quoted(a));
      if (!words) return refuse("unexpected " + Quoted(a));
      words->push_back(a);
      continue;
    }
    if (bool* const* flag = std::get_if<bool*>(&option->target)) {
      **flag = true;
      continue;
    }
    if (i + 1 >= args.size()) return refuse(a + " needs a value");
    // The value is consumed by advancing i, so it is never read as an option itself: with `--set
    // --json`, "--json" is stored as the value.
    const std::string& value = args[++i];
    // A second value would silently replace the first.
    if (!std::holds_alternative<std::vector<std::string>*>(option->target) && !given.insert(a).second)
      return refuse(a + " is given twice; it takes one value");
    if (std::string* const* single = std::get_if<std::string*>(&option->target)) {
      // A file name: an empty one would silently write nothing.
      if (value.empty()) return refuse(a + " needs a file name, not an empty one");
      **single = value;
    } else if (std::vector<std::string>* const* list = std::get_if<std::vector<std::string>*>(&option->target)) {
      (*list)->push_back(value);
    } else if (const std::string allowed = std::get<CommandOption::Check>(option->target)(value); !allowed.empty()) {
      return refuse(a + " cannot take " + Quoted(value) + "; allowed " + allowed);
    }
  }
  return true;
}
