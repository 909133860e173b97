// What the director puts on the road: enemies, pick-ups and barrels.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "battle/enemies/Enemy_Base.h"
#include "battle/enemies/FSM_Base.h"
#include "battle/flow/WaveManager.h"
#include "battle/player/Player.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"

namespace game {
namespace {

/// The rows of the table of zombies.
enum ZombieId {
  WALKERID = 1,
  RUNNERID,
  GIANTID,
  ELITE,
  SIXFEET,
  BIGSPIDER,
  SMALLSPIDER,
  MOUSE,
  SCORPION,
  BIGHAND,
  PILLAR,
  DRAGONFLY,
  LEOPARD,
  TORTOISE,
  TORTOISESHELL,
  WALKERSHIELD,
};

enum class Lane { Any, Middle };

struct SpawnRule {
  std::string_view name;
  ZombieId id;
  Lane lane = Lane::Any;
  eState state = eState::Move;
};

constexpr std::array<SpawnRule, 14> kSpawnRules{{
    {"Walker", WALKERID},
    {"Runner", RUNNERID},
    {"Giant", GIANTID},
    {"Mouse", MOUSE},
    {"Dragonfly", DRAGONFLY},
    {"Leopard", LEOPARD, Lane::Any, eState::Chase},
    {"Tortoise", TORTOISE},
    {"Walker_Shield", WALKERSHIELD},
    {"Elite", ELITE, Lane::Middle},
    {"SixFeet", SIXFEET, Lane::Middle},
    {"BigSpider", BIGSPIDER, Lane::Middle},
    {"Scorpion", SCORPION, Lane::Middle},
    {"BigHand", BIGHAND, Lane::Middle},
    {"Pillar", PILLAR, Lane::Middle},
}};

/// How far behind the spawn line a wave on foot is spread, and how far before it a pack.
constexpr float kMaxZ = 6;
constexpr float kPackDepth = 3;
/// One walker in so many stands about until it sees the player.
constexpr int kIdlerOdds = 10;
constexpr int kIdlerOddsInLastWave = 2;

/// What may be dropped: the pick-ups and the barrels.
constexpr std::array kBuffName{"Buff_H", "Buff_F", "Buff_L", "Buff_R", "Buff_S", "Buff_Heal"};
constexpr std::array kExplodName{"Explode1", "Explode2"};
constexpr int kDropOdds = 5;
/// A drop lies that far inside the lane's edge, and that far before the spawn line.
constexpr float kDropInset = 0.5f;
constexpr float kDropLead = 5;
constexpr float kHealZ = -3;

Quat FacingPlayer() { return FromEuler({0, 180, 0}); }

const SpawnRule& RuleOf(std::string_view name) {
  const auto rule = std::ranges::find(kSpawnRules, name, &SpawnRule::name);
  if (rule == kSpawnRules.end()) throw std::invalid_argument("no enemy is called " + std::string(name));
  return *rule;
}

Ref<Node> PlaceDrop(const std::string& name, float x, float z) {
  const Template source = ResourceMananger::Instance()->GetBuff(name);
  return source ? ObjectPool::Instance()->CreateObject(name, source, Vec3(x, 0, z), FacingPlayer()) : nullptr;
}

}  // namespace

void WaveManager::CreateEnemy() {
  _farZ = 0;
  ++_currentWave;
  const int size = TruncToInt(_waveInfo.ZombieRise * static_cast<float>(_currentWave)) +
                   Chance().Range(_waveInfo.ZombieCount_Min, _waveInfo.ZombieCount_Max);
  for (int i = 0; i < size; ++i) {
    if (const ZBName_Rate* kind = DrawKind()) IntanceEnemy(kind->Name);
  }
}

void WaveManager::IntanceEnemy(const std::string& name) {
  const std::string& kindName = name == "Tortoise" && Player::Instance()->isCar ? "Giant" : name;
  const float line = node->Position().z;
  // Every spawn draws a place for the first of its group before its kind has its say; an elite stands in the middle
  // all the same.
  const float laneX = DrawLane();
  const float firstZ = line + Chance().Range(0.0f, SceenSpeed * kMaxZ);
  const SpawnRule& rule = RuleOf(kindName);
  const int idlerOdds = _currentWave == WaveCount ? kIdlerOddsInLastWave : kIdlerOdds;
  const eState state = rule.id == WALKERID && Chance().OneIn(idlerOdds) ? eState::Idle : rule.state;

  const int count = rule.id == MOUSE ? Config().MouseCount : 1;
  for (int i = 0; i < count; ++i) {
    Vec3 place{rule.lane == Lane::Middle ? 0 : laneX, 0, firstZ};
    if (i > 0) {
      place.x = DrawLane();
      place.z = line + Chance().Range(-kPackDepth, 0.0f);
    }
    Spawn(rule.id, place, FacingPlayer(), DrawSkill(), state);
    _farZ = std::max(_farZ, place.z);
  }
}

void WaveManager::IntanceSmallSpider(Vec3 position) {
  Spawn(SMALLSPIDER, {position.x, 0, position.z}, FacingPlayer(), nullptr, eState::Chase);
}

void WaveManager::IntanceTortoiseShell(Vec3 position) {
  Spawn(TORTOISESHELL, position, kNoRotation, nullptr, eState::Idle);
}

const ZBName_Rate* WaveManager::DrawKind() const {
  int draw = Chance().Range(0, _typeRateTotal);
  for (const ZBName_Rate& kind : _openKinds) {
    // The first kind thus has one chance more than its rate, and the last one fewer. The rates are tuned for that.
    if (kind.Rate >= draw) return &kind;
    draw -= kind.Rate;
  }
  return nullptr;
}

const SpecialZB* WaveManager::DrawSkill() const {
  if (_specialZBinLevel.empty() || Chance().Range(0, 100) > Medium().StageDiff->SkillRate) return nullptr;
  return &Chance().Pick(_specialZBinLevel);
}

float WaveManager::DrawLane() { return Chance().Range(Config().ZBPosX_Min, Config().ZBPosX_Max); }

const WaveManager::Breed& WaveManager::GetZombieData(int id) {
  Breed& breed = _breeds[id];
  if (!breed.source) {
    breed.data = &Tables().DataDic_Zombie.at(id);
    breed.source = ResourceMananger::Instance()->GetEnemy(breed.data->PrefabName);
  }
  return breed;
}

void WaveManager::Spawn(int id, Vec3 position, Quat rotation, const SpecialZB* skill, eState state) {
  const Breed& breed = GetZombieData(id);
  bool isNew = false;
  const Ref<Node> body =
      ObjectPool::Instance()->CreateObject(breed.data->PrefabName, breed.source, position, rotation, isNew);
  body->SetLocalScale(breed.data->Scale);

  Enemy_Base& enemy = *body->Get<Enemy_Base>();
  LiveEnemys.emplace_back(enemy);
  enemy.InitProp(breed.data, skill);
  enemy.InitFSM(isNew);
  enemy.FSM->SetDefaultState(state);
}

void WaveManager::CreateBuffOrExplode() {
  const float x = Chance().OneIn(2) ? Config().ZBPosX_Min + kDropInset : Config().ZBPosX_Max - kDropInset;
  const float z = node->Position().z - kDropLead;
  if (Chance().OneIn(kDropOdds)) {
    CreateBuff(Chance().Pick(kBuffName), x, z);
  } else if (Chance().OneIn(kDropOdds)) {
    const Ref<Node> barrel = PlaceDrop(Chance().Pick(kExplodName), x, z);
    if (barrel) barrel->Get<Enemy_Base>()->InitProp(nullptr, nullptr);
  }
}

void WaveManager::CreateBuff(const std::string& name, float x, float z) { PlaceDrop(name, x, z); }

void WaveManager::CreateTempBuff() { CreateBuff("Buff_Heal", 0, kHealZ); }

}  // namespace game
