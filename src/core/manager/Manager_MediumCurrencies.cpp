// Money, gold, and the three upgrades that money buys.
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Log.h"

namespace game {
namespace {

// The values are row ids in the Skillstrong table, so they cannot be renumbered on their own.
enum UpgradeId { kPower = 1, kMoney, kCrits };

// The row is used without a null check, so the table must hold all three ids.
int Price(UpgradeId id, int level) { return formulas::UpgradePrice(*Tables().TryGetSkillstrongData(id), level); }

}  // namespace

// A negative amount spends. The balance stops at 0: 30 with -50 added gives -20, which is stored
// as 0 and logged. The broadcast goes out either way, but its flag is set only for a gain.
void Manager_Medium::AddGold(int gold, Vec3 pos, bool show) {
  int& balance = Record().gold;
  balance = formulas::SaturatingAdd(balance, gold);
  if (balance < 0) {
    balance = 0;
    logging::Error("黄金负数了");
  }
  if (gold > 0) audios->PlayOneShot("DropMoney");
  EventCenter::Broadcast(eEventTypeEnum::UpdateFixTopGold, pos, gold > 0 && show);
}

// Unlike AddGold this has no floor, so whoever spends must check the balance first, as Upgrade
// does. The red point is worked out after the change, so spending can switch it off just as
// earning can switch it on.
void Manager_Medium::AddMoney(int money, Vec3 pos, bool show) {
  Record().money = formulas::SaturatingAdd(Record().money, money);
  if (money > 0) audios->PlayOneShot("DropMoney");
  const bool canUpgrade = CanUpgradeCritslv() || CanUpgradeMoneylv() || CanUpgradePowerlv();
  EventCenter::Broadcast(eEventTypeEnum::ShowShopRedPoint, canUpgrade);
  EventCenter::Broadcast(eEventTypeEnum::UpdateFixTopMoney, pos, money > 0 && show);
}

int Manager_Medium::GetUpgradePowerMoney(int lv) const { return Price(kPower, lv); }
int Manager_Medium::GetUpgradeMoneyMoney(int lv) const { return Price(kMoney, lv); }
int Manager_Medium::GetUpgradeCritsMoney(int lv) const { return Price(kCrits, lv); }

// A balance equal to the price is enough, which agrees with the test in Upgrade.
bool Manager_Medium::CanUpgradePowerlv() const { return Record().money >= GetUpgradePowerMoney(Record().powerLv); }
bool Manager_Medium::CanUpgradeMoneylv() const { return Record().money >= GetUpgradeMoneyMoney(Record().moneyLv); }
bool Manager_Medium::CanUpgradeCritslv() const { return Record().money >= GetUpgradeCritsMoney(Record().critsLv); }

void Manager_Medium::UpgradePowerlv() {
  Upgrade(Record().powerLv, GetUpgradePowerMoney(Record().powerLv), eEventTypeEnum::UpdatePowerInfo);
}

void Manager_Medium::UpgradeMoneylv() {
  Upgrade(Record().moneyLv, GetUpgradeMoneyMoney(Record().moneyLv), eEventTypeEnum::UpdateMoneyInfo);
}

void Manager_Medium::UpgradeCritslv() {
  Upgrade(Record().critsLv, GetUpgradeCritsMoney(Record().critsLv), eEventTypeEnum::UpdateCritsInfo);
}

// `level` refers to a field of the record, while `price` was worked out by the caller from the
// level before the rise.
void Manager_Medium::Upgrade(int& level, int price, eEventTypeEnum done) {
  if (Record().money < price) return;
  // Raised before AddMoney, whose red point then compares with the next price. With 110 money, a
  // price of 50 and a next price of 70, the 60 left must not count as enough.
  level = formulas::SaturatingAdd(level, 1);
  AddMoney(-price, kZero, true);
  EventCenter::Broadcast(done);
  EventCenter::Broadcast(eEventTypeEnum::UpdateFixTopMoney, kZero, false);
}

}  // namespace game
