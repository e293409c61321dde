// The console writes each line whole: lines written by several threads at once never run together.
#include "host/console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

TEST(Console, LinesFromSeveralThreadsStayWhole) {
  constexpr int kThreads = 4;
  constexpr int kLines = 300;
  constexpr size_t kLength = 300;
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  // Flushing first keeps output buffered earlier out of the temporary file.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  // stderr now points at the temporary file; saved restores it afterwards.
  ASSERT_GE(dup2(fileno(file), STDERR_FILENO), 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      // Each thread writes its own letter, so a line mixing letters or of the wrong length shows
      // that two writes interleaved.
      const String line(std::string(kLength, static_cast<char>('a' + t)));
      for (int i = 0; i < kLines; ++i) GeConsoleOut(line);
    });
  for (std::thread& t : threads) t.join();
  // Flushed before restoring, so nothing still buffered is lost.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);

  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  size_t lines = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    ASSERT_NE(end, std::string::npos) << "the last line has no line feed";
    const std::string line = text.substr(at, end - at);
    // An empty line is compared against '?' characters, so it fails instead of passing as a run of
    // its own first character.
    ASSERT_EQ(line, std::string(kLength, line.empty() ? '?' : line[0])) << "line " << lines << " ran together";
    ++lines;
    at = end + 1;
  }
  // Every write must appear as its own line: 4 threads times 300 gives 1200.
  EXPECT_EQ(lines, static_cast<size_t>(kThreads * kLines));
}
