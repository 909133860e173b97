#pragma once

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace game {

/// The game's single tuning values, from ScriptsObj/Configuration.json. Those without a comment are not read at
/// present.
struct Configuration {
  int SceneInternal = 0;
  /// The battle scenes, which the sections take in turn.
  int SceneCount = 0;
  /// The edges of the enemies' lane.
  float ZBPosX_Min = 0;
  float ZBPosX_Max = 0;
  /// Where a battle's fog begins and is complete, and where it begins under the blood moon.
  float FogStartDis = 0;
  float FogFartDis = 0;
  float BloodFogStartDis = 0;
  float BloodHpRate = 0;
  /// One request in this many shows an interstitial; with 0, none does.
  int Interstitial = 0;
  /// Stages between requests for a rating.
  int CommentLv = 0;
  /// Stages between blood moons.
  int BloodMoon = 0;
  int BoxLvStep1 = 0;
  int BoxLvStep2 = 0;
  int BoxLvStep3 = 0;
  int NewVillageLv = 0;
  float DropRage_high = 0;
  float DropRage_low = 0;
  float GetLostAdRate = 0;
  /// The elites' templates, and the stages from one elite to the next.
  std::vector<std::string> EliteNames;
  int EliteInternal = 0;
  /// The experience that a whole battle is worth.
  float ExpPerLevel = 0;
  /// Rats in a pack.
  int MouseCount = 0;
  /// The vehicles, which the Drive stages take in turn.
  int CarCount = 0;
  /// What each stage adds to the enemies' hit points, and to their and their traps' damage.
  float EnemyHpAddtive = 0;
  int EnemyAtkAdd = 0;
  /// The reduction of damage for a point of defence.
  float PerDefence = 0;
  /// What a trap deals on the first stage.
  int TrapDamage = 0;
  /// The waves of the first stage, and the stages it takes to add one.
  int WaveCount = 0;
  int WaveAddInternal = 0;
  /// Stages in a section.
  int LvCountInSection = 0;
  /// The missile strike's damage, and what a level of its talent adds.
  int SkillDamage = 0;
  int SkillTalent = 0;
  /// What an item level adds to an item's combat value.
  float FightCapacityAdd = 0;
  /// The soldier's hit points without armour or talents.
  int BaseHP = 0;
  /// The first talent's price, and the factor from one price to the next.
  int TalentBasePrice = 0;
  float TalentPriceAdd = 0;
  float BaseHealValue = 0;
  /// A factor on the enemies of each stage; 1 past the end.
  std::vector<float> TestDiff;

  void Describe(engine::Fields& fields);
};

}  // namespace game
