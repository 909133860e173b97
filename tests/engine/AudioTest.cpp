/*
 * Plays sounds in a world whose output goes into a buffer of 16-bit samples, then judges loudness,
 * balance and timing from that buffer. Running the world fills it and taking a recording empties
 * it, so what a test measures is what was heard since the last one. Samples of the two speakers
 * alternate, left first, which is why several loops step by two or by the channel count.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/Decoder.h"
#include "engine/audio/Speakers.h"
#include "engine/scene/Faults.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Samples = std::vector<std::int16_t>;

Asset<AudioClip> Clip(const std::string& name) { return assets::Load<AudioClip>("Audio/" + name); }

/// The root mean square of every `stride`-th sample from `first` on.
double Level(const Samples& samples, std::size_t first = 0, std::size_t stride = 1) {
  // With a stride, only about size / stride samples are added up, hence the factor in the mean.
  // Stride 2 from 0 or 1 measures one speaker. The samples must not be empty: that gives NaN,
  // which fails the comparisons here.
  double sum = 0;
  for (std::size_t i = first; i < samples.size(); i += stride) sum += 1.0 * samples[i] * samples[i];
  return std::sqrt(sum * stride / samples.size());
}

/// A base of its own, so that the output outlives the world.
struct Studio {
  // Declared before the output, which writes into it and so has to go first.
  Recording recording;
  std::unique_ptr<AudioOutput> output = OpenRecorder(recording);
};

class AudioTest : protected Studio, public support::WorldTest {
 protected:
  AudioTest() { world.Provide<AudioOutput>(*output); }

  Ref<AudioSource> Play(const std::string& clip, bool loop = false) {
    const Ref<AudioSource> source = Node::Create(clip)->Add<AudioSource>();
    source->clip = Clip(clip);
    source->loop = loop;
    source->Play();
    return source;
  }

  Samples Record(double seconds) {
    RunSeconds(seconds);
    return std::exchange(recording.samples, {});
  }

  /// Leaves out the moment in which a change takes effect.
  Samples RecordSettled(double seconds) {
    Record(0.1);
    return Record(seconds);
  }
};

TEST_F(AudioTest, SoundsLastTheirLengthInRealTimeWithOrWithoutAnOutput) {
  // At pitch 1.5, 14 frames of 0.1 s cover up to 2.1 s of sound. Neither the time scale of 0 nor
  // the second world, which is given no output, may change that count.
  const auto framesOfSound = [&](World& in) {
    Time::SetScale(0);
    const Ref<AudioSource> source = Play("CarEngine");
    source->pitch = 1.5f;
    source->PlayOneShot(Clip("click"));
    int frames = 0;
    for (; source->IsPlaying(); ++frames) in.Frame(0.1);
    return frames;
  };
  EXPECT_EQ(framesOfSound(world), 14);
  World silent;
  EXPECT_EQ(framesOfSound(silent), 14);
}

TEST_F(AudioTest, MusicStreamsUnchangedAndLoopsWithoutAGap) {
  const Ref<AudioSource> music = Play("战斗音乐8", /*loop=*/true);
  const Samples heard = Record(music->clip->seconds + 2);
  const Samples track = Decoder(music->clip->ReadFile()).Read(music->clip->seconds);
  // The limiter looks a moment ahead.
  double best = 1e9;
  // Steps by whole frames, so left is not compared with right.
  for (std::size_t delay = 0; delay < 200; delay += Recording::kChannels) {
    Samples error;
    // The recording runs 2 s past the end of the track, where the modulo leads back to its
    // beginning; a gap at the seam would shift all that follows and spoil every delay. The odd
    // step of 101 takes samples from both speakers in turn.
    for (std::size_t i = 5000; i + delay < heard.size(); i += 101) {
      error.push_back(static_cast<std::int16_t>(heard[i + delay] - track[i % track.size()]));
    }
    best = std::min(best, Level(error));
  }
  EXPECT_LT(best, 2);
}

