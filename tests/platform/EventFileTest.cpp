#include "platform/outside/EventFile.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/Paths.h"

namespace {

TEST(EventFile, KeepsTheNewestWholeLinesWithinItsLimit) {
  constexpr std::size_t kLimit = 200;
  const support::TempFolder folder;
  const platform::EventFile file(folder.Path() / "events", kLimit);
  for (int n = 0; n < 100; ++n) {
    file.Append({{"n", n}, {"text", "a\n\xff"}});
    ASSERT_LE(folder.Read("events").size(), kLimit);
  }
  file.Append({{"text", std::string(kLimit, 'x')}});

  std::vector<int> kept;
  std::istringstream lines(folder.Read("events"));
  for (std::string line; std::getline(lines, line);) kept.push_back(engine::Json::parse(line).at("n"));
  ASSERT_GE(kept.size(), 3);
  EXPECT_EQ(kept.back(), 99);
  EXPECT_EQ(kept.front(), 100 - kept.size());
}

}  // namespace
