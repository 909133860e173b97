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

/// Lists and objects, counting the record itself. Nothing in a save is nested deeper than this.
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

/// Reads values into members, and notes whether any was not what the game writes there.
struct Reader {
  template <class T>
  T Read(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
      salvaged |= !json.is_boolean();
      return Salvage(json) != 0;
    } else if constexpr (std::is_same_v<T, int>) {
      const double number = Salvage(json);
      const int whole = engine::TruncToInt(number);
      salvaged |= !json.is_number() || whole != number;
      return whole;
    } else if constexpr (std::is_same_v<T, float>) {
      constexpr double kLargest = std::numeric_limits<float>::max();
      const double number = Salvage(json);
      // The shortest text of the largest float reads back a little larger.
      salvaged |= !json.is_number() || std::abs(number) > kLargest * (1 + std::numeric_limits<float>::epsilon());
      return static_cast<float>(std::clamp(number, -kLargest, kLargest));
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
      salvaged |= !json.is_number_unsigned();
      return json.is_number_integer() ? json.get<std::uint64_t>() : 0;
    } else if constexpr (std::is_same_v<T, std::string>) {
      salvaged |= !json.is_string();
      return json.is_string() ? json.get<std::string>() : "";
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(Read<int>(json));
    } else if constexpr (std::is_same_v<T, BagItemPtr>) {
      return MakeItem(Read<BagItem>(json));
    } else if constexpr (kIsList<T>) {
      T list;
      salvaged |= !json.is_array();
      if (!json.is_array()) return list;
      for (const Json& element : json) list.push_back(Read<typename T::value_type>(element));
      return list;
    } else {
      T record;
      salvaged |= !json.is_object();
      ForEachMember(record, [&]<class Member>(const std::string& name, Member& member) {
        if (json.contains(name)) member = Read<Member>(json.at(name));
      });
      return record;
    }
  }

  bool salvaged = false;
};

/// Builds the value as the library's parser does, in time that grows with the text, and leaves out every list and
/// object nested deeper than a save ever is: copying a value recurses, so endless nesting would overflow the stack.
class ShallowValue final : public nlohmann::json_sax<Json> {
 public:
  Json value;

  bool null() override { return Add(nullptr); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return Add(number); }
  bool number_unsigned(number_unsigned_t number) override { return Add(number); }
  bool number_float(number_float_t number, const string_t&) override { return Add(number); }
  bool string(string_t& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool key(string_t& name) override {
    if (skipped_ == 0) key_ = std::move(name);
    return true;
  }
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  /// Answers where the value went, or null if it was left out.
  Json* Place(Json&& added) {
    if (skipped_ > 0) return nullptr;
    if (open_.empty()) return &(value = std::move(added));
    Json& parent = *open_.back();
    if (parent.is_array()) return &parent.emplace_back(std::move(added));
    return &(parent[key_] = std::move(added));
  }

  bool Add(Json&& added) {
    Place(std::move(added));
    return true;
  }

  bool Open(Json&& container) {
    if (skipped_ == 0 && std::ssize(open_) < kDeepestValue) {
      open_.push_back(Place(std::move(container)));
    } else {
      ++skipped_;
    }
    return true;
  }

  bool Close() {
    if (skipped_ > 0) {
      --skipped_;
    } else {
      open_.pop_back();
    }
    return true;
  }

  /// The lists and objects that have begun and not yet ended, outermost first. A parent does not change while its
  /// child is open, so these stay valid.
  std::vector<Json*> open_;
  std::string key_;
  int skipped_ = 0;
};

}  // namespace

Json SaveToJson(const PlayerInformation& record) { return Write(record); }

PlayerInformation SaveFromJson(const Json& json, bool* salvaged) {
  Reader reader;
  PlayerInformation record = reader.Read<PlayerInformation>(json);
  if (salvaged) *salvaged = reader.salvaged;
  return record;
}

std::string SerializeObject(const PlayerInformation& record) {
  // The deep link comes from outside, and need not be UTF-8.
  return SaveToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<PlayerInformation> DeserializeObject(std::string_view text, bool* salvaged) {
  ShallowValue shallow;
  if (!Json::sax_parse(text, &shallow) || !shallow.value.is_object()) return std::nullopt;
  return SaveFromJson(shallow.value, salvaged);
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