TEST_F(AudioTest, VolumePanMuteAndPauseAreHeard) {
  const Ref<AudioSource> engine = Play("CarEngine", /*loop=*/true);
  const double inFile = Level(Decoder(engine->clip->ReadFile()).Read(2));
  // Shared between two speakers, it is as loud as its file.
  const double full = Level(RecordSettled(2));
  // Equal shares of the power leave each speaker 1/√2 of the level, so the factor √2 brings it
  // back to that of the file, within half a decibel.
  EXPECT_NEAR(20 * std::log10(full * std::sqrt(2) / inFile), 0, 0.5);
  engine->volume = 0.5f;
  EXPECT_NEAR(Level(RecordSettled(2)) / full, 0.5, 0.02);

  engine->pan = -1;
  const Samples panned = RecordSettled(1);
  EXPECT_GT(Level(panned, 0, 2), 10 * Level(panned, 1, 2));
  Node::Create("ears")->Add<AudioListener>();
  engine->node->SetPosition({4, 0, 0});
  // Full blend must outweigh the pan, which is still hard left, and bring the sound from the
  // right. At distance 4 it has a quarter of its level; the halved volume is in both recordings
  // and cancels out.
  engine->spatialBlend = 1;
  const Samples placed = RecordSettled(1);
  EXPECT_GT(Level(placed, 1, 2), 10 * Level(placed, 0, 2));
  EXPECT_NEAR(Level(placed) / Level(panned), 0.25, 0.03);

  engine->mute = true;
  EXPECT_LT(Level(RecordSettled(1)), 1);
  engine->mute = false;
  EXPECT_GT(Level(RecordSettled(1)), 10);

  const Ref<AudioSource> click = Play("click");
  world.SetPaused(true);
  // The two reasons for a pause overlap, and lifting one must not lift the other. The click waits
  // meanwhile and is heard once both are gone.
  Audio::Current().SetPaused(Audio::Pause::Interruption, true);
  world.SetPaused(false);
  EXPECT_THAT(Record(1), testing::IsEmpty());
  EXPECT_TRUE(click->IsPlaying());
  Audio::Current().SetPaused(Audio::Pause::Interruption, false);
  engine->node->DestroyNow();
  EXPECT_GT(Level(Record(0.1)), 10);
  EXPECT_LT(Level(RecordSettled(1)), 1);
}

TEST_F(AudioTest, TheLowPassMufflesUntilItGoes) {
  const auto treble = [&] {
    Samples samples = RecordSettled(2);
    // The difference between neighbours of one speaker is small for slow waves and large for fast
    // ones, so its level stands for the treble. Going forwards, it reads samples not yet changed.
    for (std::size_t i = 0; i + 2 < samples.size(); ++i) samples[i] -= samples[i + 2];
    return Level(samples);
  };
  Play("Sow", /*loop=*/true);
  const double clear = treble();
  const Ref<Node> camera = Make(R"({"components": {"LowPassFilter": {"cutoff": 2500}}})");
  EXPECT_LT(treble(), 0.75 * clear);
  camera->DestroyNow();
  EXPECT_NEAR(treble() / clear, 1, 0.02);
}

TEST_F(AudioTest, ALesserSoundGivesUpItsVoiceAndGetsItBack) {
  Play("CarEngine", /*loop=*/true)->priority = 200;
  std::vector<Ref<AudioSource>> crowd;
  // The engine is still heard beside kVoices - 1 others, and the last one takes its voice. The
  // crowd is all but silent, so the level measured is the engine's alone.
  for (int i = 0; i < AudioOutput::kVoices; ++i) {
    EXPECT_GT(Level(Record(0.05)), 10);
    crowd.push_back(Play("Sow", /*loop=*/true));
    crowd.back()->volume = 1e-6f;
  }
  EXPECT_LT(Level(RecordSettled(0.5)), 1);
  crowd[3]->Stop();
  EXPECT_GT(Level(RecordSettled(0.5)), 10);
}

TEST_F(AudioTest, TheLoudestBattleDoesNotClip) {
  Play("战斗音乐0", /*loop=*/true);
  const Ref<AudioSource> guns = Play("fire");
  for (int frame = 0; frame < 120; ++frame) {
    for (const char* clip : {"BigBoom", "Game_Explosion_Car", "PenZi", "BigBoom"}) guns->PlayOneShot(Clip(clip));
    RunFrames(1);
  }
  // A limited wave may touch full scale; a clipped one stays there.
  const Samples& heard = recording.samples;
  int flatTops = 0;
  for (std::size_t i = Recording::kChannels; i < heard.size(); ++i) {
    flatTops += std::abs(heard[i]) >= 32767 && heard[i] == heard[i - Recording::kChannels];
  }
  // Shows that the battle was loud at all, without which the absence of flat tops would prove
  // nothing.
  EXPECT_GT(Level(heard), 3000);
  EXPECT_EQ(flatTops, 0);
}

TEST_F(AudioTest, EveryClipIsAsLongAsItSays) {
  for (const std::string& path : assets::FindAll("Audio", ".ogg")) {
    const Asset<AudioClip> clip = assets::Load<AudioClip>(path);
    Decoder decoder(clip->ReadFile());
    decoder.Seek(clip->seconds - 0.05);
    // Asking for a whole second gives only what is left: at 44100 Hz, 2205 frames, give or take 2.
    EXPECT_NEAR(decoder.Read(1).size() / decoder.Channels(), 0.05 * decoder.Rate(), 2) << path;
  }
}

TEST_F(AudioTest, ABrokenClipIsNamed) {
  files.Write("Audio/cut.ogg", Clip("click")->ReadFile().substr(0, 200));
  EXPECT_THAT([] { Clip("cut"); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("Audio/cut.ogg")));
}

}  // namespace
}  // namespace engine
