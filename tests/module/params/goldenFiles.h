#pragma once
// The golden files: each region's header file with the defaults, written by hand from the file's
// description, independently of the export code (code page 932).
#include <filesystem>
#include <string>

std::filesystem::path GoldenPath(const std::string& file);
// The golden file's bytes ("" when there is none of that name).
std::string GoldenFile(const std::string& file);
