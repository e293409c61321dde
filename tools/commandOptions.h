#pragma once
// The options of a sub-command as a table: each option's name and where its value goes.
#include <functional>
#include <string>
#include <variant>
#include <vector>

// A flag (bool: set), an option with one value (string, a file name that may not be empty), an
// option that may be repeated (list: each value appended), or an option whose value is checked as it
// is read (check: "" takes the value; else what the option allows, and the command line is refused).
// Only flags and lists may be given more than once.
struct CommandOption {
  using Check = std::function<std::string(const std::string&)>;
  const char* name;
  std::variant<bool*, std::string*, std::vector<std::string>*, Check> target;
};

// Reads args by the table. Words that are no option go to words, or refuse the command line when
// words is null. False, with the reason in error, for an unknown option, an option without its
// value, an empty file name, a refused value ("OPTION cannot take 'VALUE'; allowed ..."), or a
// one-value option given twice.
bool ParseCommandOptions(const std::vector<std::string>& args, const std::vector<CommandOption>& options,
                         std::vector<std::string>* words = nullptr, std::string* error = nullptr);
