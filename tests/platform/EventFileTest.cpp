/*
 * Tests the log file that holds one JSON record per line within a limit of bytes. The first test
 * reads the file back after each append and then parses what is left; the second puts a pipe in
 * the file's place.
 */
#include "platform/outside/EventFile.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/Paths.h"

namespace {

TEST(EventFile, KeepsTheNewestWholeLinesWithinItsLimit) {
  constexpr std::size_t kLimit = 200;
  const support::TempFolder folder;
  const platform::EventFile file(folder.Path() / "events", kLimit);
  for (int n = 0; n < 100; ++n) {
    // A raw newline would split the record and the byte 0xff is not valid UTF-8, so both have to
    // be escaped or replaced for the line to parse later.
    file.Append({{"n", n}, {"text", "a\n\xff"}});
    ASSERT_LE(folder.Read("events").size(), kLimit);
  }
  // Longer than the limit by itself, so it has to be dropped without pushing out the records
  // already there.
  file.Append({{"text", std::string(kLimit, 'x')}});

  std::vector<int> kept;
  std::istringstream lines(folder.Read("events"));
  // Parsing throws on a line that was cut, and at() throws on a record without n, such as the
  // oversized one.
  for (std::string line; std::getline(lines, line);) kept.push_back(engine::Json::parse(line).at("n"));
  ASSERT_GE(kept.size(), 3);
  EXPECT_EQ(kept.back(), 99);
  // No gaps: if three lines are kept they are 97, 98 and 99, and 100 - 3 is 97.
  EXPECT_EQ(kept.front(), 100 - kept.size());
}

TEST(EventFile, WritesNothingToWhatIsNotARegularFile) {
  // Someone reads the pipe, so that a log that went on to open it for writing would not wait, but write into it.
  const support::TempFolder folder;
  const auto pipe = folder.Path() / "events";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const platform::EventFile file(pipe, 200);
  file.Append({{"n", 1}});
  std::array<char, 64> read{};
  // Without a writer the read gives 0, and with one that wrote nothing it gives -1.
  EXPECT_LE(::read(reader, read.data(), read.size()), 0);
  close(reader);
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

}  // namespace
