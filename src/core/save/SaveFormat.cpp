#include "core/save/SaveFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "platform/Cipher.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

/// Nothing in a save is nested deeper than this.
constexpr int kDeepestValue = 4;

/// Lists a record's members in the file's order, for `visit(name, member)`.
#define SAVED_MEMBERS(Record, ...)                  \
  template <class Visit>                            \
  void ForEachMember(Record& record, Visit visit) { \
    auto& [__VA_ARGS__] = record;                   \
    VisitAll(#__VA_ARGS__, visit, __VA_ARGS__);     \
  }

template <class Visit, class... Members>
void VisitAll(std::string_view names, Visit& visit, Members&... members) {
  (visit(std::string(engine::TakeUntil(names, ',')), members), ...);
}

// The names bind by position: keep them in the order of their declarations. One that is missing fails to compile.
SAVED_MEMBERS(BagItem, Tp, Id, Level, CostGold)
SAVED_MEMBERS(LastDate, year, month, day)
SAVED_MEMBERS(NovData, ID, IsOver)
SAVED_MEMBERS(PlayerInformation, money, gold, lv, talentLvList, skillNum1, stage, powerLv, moneyLv, critsLv, musicOn,
              bgmOn, shakeOn, RaiseOn, baseExp, EliteRecord, GameLanguage, isCommented, EnterGame, boxscore, Diffculty,
              GunInBattle, CarIndex, FlyMachineID, HaveDog, BagItems, EquipItems, lastTalentPrice, lastSignDay,
              lastSignDate, lastRefeshDayRewardDate, dialRewardTypes, dialRewardNums, dialNum, ernieStates, ernieNum,
              hasGetFirstFreeBox, hasGetFirstFreeDial, hasGetFirstFreeRandom, hasGetFirstTimeLimit,
              hasGetNewPlayerGiftFirst, getfirstNewplayergiftDate, hasGetNewPlayerGiftSecond, GuideData, isGuideOver,
              DieTimes, AdTimes, IsSend20, IsSend50, IsSend100, Country, DeepLinkUri, RemoveAds)

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

std::optional<double> ParseNumber(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class T>
Json Write(T value) {
  if constexpr (std::is_same_v<T, float>) {
    // By way of its shortest text, or 1.1 would be written as 1.100000023841858. JSON has no infinity.
    return ParseNumber(fmt::format("{}", value)).value_or(0);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, BagItemPtr>) {
    return Write(value ? *value : BagItem{});
  } else if constexpr (kIsList<T>) {
    Json list = Json::array();
    for (const auto& element : value) list.push_back(Write<typename T::value_type>(element));
    return list;
  } else {
    Json object = Json::object();
    ForEachMember(value, [&](const std::string& name, const auto& member) { object[name] = Write(member); });
    return object;
  }
}

/// What a value of any type is worth as a number: "12" is 12, true is 1, and what is no number at all is 0.
double Salvage(const Json& json) {
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return ParseNumber(json.get<std::string>()).value_or(json == "true" ? 1 : 0);
  return json == true ? 1 : 0;
}

template <class T>
T Read(const Json& json) {
  if constexpr (std::is_same_v<T, bool>) {
    return Salvage(json) != 0;
  } else if constexpr (std::is_same_v<T, int>) {
    return engine::TruncToInt(Salvage(json));
  } else if constexpr (std::is_same_v<T, float>) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(Salvage(json), -kLargest, kLargest));
  } else if constexpr (std::is_same_v<T, std::uint64_t>) {
    return json.is_number_integer() ? json.get<std::uint64_t>() : 0;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return json.is_string() ? json.get<std::string>() : "";
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(Read<int>(json));
  } else if constexpr (std::is_same_v<T, BagItemPtr>) {
    return MakeItem(Read<BagItem>(json));
  } else if constexpr (kIsList<T>) {
    T list;
    if (!json.is_array()) return list;
    for (const Json& element : json) list.push_back(Read<typename T::value_type>(element));
    return list;
  } else {
    T record;
    ForEachMember(record, [&]<class Member>(const std::string& name, Member& member) {
      if (json.contains(name)) member = Read<Member>(json.at(name));
    });
    return record;
  }
}

}  // namespace

Json SaveToJson(const PlayerInformation& record) { return Write(record); }

PlayerInformation SaveFromJson(const Json& json) { return Read<PlayerInformation>(json); }

std::string SerializeObject(const PlayerInformation& record) {
  // The deep link comes from outside, and need not be UTF-8.
  return SaveToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<PlayerInformation> DeserializeObject(std::string_view text) {
  // Copying a value recurses, so endless nesting is left out while parsing.
  const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestValue; };
  const Json json = Json::parse(text, shallow, /*allow_exceptions=*/false);
  return json.is_object() ? std::optional(SaveFromJson(json)) : std::nullopt;
}

std::string SaveKey(std::string_view deviceId) {
  using platform::cipher::kKeyBytes;
  if (deviceId.size() < kKeyBytes) return platform::cipher::HexDigest(deviceId).substr(0, kKeyBytes);
  return std::string(deviceId.substr(0, kKeyBytes));
}

std::string RijndaelEncrypt(std::string_view text, std::string_view key) {
  return platform::cipher::ToBase64(platform::cipher::Encrypt(text, key));
}

std::optional<std::string> RijndaelDecrypt(std::string_view base64, std::string_view key) {
  const std::optional<std::string> encrypted = platform::cipher::FromBase64(base64);
  return encrypted ? platform::cipher::Decrypt(*encrypted, key) : std::nullopt;
}

}  // namespace game
