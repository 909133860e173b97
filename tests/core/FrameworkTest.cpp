/*
 * Tests the small framework pieces that the game is built on: the event centre, the object pool,
 * the template registry, the sort, the grid filler and the endless road. Each test works in a bare
 * world with nodes it makes itself. Ear serves as the listener in the event tests and as the host
 * of the road's routine.
 */
#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "core/framework/Utils.h"
#include "core/manager/RoadScroll.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using enum eEventTypeEnum;

struct Ear : Behaviour {
  using Behaviour::Listen;
  void Notice(const std::string& text, float) { heard += text; }
  void Ping() {
    heard += ".";
    // Takes off one of the rival's registrations in the middle of a broadcast. Clearing `rival`
    // afterwards limits this to the first ping.
    if (rival) EventCenter::RemoveListener(LevelWin, rival.Get(), &Ear::Ping);
    rival = nullptr;
  }
  std::string heard;
  Ref<Ear> rival;
};

class FrameworkTest : public support::WorldTest {
 protected:
  static Ref<Ear> NewEar() { return Node::Create("Ear")->Add<Ear>(); }
};

TEST_F(FrameworkTest, AnEventKeepsItsKindUntilItsLastListenerIsGone) {
  const Ref<Ear> ear = NewEar();
  const auto id = eEventTypeEnum::ShowNotice;
  ear->Listen(id, &Ear::Notice);
  EventCenter::Broadcast(id, "hello", 1.0f);
  EXPECT_EQ(ear->heard, "hello");
  EXPECT_THAT([&] { EventCenter::Broadcast(id, 1); }, ThrowsMessage<std::logic_error>(HasSubstr("事件ShowNotice")));
  EXPECT_THROW(ear->Listen(id, &Ear::Ping), std::logic_error);
  EXPECT_THROW(EventCenter::RemoveListener(id, ear.Get(), &Ear::Ping), std::logic_error);

  ear->node->DestroyNow();
  EXPECT_EQ(EventCenter::CountListeners(), 0);
  const Ref<Ear> next = NewEar();
  // With no listener left, a removal still throws, but the event has forgotten its kind: Ping,
  // refused above, may now listen.
  EXPECT_THROW(EventCenter::RemoveListener(id, next.Get(), &Ear::Ping), std::logic_error);
  next->Listen(id, &Ear::Ping);
}

TEST_F(FrameworkTest, ARemovalDuringABroadcastCountsFromTheNext) {
  const Ref<Ear> first = NewEar();
  const Ref<Ear> second = NewEar();
  first->Listen(LevelWin, &Ear::Ping);
  second->Listen(LevelWin, &Ear::Ping);
  second->Listen(LevelWin, &Ear::Ping);
  first->rival = second;
  EventCenter::Broadcast(LevelWin);
  // `first` removed one of the two registrations before `second` was called, yet both still ring
  // in this broadcast. The next one rings once, which makes three.
  EXPECT_EQ(second->heard, "..");
  EventCenter::Broadcast(LevelWin);
  EXPECT_EQ(second->heard, "...");
}

TEST_F(FrameworkTest, ThePoolReusesItsOldestAndNeverCancelsATimer) {
  const Template spark = Make("{}");
  ObjectPool& pool = *ObjectPool::Instance();
  EXPECT_EQ(pool.node->name, "Tarvik Single ofObjectPool");
  const Ref<Node> first = pool.CreateObject("spark", spark, 1.0f);
  const Ref<Node> second = pool.CreateObject("spark", spark, spark, 0);
  EXPECT_NE(first, second);
  pool.CollectAll();
  EXPECT_FALSE(second->Parent());

  bool isnew = true;
  // Both sparks are back in the pool, and the one made first comes out first. `isnew` starts as
  // true to prove that the call sets it.
  EXPECT_EQ(pool.CreateObject("spark", spark, kOne, kNoRotation, isnew), first);
  EXPECT_FALSE(isnew);
  RunSeconds(0.9);
  // The 1 s timer from the first use is still running, though this use asked for none. It collects
  // the spark between 0.9 and 1.1 s.
  EXPECT_TRUE(first->IsActive());
  RunSeconds(0.2);
  EXPECT_FALSE(first->IsActive());
}

TEST_F(FrameworkTest, UnloadingAnySceneEmptiesThePool) {
  files.Write("Scenes/Backdrop.json", "{}");
  Scenes::Current().LoadNow("Backdrop", Scenes::Mode::Additive);
  const Ref<Node> coin = ObjectPool::Instance()->CreateObject("coin", Make("{}"));
  Scenes::Current().Unload("Backdrop");
  RunFrames(1);
  EXPECT_FALSE(coin);
}

TEST_F(FrameworkTest, TheRegistryKeepsTheFirstOfTwoNamesakes) {
  const TemplateList blood{Make(R"({"name": "Stain"})"), Make(R"({"name": "Stain"})")};
  ResourceMananger& registry = *ResourceMananger::Instance();
  registry.InitBloodDic(blood);
  // One name is left to draw, so the random choice is certain. Had the second Stain replaced the
  // first, this would be blood[1].
  EXPECT_EQ(registry.GetBlood(registry.GetRandomBlood()), blood[0]);
  EXPECT_FALSE(registry.GetEffect("Stain"));
}

TEST_F(FrameworkTest, TheSortIsStable) {
  // The bounds given to the sort include the last index, 4 for five words. The words with b
  // compare as equal, so their digits show whether their order was kept.
  const std::vector<std::string> words{"b1", "a", "b2", "c", "b3"};
  EXPECT_THAT(Utils::GuiBingSort(words, 0, 4, [](const auto& a, const auto& b) { return a[0] - b[0]; }),
              ElementsAre("a", "b1", "b2", "b3", "c"));
}

TEST_F(FrameworkTest, AGridGrowsAndHidesItsSpareCells) {
  const Ref<Node> grid = Make(R"({"children": [{"name": "Cell", "count": 2}]})");
  std::string calls;
  Utils::FillGrid(grid, 3, [&](const Ref<Node>&, int, int index, bool isNew) {
    calls += std::to_string(index) + (isNew ? "+" : "");
  });
  // The plus marks a new cell: two were there and one was added.
  EXPECT_EQ(calls, "012+");
  Utils::FillGrid(grid, 1);
  EXPECT_TRUE(grid->Child(0)->IsActive());
  EXPECT_FALSE(grid->Child(2)->IsActive());
}

TEST_F(FrameworkTest, TheRoadNeverShowsAGap) {
  const Ref<Node> a = Node::Create("场景A");
  const Ref<Node> b = Node::Create("场景B");
  NewEar()->StartRoutine(Unend(6.4f, kSceneLength));
  RunSeconds(4);
  for (int frame = 0; frame < 60 * 180; ++frame) {
    RunFrames(1);
    // Given a braced list, std::minmax returns values. Its form with two arguments would return
    // references to temporaries that are already gone.
    const auto [near, far] = std::minmax({a->Position().z, b->Position().z});
    // Each piece reaches from 48 behind its origin to 88 ahead; the camera sees from -50 to 5.
    const bool nearInView = near + 88 > -50;
    // Once the nearer piece ends behind the view, at z -138 or less, it may be moved to the front,
    // so the spacing is checked only before that.
    ASSERT_TRUE(!nearInView || std::abs(far - near - kSceneLength) < 0.005f) << frame;
    ASSERT_GT(far + 88, 5) << frame;
  }
}

}  // namespace
}  // namespace game
