#pragma once
// Whole files as byte strings, for tests that compare what was written with what is expected.
#include <filesystem>
#include <string>
#include <vector>

// The file's bytes as they stand ("" when it cannot be read).
std::string ReadFileText(const std::filesystem::path& file);
// Replaces the file with exactly these bytes.
void WriteFileText(const std::filesystem::path& file, const std::string& text);
// The lines of text that begin with prefix, in order, without their line ends.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix);
