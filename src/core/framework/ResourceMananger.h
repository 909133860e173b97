#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/framework/MonoSingleton.h"

namespace game {

using TemplateList = std::vector<Template>;

/// The battle's templates by name, for the whole run. A name that is not registered answers an absent template.
class ResourceMananger final : public MonoSingleton<ResourceMananger> {
 public:
  Template GetEffect(const std::string& name) const { return Find(_dicEffect, name); }
  Template GetEnemy(const std::string& name) const { return Find(_dicEnemy, name); }
  Template GetTrap(const std::string& name) const { return Find(_dicTrap, name); }
  Template GetBuff(const std::string& name) const { return Find(_dicBuff, name); }
  Template GetBlood(const std::string& name) const { return Find(_dicBlood, name); }
  Template GetDog(const std::string& name) const { return Find(_dicDog, name); }
  Template GetFlyMachine(const std::string& name) const { return Find(_dicFlyMachine, name); }
  Template GetPlayerBullet(const std::string& name) const { return Find(_dicPlayerBullet, name); }
  /// Throws if there is none.
  Template GetDropBox() const { return _dicDropBox.at("DropBox"); }
  /// The name of one of the blood decals.
  std::string GetRandomBlood() const { return Chance().Pick(_bloodName); }

  // Each replaces what was registered. Of two templates with one name the first counts.
  void InitEffDic(const TemplateList& list) { _dicEffect = Index(list); }
  void InitEnemyDic(const TemplateList& list) { _dicEnemy = Index(list); }
  void InitTrapDic(const TemplateList& list) { _dicTrap = Index(list); }
  void InitBuffDic(const TemplateList& list) { _dicBuff = Index(list); }
  void InitBloodDic(const TemplateList& list);
  void InitDropBox(const TemplateList& list) { _dicDropBox = Index(list); }
  void InitDog(const TemplateList& list) { _dicDog = Index(list); }
  void InitFlyMachine(const TemplateList& list) { _dicFlyMachine = Index(list); }
  void InitPlayerBullet(const TemplateList& list) { _dicPlayerBullet = Index(list); }

  void Start() override { node->KeepAcrossScenes(); }

 private:
  using Registry = std::map<std::string, Template>;

  static Registry Index(const TemplateList& list);
  static Template Find(const Registry& registry, const std::string& name);

  Registry _dicEffect, _dicEnemy, _dicTrap, _dicBuff, _dicBlood;
  Registry _dicDropBox, _dicDog, _dicFlyMachine, _dicPlayerBullet;
  std::vector<std::string> _bloodName;
};

/// Names the battle's templates in the first scene, and hands them to the ResourceMananger.
class Resource final : public Behaviour {
 public:
  void SetParticles(TemplateList list) { Particles = std::move(list); }
  void SetEnemys(TemplateList list) { Enemys = std::move(list); }
  void SetTraps(TemplateList list) { Traps = std::move(list); }
  void SetBuffs(TemplateList list) { Buffs = std::move(list); }
  void SetBlood(TemplateList list) { Blood = std::move(list); }
  void SetDropBox(TemplateList list) { DropBox = std::move(list); }
  void SetDog(TemplateList list) { Dog = std::move(list); }
  void SetFlyMachine(TemplateList list) { FlyMachine = std::move(list); }
  void SetPlayerBullet(TemplateList list) { PlayerBullet = std::move(list); }

  void Describe(Fields& fields) override;
  void Created() override;

 private:
  TemplateList Particles, Enemys, Traps, Buffs, Blood, DropBox, Dog, FlyMachine, PlayerBullet;
};

}  // namespace game
