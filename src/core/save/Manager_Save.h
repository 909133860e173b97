#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "core/save/PlayerInformation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace game {

struct WeaponData;

/// What the player must be told of the save.
struct SaveNotice {
  enum class Kind {
    /// A save failed; the file holds what it held before.
    NotSaved,
    /// The save could not be decoded, and a new game began.
    Unreadable,
    /// The save had to be repaired, and the file as it was is kept.
    Repaired,
  };
  Kind kind;
  /// Where the old file is kept, for the last two.
  std::filesystem::path keptAs;
  /// For Unreadable: where the device's earlier identifier is kept, if it had to be set aside. The save may well be
  /// locked with it.
  std::filesystem::path identifierKeptAs;

  bool operator==(const SaveNotice&) const = default;
};

/// Keeps the player's record: reads it once at launch, and writes it when the app is paused or quits. A file is only
/// ever replaced whole; one that cannot be decoded is set aside, and one that had to be repaired is copied aside
/// before it is first replaced. Whatever went wrong waits, as a notice, for the screen to tell the player of it.
class Manager_Save : public engine::Component {
 public:
  /// Reads and repairs the save, or starts a new game and saves it. Throws a FatalError if there is a save that can be
  /// neither read nor set aside, or too large to read.
  void Load();
  /// A failure is reported and leaves the old file; a run of them adds one notice, which the next success withdraws.
  /// Does nothing before Load has succeeded.
  void Save();
  /// The latest save failed, and the file holds what it held before.
  bool Failing() const { return failing_; }

  /// The oldest notice that has not been shown in full, or null. EventCenter's SaveNotice tells of a new one.
  const SaveNotice* NextNotice() const { return notices_.empty() ? nullptr : &notices_.front(); }
  void NoticeShown();

  /// Replaces the file with the encrypted record. Throws std::system_error if it cannot.
  static void SetData(const std::filesystem::path& fileName, const PlayerInformation& record);
  /// Nothing if the file is not a save of this device. Throws std::system_error if it cannot be read.
  static std::optional<PlayerInformation> GetData(const std::filesystem::path& fileName);

  /// Throws std::system_error if it cannot tell, as behind a loop of links: that is not the same as no file at all.
  static bool IsFileExists(const std::filesystem::path& fileName);
  static bool IsDirectoryExists(const std::filesystem::path& folder) { return std::filesystem::is_directory(folder); }
  /// For its owner only, as the folders on the way that are missing.
  static void CreateDirectory(const std::filesystem::path& folder);
  /// In place of any file of that name, whole or not at all.
  static void CreateFile(const std::filesystem::path& fileName, const std::string& content);

  /// A new item of that row, which belongs nowhere yet. With `isRandomLevel` its `Level` is 3 to 7 instead of `level`.
  static BagItemPtr GetEquipInfo(const WeaponData& data, int level, bool isRandomLevel);
  /// The level of an item from a box: 3 to 7.
  static int RandomBoxLevel();
  /// Makes an item as GetEquipInfo does, and puts it at the end of the bag.
  BagItemPtr AddEquipToBag(const WeaponData& data, int level, bool isRandomLevel);
  void AddEquipToBag(BagItemPtr newItem);
  /// Drops the empty items and orders the rest by id; equal ones keep their order.
  void SortBag();

  void AppPaused(bool paused) override;
  void AppQuitting() override;

  /// Raised before the last save of the run.
  engine::Signal<> quitting;

  std::filesystem::path dataDirPath;
  std::filesystem::path dataPath;
  PlayerInformation playerInformation;

 private:
  struct Saved {
    PlayerInformation record;
    /// The file, as it was read.
    std::string bytes;
    /// Some member was not of its type.
    bool salvaged = false;
  };

  /// Nothing if there is no save, or if it had to be set aside.
  std::optional<Saved> ReadOrSetAside();
  /// Throws std::system_error if the copy of a repaired save cannot be made.
  void KeepRepairedOriginal();
  void Tell(SaveNotice notice);

  bool loaded_ = false;
  /// The last save failed.
  bool failing_ = false;
  /// A repaired save, until it has been copied aside.
  std::optional<std::string> original_;
  std::deque<SaveNotice> notices_;
};

}  // namespace game
