#include "core/save/Manager_Save.h"

#include <fmt/core.h>

#include "core/data/Rows.h"
#include "core/framework/Utils.h"
#include "core/save/SaveFormat.h"
#include "engine/base/Log.h"
#include "engine/scene/Faults.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/SafeFile.h"

namespace game {
namespace {

constexpr int kLowestBoxLevel = 3;
constexpr int kHighestBoxLevel = 7;

std::string DeviceKey() { return SaveKey(engine::Service<platform::Device>().Identifier()); }

int SortRule(const BagItemPtr& a, const BagItemPtr& b) { return (a->Id > b->Id) - (a->Id < b->Id); }

}  // namespace

REGISTER_COMPONENT(Manager_Save);

void Manager_Save::Load() {
  const LastDate today = LastDate::Today();
  dataDirPath = engine::Service<platform::Device>().DataFolder();
  dataPath = dataDirPath / "data";

  const std::optional<PlayerInformation> saved = ReadOrSetAside();
  playerInformation = saved ? *saved : PlayerInformation::NewGame(today);
  loaded_ = true;
  if (!saved) Save();
  playerInformation.Repair(today);
}

std::optional<PlayerInformation> Manager_Save::ReadOrSetAside() const {
  try {
    if (!IsFileExists(dataPath)) return std::nullopt;
    if (std::optional<PlayerInformation> record = GetData(dataPath)) return record;
    const std::filesystem::path aside = platform::SetFileAside(dataPath, "unreadable");
    engine::logging::Report(fmt::format(
        "The save is damaged or comes from another device. It is kept as {}, and a new game starts.", aside.string()));
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    // The save may well be sound, and to play on would be to write over it.
    throw engine::FatalError(fmt::format("The save cannot be opened: {}", error.what()));
  }
}

void Manager_Save::Save() {
  if (!loaded_) return;
  try {
    if (!IsDirectoryExists(dataDirPath)) CreateDirectory(dataDirPath);
    SetData(dataPath, playerInformation);
  } catch (const std::system_error& error) {
    engine::logging::Report(fmt::format("The game could not be saved: {}", error.what()));
  }
}

void Manager_Save::SetData(const std::filesystem::path& fileName, const PlayerInformation& record) {
  CreateFile(fileName, RijndaelEncrypt(SerializeObject(record), DeviceKey()));
}

std::optional<PlayerInformation> Manager_Save::GetData(const std::filesystem::path& fileName) {
  const std::optional<std::string> text = RijndaelDecrypt(platform::ReadWholeFile(fileName), DeviceKey());
  return text ? DeserializeObject(*text) : std::nullopt;
}

void Manager_Save::CreateFile(const std::filesystem::path& fileName, const std::string& content) {
  platform::ReplaceFile(fileName, content);
}

int Manager_Save::RandomBoxLevel() { return engine::Chance().Range(kLowestBoxLevel, kHighestBoxLevel + 1); }

BagItemPtr Manager_Save::GetEquipInfo(const WeaponData& data, int level, bool isRandomLevel) {
  if (isRandomLevel) level = RandomBoxLevel();
  return MakeItem({data.ItemType, data.ID, level});
}

BagItemPtr Manager_Save::AddEquipToBag(const WeaponData& data, int level, bool isRandomLevel) {
  BagItemPtr item = GetEquipInfo(data, level, isRandomLevel);
  AddEquipToBag(item);
  return item;
}

void Manager_Save::AddEquipToBag(BagItemPtr newItem) { playerInformation.BagItems.push_back(std::move(newItem)); }

void Manager_Save::SortBag() {
  std::vector<BagItemPtr>& bag = playerInformation.BagItems;
  std::erase_if(bag, IsEmpty);
  bag = Utils::GuiBingSort(bag, 0, static_cast<int>(bag.size()) - 1, SortRule);
}

void Manager_Save::AppPaused(bool paused) {
  if (paused) Save();
}

void Manager_Save::AppQuitting() {
  // A fault in a handler must not cost the save.
  engine::faults::Guard(this, [this] { quitting(); });
  Save();
}

}  // namespace game
