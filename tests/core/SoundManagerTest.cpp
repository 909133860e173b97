/*
 * The sound manager plays through a pool of sources, and the journal notes the name of each clip
 * that starts. The tests ask for sounds, let time pass and compare the journal and the state of
 * the sources. Muting depends on the record of the save, reached through a game manager that stays
 * inactive.
 */
#include "core/manager/Manager_Medium.h"
#include "engine/scene/Journal.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class SoundManagerTest : public support::WorldTest {
 protected:
  SoundManagerTest() {
    world.Provide<Journal>(journal);
    // The game manager is never woken: it only leads to the record.
    const Ref<Node> manager = Node::Create("Manager");
    manager->SetActive(false);
    Manager_Medium::Instance = manager->Add<Manager_Medium>();
    Medium().save = manager->Add<Manager_Save>();
    Record().musicOn = true;
    sound = Make(R"({"components": {"Manager_Audio": {"as_bgm": "."}, "AudioSource": {"loop": true}}})")
                ->Get<Manager_Audio>();
    sound->Load();
    // Drops whatever loading has noted, so that a test finds its own sounds alone.
    journal.entries.clear();
  }

  std::vector<std::string> Heard() {
    std::vector<std::string> names;
    // Empties the journal while reading it, so a call tells what was heard since the one before.
    for (const Journal::Entry& entry : std::exchange(journal.entries, {})) names.push_back(entry.name);
    return names;
  }

  Journal journal;
  Ref<Manager_Audio> sound;
};

TEST_F(SoundManagerTest, ThePoolGrowsOnlyWhileEverySourceIsBusy) {
  const Ref<AudioSource> engine = sound->PlayLoop("CarEngine");
  sound->PlayClick();
  sound->PlayOneShot("no such clip");
  EXPECT_FALSE(sound->PlayLoop("no such clip"));
  sound->Fire("Ju");
  sound->Fire("Ju");
  RunSeconds(5);
  sound->PlayOneShot("Heal");
  // The loop holds one source and the click took a second. Both shots of "Ju" fit in without
  // another, and after five seconds "Heal" reuses the source of the click.
  EXPECT_EQ(sound->audioSources.size(), 2);
  EXPECT_THAT(Heard(), ElementsAre("CarEngine", "click", "Ju", "Ju", "Heal"));

  engine->Stop();
  sound->PlayClick();
  EXPECT_TRUE(engine->IsPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(engine->IsPlaying()) << "a source that looped before does not loop an effect";
}

TEST_F(SoundManagerTest, MutingReachesOldAndNewSourcesButNotTheMusic) {
  sound->PlayClick();
  RunSeconds(1);
  Heard();
  Record().musicOn = false;
  sound->MuteMusic(true);
  sound->PlayClick();
  const Ref<AudioSource> engine = sound->PlayLoop("CarEngine");
  sound->Fire("Ju");
  sound->PlayGrayScreenSound(1);
  sound->CuttingBgm(Manager_Audio::kMenuMusic);
  // The engine loop is muted and leaves no entry, but it still takes a source and runs, so it can
  // be heard once muting ends.
  EXPECT_THAT(Heard(), ElementsAre("主页BGM0"));
  EXPECT_EQ(sound->audioSources.size(), 2);
  sound->MuteMusic(false);
  EXPECT_TRUE(engine->IsPlaying() && !engine->mute);
}

TEST_F(SoundManagerTest, TheGreyScreenLoopsEndOnRealTime) {
  // Game time stands still, yet the loops must end after 3 seconds: they play at 2.9 and are over
  // at 3.1.
  Time::SetScale(0);
  sound->PlayGrayScreenSound(3);
  EXPECT_THAT(Heard(), ElementsAre("heartbeat_lowhp", "蜂鸣"));
  RunSeconds(2.9);
  for (const auto& source : sound->audioSources) EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.2);
  for (const auto& source : sound->audioSources) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundManagerTest, EveryVariantThatCanBeDrawnIsThere) {
  // Variants are drawn at random, so many rounds are needed to meet them all. One without a clip
  // would be missing from the journal.
  for (int i = 0; i < 100; ++i) {
    using enum ZombieAduioType;
    for (const ZombieAduioType type : {Birth, Attack, Hurt, Die, Spawn}) sound->PlayZombieAudio(type);
    sound->PlayZombieAudio(Die, "MouseDie");
    sound->as_bgm->clip = nullptr;
    sound->CuttingBgm(Manager_Audio::kBattleMusic);
    ASSERT_THAT(Heard(),
                ElementsAre(MatchesRegex("zombieBirth[01]"), MatchesRegex("zombieAttack[0-9]+"), "zombieHurt1",
                            MatchesRegex("zombieDie[0-4]"), "BigSpider", "MouseDie", testing::StartsWith("战斗音乐")));
  }
}

}  // namespace
}  // namespace game
