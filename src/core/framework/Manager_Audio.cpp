/*
 * Indexes the clips under "Audio" by name and plays them through three routes: the music source,
 * the gunfire source and a pool that grows whenever all its sources are busy. Load has to run
 * before the rest, as it fills the index and creates the gunfire source. An effect looks up its
 * clip first, then borrows an idle source and sets it up afresh. Muting acts on the sources that
 * exist, while new pooled ones take their state from the player's record.
 */
#include "core/framework/Manager_Audio.h"

#include "core/manager/Manager_Medium.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(Manager_Audio);

namespace {

std::string AnyOf(std::string_view family, int count) {
  // Puts a random number after the family name, so a draw of 3 turns "zombieDie" into
  // "zombieDie3".
  return std::string(family) + std::to_string(Chance().Range(0, count));
}

}  // namespace

void Manager_Audio::Describe(Fields& fields) {
  BIND(fields, as_bgm, bgmAudioCount, battlebgmAudioCount, zombieBirthAudioCount, zombieAttackAudioCount,
       zombieDieAudioCount, _heartBeat, _tinnitus);
  // Optional, because ClearAudioSources makes a pool node where none is bound.
  BIND_OPTIONAL(fields, AudioSourcePool);
}

void Manager_Audio::Load() {
  // Has to come before the loading: names left in the index would count as duplicates and throw.
  // The music comes last because it looks up its track there.
  ClearAudioSources();
  LoadAudioClips();
  CuttingBgm(kMenuMusic);
}

void Manager_Audio::ClearAudioSources() {
  // The exchange empties the member first, so the pool never lists a destroyed source.
  for (const Source& source : std::exchange(audioSources, {})) source->Destroy();
  if (!AudioSourcePool) AudioSourcePool = Node::Create("AudioSourcePool", node);
  // Shares the pool's node but stays out of audioSources, so IdleSource never lends it to another
  // effect.
  as_fire = AudioSourcePool->Add<AudioSource>();
  Dic_AudioClips.clear();
}

void Manager_Audio::LoadAudioClips() {
  for (const std::string& path : assets::FindAll("Audio", ".ogg")) {
    const Asset<AudioClip> clip = assets::Load<AudioClip>(path);
    // The key is the clip's name, not its path, so clips in different folders may not share one.
    if (!Dic_AudioClips.emplace(clip->name, clip).second) throw FatalError(path + ".ogg: another clip has that name");
    Audio::Current().Prepare(clip);
  }
}

void Manager_Audio::CuttingBgm(int type) {
  Asset<AudioClip> track;
  if (type == kMenuMusic) track = FindClip(AnyOf("主页BGM", bgmAudioCount));
  if (type == kBattleMusic) track = FindClip(AnyOf("战斗音乐", battlebgmAudioCount));
  // Stays null for another type or a name without a clip; the source then keeps its clip and Play
  // restarts it.
  if (track) as_bgm->clip = track;
  as_bgm->Play();
}

void Manager_Audio::PlayOneShot(std::string_view audioclipName, float volunme, int priority, float pitch,
                                float sterepPan, float spatialBlend) {
  PlayPooled(audioclipName, /*loop=*/false, volunme, priority, pitch, sterepPan, spatialBlend);
}

Manager_Audio::Source Manager_Audio::PlayLoop(std::string_view audioclipName, float loopTime, float volunme,
                                              int priority, float pitch, float sterepPan, float spatialBlend) {
  Source source = PlayPooled(audioclipName, /*loop=*/true, volunme, priority, pitch, sterepPan, spatialBlend);
  // Only exactly kEndless goes without a timer; a time of 0 still sets one. The timer tests the
  // source again, since ClearAudioSources may have destroyed it by then.
  if (source && loopTime != kEndless) {
    After(RealSeconds(loopTime), [source] {
      if (source) source->Stop();
    });
  }
  return source;
}

void Manager_Audio::Fire(std::string_view audioclipName) {
  if (Asset<AudioClip> clip = FindClip(audioclipName)) as_fire->PlayOneShot(std::move(clip));
}

void Manager_Audio::PlayZombieAudio(ZombieAduioType type, std::string_view audioclipName) {
  // ZombieClip's string is a temporary that this view points into. It lives until the call
  // returns, so nothing below may keep the view.
  PlayOneShot(audioclipName.empty() ? ZombieClip(type) : audioclipName);
}

void Manager_Audio::PlayGrayScreenSound(float seconds) {
  // With the setting off these loops are not started at all, whereas other effects do run, but on
  // muted sources.
  if (!Record().musicOn) return;
  PlayLoop(_heartBeat, seconds);
  PlayLoop(_tinnitus, seconds);
}

void Manager_Audio::MuteBgm(bool mute) { as_bgm->mute = mute; }

void Manager_Audio::MuteMusic(bool mute) {
  as_fire->mute = mute;
  // Reaches only sources that exist now. IdleSource mutes later ones by Record().musicOn, so that
  // setting has to change along with this call.
  for (const Source& source : audioSources) source->mute = mute;
}

// The source is not listed in audioSources, so MuteMusic and ClearAudioSources pass it by; muting
// and destroying it is up to the caller.
Manager_Audio::Source Manager_Audio::CreateAudioSource() { return Node::Create("SoundClip", node)->Add<AudioSource>(); }

Asset<AudioClip> Manager_Audio::FindClip(std::string_view name) const {
  // Takes the view without building a string, thanks to the map's transparent std::less<>.
  const auto found = Dic_AudioClips.find(name);
  return found == Dic_AudioClips.end() ? nullptr : found->second;
}

Manager_Audio::Source Manager_Audio::IdleSource() {
  for (const Source& source : audioSources) {
    if (!source->IsPlaying()) return source;
  }
  Source added = audioSources.emplace_back(AudioSourcePool->Add<AudioSource>());
  added->mute = !Record().musicOn;
  return added;
}

Manager_Audio::Source Manager_Audio::PlayPooled(std::string_view audioclipName, bool loop, float volunme, int priority,
                                                float pitch, float sterepPan, float spatialBlend) {
  Asset<AudioClip> clip = FindClip(audioclipName);
  // Leaves before a source is taken, so an unknown name cannot make the pool grow.
  if (!clip) return {};
  Source source = IdleSource();
  source->clip = std::move(clip);
  // Every setting is written each time, because a reused source still has those of its last sound.
  source->loop = loop;
  source->volume = volunme;
  source->priority = priority;
  source->pitch = pitch;
  source->pan = sterepPan;
  source->spatialBlend = spatialBlend;
  source->Play();
  return source;
}

std::string Manager_Audio::ZombieClip(ZombieAduioType type) const {
  switch (type) {
    case ZombieAduioType::Birth: return AnyOf("zombieBirth", zombieBirthAudioCount);
    case ZombieAduioType::Attack: return AnyOf("zombieAttack", zombieAttackAudioCount);
    case ZombieAduioType::Hurt: return "zombieHurt1";
    case ZombieAduioType::Die: return AnyOf("zombieDie", zombieDieAudioCount);
    case ZombieAduioType::Spawn: return "BigSpider";
  }
  return {};
}

}  // namespace game
