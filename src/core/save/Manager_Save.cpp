/*
 * Moves the player's record between memory and one encrypted file. Load reads, decrypts and
 * repairs it, or begins a new game, and must finish before Save does anything. An original that
 * had to be repaired is held in memory until a copy of it is on disk, and each Save tries that
 * copy before it writes. Problems join a queue of notices, announced by a broadcast and taken off
 * from the front once shown.
 */
#include "core/save/Manager_Save.h"

#include <fmt/core.h>

#include "core/data/Rows.h"
#include "core/framework/EventCenter.h"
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

// Derived from the device's identifier at each use, so a save made under another identifier cannot
// be read.
std::string DeviceKey() { return SaveKey(engine::Service<platform::Device>().Identifier()); }

// Gives -1, 0 or 1 from two comparisons, where subtracting the ids could overflow.
int SortRule(const BagItemPtr& a, const BagItemPtr& b) { return (a->Id > b->Id) - (a->Id < b->Id); }

}  // namespace

REGISTER_COMPONENT(Manager_Save);

void Manager_Save::Load() {
  const LastDate today = LastDate::Today();
  dataDirPath = engine::Service<platform::Device>().DataFolder();
  dataPath = dataDirPath / "data";

  std::optional<Saved> saved = ReadOrSetAside();
  playerInformation = saved ? std::move(saved->record) : PlayerInformation::NewGame(today);
  // Must come before the Save below, which does nothing while this is false.
  loaded_ = true;
  if (!saved) Save();
  const bool repaired = playerInformation.Repair(today);
  // A copy is owed only if a file was read and its content was changed or partly dropped. The
  // repaired record itself is not written here but by the next Save.
  if (!saved || !(repaired || saved->salvaged)) return;
  original_ = std::move(saved->bytes);
  try {
    KeepRepairedOriginal();
  } catch (const std::system_error& error) {
    // It is tried again before each save, and until it succeeds the file stays as it is.
    engine::logging::Report(fmt::format("The save had to be repaired, and cannot be copied aside: {}", error.what()));
  }
}

std::optional<Manager_Save::Saved> Manager_Save::ReadOrSetAside() {
  // Setting the file aside is inside the try as well: if that fails, launch must stop, or the new
  // game's first save would replace the old file.
  try {
    if (!IsFileExists(dataPath)) return std::nullopt;
    Saved saved;
    saved.bytes = platform::ReadWholeFile(dataPath);
    if (const std::optional<std::string> text = RijndaelDecrypt(saved.bytes, DeviceKey())) {
      if (std::optional<PlayerInformation> record = DeserializeObject(*text, &saved.salvaged)) {
        saved.record = std::move(*record);
        return saved;
      }
    }
    // Reached when either decryption or parsing fails, as both tests above fall through to here.
    const std::filesystem::path aside = platform::SetFileAside(dataPath, "unreadable");
    const std::filesystem::path idAside = engine::Service<platform::Device>().SetAsideIdentifier();
    engine::logging::Report(
        idAside.empty()
            ? fmt::format("The save is damaged or comes from another device. It is kept as {}, and a new game starts.",
                          aside.string())
            : fmt::format("The save cannot be read with this device's new identifier. It is kept as {}, the "
                          "identifier it may be locked with as {}, and a new game starts.",
                          aside.string(), idAside.string()));
    Tell({SaveNotice::Kind::Unreadable, aside, idAside});
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    // The save may well be sound, and to play on would be to write over it.
    throw engine::FatalError(fmt::format("The save cannot be opened: {}", error.what()));
  } catch (const std::bad_alloc&) {
    throw engine::FatalError(
        fmt::format("The save cannot be opened: {}: too large for the memory there is", dataPath.string()));
  }
}

void Manager_Save::KeepRepairedOriginal() {
  if (!original_) return;
  const std::filesystem::path aside = platform::CopyFileAside(dataPath, *original_, "repaired");
  // Cleared only after the copy has succeeded; if that throws, the bytes remain for the next
  // attempt.
  original_.reset();
  engine::logging::Report(fmt::format("The save had to be repaired. It is kept as it was as {}.", aside.string()));
  Tell({SaveNotice::Kind::Repaired, aside});
}

void Manager_Save::Save() {
  if (!loaded_) return;
  try {
    if (!IsDirectoryExists(dataDirPath)) CreateDirectory(dataDirPath);
    // Comes before the write, so that a failed copy throws past SetData and the only original is
    // not replaced.
    KeepRepairedOriginal();
    SetData(dataPath, playerInformation);
    // Reads the old flag and clears it in one step, so the notice is withdrawn only on the first
    // success after a failure.
    if (std::exchange(failing_, false)) {
      // It is no longer news.
      std::erase_if(notices_, [](const SaveNotice& notice) { return notice.kind == SaveNotice::Kind::NotSaved; });
      EventCenter::Broadcast(eEventTypeEnum::SaveNotice);
    }
  } catch (const std::system_error& error) {
    engine::logging::Report(fmt::format("The game could not be saved: {}", error.what()));
    // Once is enough until a save succeeds again.
    if (!std::exchange(failing_, true)) Tell({SaveNotice::Kind::NotSaved, {}});
  }
}

void Manager_Save::Tell(SaveNotice notice) {
  // Queued before the broadcast, so a listener that calls NextNotice at once finds a notice there.
  notices_.push_back(std::move(notice));
  EventCenter::Broadcast(eEventTypeEnum::SaveNotice);
}

void Manager_Save::NoticeShown() {
  // The queue can be empty by now, since Save withdraws NotSaved notices itself, and pop_front on
  // an empty deque is undefined.
  if (!notices_.empty()) notices_.pop_front();
}

void Manager_Save::SetData(const std::filesystem::path& fileName, const PlayerInformation& record) {
  CreateFile(fileName, RijndaelEncrypt(SerializeObject(record), DeviceKey()));
}

std::optional<PlayerInformation> Manager_Save::GetData(const std::filesystem::path& fileName) {
  const std::optional<std::string> text = RijndaelDecrypt(platform::ReadWholeFile(fileName), DeviceKey());
  return text ? DeserializeObject(*text) : std::nullopt;
}

bool Manager_Save::IsFileExists(const std::filesystem::path& fileName) {
  std::error_code error;
  const bool exists = std::filesystem::exists(fileName, error);
  if (error) throw std::system_error(error, fileName.string());
  return exists;
}

void Manager_Save::CreateDirectory(const std::filesystem::path& folder) { platform::CreateFolders(folder); }

void Manager_Save::CreateFile(const std::filesystem::path& fileName, const std::string& content) {
  platform::ReplaceFile(fileName, content);
}

// The upper bound is exclusive, hence the + 1: Range(3, 8) gives 3 to 7.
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
  // Done before sorting, because SortRule reads through both pointers.
  std::erase_if(bag, IsEmpty);
  // The bounds are inclusive, so an empty bag passes 0 and -1.
  bag = Utils::GuiBingSort(bag, 0, static_cast<int>(bag.size()) - 1, SortRule);
}

void Manager_Save::AppPaused(bool paused) {
  // Coming back from a pause writes nothing.
  if (paused) Save();
}

void Manager_Save::AppQuitting() {
  // A fault in a handler must not cost the save.
  engine::faults::Guard(this, [this] { quitting(); });
  // Follows the handlers, so that what they change in the record still reaches the file.
  Save();
}

}  // namespace game
