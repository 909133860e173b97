#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace game {

enum class ZombieAduioType { Birth, Attack, Hurt, Die, Spawn };

/// Plays every sound of the game by its clip's name: the music on one source, gunfire on another, and all other effects
/// on a pool of sources that are used again once they fall silent. A name that no clip has is ignored.
class Manager_Audio final : public engine::Component {
 public:
  using Source = engine::Ref<engine::AudioSource>;

  /// The kinds of music for CuttingBgm.
  static constexpr int kMenuMusic = 1;
  static constexpr int kBattleMusic = 2;
  /// The `loopTime` of a loop that its caller will stop.
  static constexpr float kEndless = -1;

  Source as_bgm;
  Source as_fire;
  engine::Ref<engine::Node> AudioSourcePool;
  /// The pooled sources, in order of creation.
  std::vector<Source> audioSources;
  std::map<std::string, engine::Asset<engine::AudioClip>, std::less<>> Dic_AudioClips;

  /// Finds the clips and starts the menu music.
  void Load();
  void ClearAudioSources();
  void LoadAudioClips();

  /// Starts one of the tracks of that kind; any other number restarts the present track.
  void CuttingBgm(int type);

  void PlayOneShot(std::string_view audioclipName, float volunme = 1,
                   int priority = engine::AudioSource::kNormalPriority, float pitch = 1, float sterepPan = 0,
                   float spatialBlend = 0);
  /// Loops for `loopTime` seconds of real time. The source is absent if there is no such clip.
  Source PlayLoop(std::string_view audioclipName, float loopTime = kEndless, float volunme = 1,
                  int priority = engine::AudioSource::kNormalPriority, float pitch = 1, float sterepPan = 0,
                  float spatialBlend = 0);
  /// A gunshot, over those still ringing.
  void Fire(std::string_view audioclipName);
  /// Without a name, one of the clips of that type.
  void PlayZombieAudio(ZombieAduioType type, std::string_view audioclipName = {});
  void PlayClick() { PlayOneShot("click"); }
  void PlayAttackBoxAudio() { PlayOneShot("box"); }
  void PlayLoseAudio() { PlayOneShot("lose"); }
  /// A heartbeat and ringing ears, for as long as the player is invincible.
  void PlayGrayScreenSound(float seconds);

  /// Mutes the music.
  void MuteBgm(bool mute);
  /// Mutes the effects.
  void MuteMusic(bool mute);

  /// A source of the caller's own, outside the pool.
  Source CreateAudioSource();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Asset<engine::AudioClip> FindClip(std::string_view name) const;
  Source IdleSource();
  Source PlayPooled(std::string_view audioclipName, bool loop, float volunme, int priority, float pitch,
                    float sterepPan, float spatialBlend);
  std::string ZombieClip(ZombieAduioType type) const;

  // How many numbered variants each family of clips has.
  int bgmAudioCount = 1;
  int battlebgmAudioCount = 9;
  int zombieBirthAudioCount = 2;
  int zombieAttackAudioCount = 12;
  int zombieDieAudioCount = 5;

  std::string _heartBeat = "heartbeat_lowhp";
  std::string _tinnitus = "蜂鸣";
};

}  // namespace game
