#include <gmock/gmock.h>

#include "engine/scene/Faults.h"

namespace {

/// Fails every test in which game code threw. A test that provokes a fault resets the count itself.
class FaultWatch : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { engine::faults::Reset(); }
  void OnTestEnd(const testing::TestInfo&) override { EXPECT_EQ(engine::faults::Count(), 0) << "faults were counted"; }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FaultWatch);
  return RUN_ALL_TESTS();
}
