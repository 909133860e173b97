#include "core/save/SaveFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "platform/Cipher.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

/// Lists and objects, counting the record itself. This game's members go 4 deep, and a later version's may go deeper;
/// but copying and writing a value recurse, so one nested deeper than this is cut short, and the save repaired.
constexpr int kDeepestValue = 256;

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
SAVED_MEMBERS(BagItem, Tp, Id, Level, CostGold, laterMembers)
SAVED_MEMBERS(LastDate, year, month, day, laterMembers)
SAVED_MEMBERS(NovData, ID, IsOver, laterMembers)
SAVED_MEMBERS(PlayerInformation, money, gold, lv, talentLvList, skillNum1, stage, powerLv, moneyLv, critsLv, musicOn,
              bgmOn, shakeOn, RaiseOn, baseExp, EliteRecord, GameLanguage, isCommented, EnterGame, boxscore, Diffculty,
              GunInBattle, CarIndex, FlyMachineID, HaveDog, BagItems, EquipItems, lastTalentPrice, lastSignDay,
              lastSignDate, lastRefeshDayRewardDate, dialRewardTypes, dialRewardNums, dialNum, ernieStates, ernieNum,
              hasGetFirstFreeBox, hasGetFirstFreeDial, hasGetFirstFreeRandom, hasGetFirstTimeLimit,
              hasGetNewPlayerGiftFirst, getfirstNewplayergiftDate, hasGetNewPlayerGiftSecond, GuideData, isGuideOver,
              DieTimes, AdTimes, IsSend20, IsSend50, IsSend100, Country, DeepLinkUri, RemoveAds, laterMembers)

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
    ForEachMember(value, [&]<class Member>(const std::string& name, const Member& member) {
      if constexpr (std::is_same_v<Member, LaterMembers>) {
        if (member) object.update(*member);
      } else {
        object[name] = Write(member);
      }
    });
    return object;
  }
}

/// The members of a record that are not the game's, as they came; moved out of `json` unless it is const.
template <class Record, class Object>
LaterMembers LaterMembersOf(Object& json) {
  static const std::set<std::string, std::less<>> kKnown = [] {
    std::set<std::string, std::less<>> names;
    Record record;
    ForEachMember(record, [&]<class Member>(const std::string& name, Member&) {
      if constexpr (!std::is_same_v<Member, LaterMembers>) names.insert(name);
    });
    return names;
  }();
  Json later = Json::object();
  for (auto member = json.begin(); member != json.end(); ++member) {
    if (kKnown.contains(member.key())) continue;
    if constexpr (std::is_const_v<Object>) {
      later[member.key()] = *member;
    } else {
      later[member.key()] = std::move(*member);
    }
  }
  return later.empty() ? nullptr : std::make_shared<const Json>(std::move(later));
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
        if constexpr (!std::is_same_v<Member, LaterMembers>) {
          if (json.contains(name)) member = Read<Member>(json.at(name));
        }
      });
      // The record's own are taken out of what was read instead, as they may be large.
      if constexpr (!std::is_same_v<T, PlayerInformation>) {
        if (json.is_object()) record.laterMembers = LaterMembersOf<T>(json);
      }
      return record;
    }
  }

  bool salvaged = false;
};

/// A decimal number's value: its digits without the zeros at either end, and the power of ten of the first, so that
/// "1.10", "11e-1" and "0.0110e2" are all {"11", 0}. Every zero is {"", 0}.
struct Decimal {
  bool negative = false;
  std::string digits;
  long place = 0;

  bool operator==(const Decimal&) const = default;
};

Decimal DecimalOf(std::string_view number) {
  Decimal decimal;
  decimal.negative = number.starts_with('-');
  if (decimal.negative) number.remove_prefix(1);
  const std::size_t e = std::min(number.find_first_of("eE"), number.size());
  std::string_view exponent = number.substr(std::min(e + 1, number.size()));
  if (exponent.starts_with('+')) exponent.remove_prefix(1);
  // Beyond anything that a double could come near, and far from where the sums below overflow.
  constexpr long kFarthest = 1L << 48;
  long power = 0;
  if (!exponent.empty() &&
      std::from_chars(exponent.data(), exponent.data() + exponent.size(), power).ec != std::errc()) {
    power = exponent.starts_with('-') ? -kFarthest : kFarthest;
  }
  power = std::clamp(power, -kFarthest, kFarthest);
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  decimal.digits = std::string(mantissa.substr(0, point)).append(mantissa.substr(std::min(point + 1, mantissa.size())));
  decimal.place = static_cast<long>(point) - 1 + power;
  const std::size_t first = decimal.digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  decimal.digits.erase(0, first);
  decimal.place -= static_cast<long>(first);
  decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
  return decimal;
}

/// Whether `text` says no more than the double it reads as: it is what the game writes for that double, or the
/// shortest text that reads back as it. The JSON library's writer does not always find the shortest.
bool WritesBackAs(std::string_view text, double number) {
  const Decimal said = DecimalOf(text);
  if (said == DecimalOf(Json(number).dump())) return true;
  std::array<char, 32> shortest{};
  const auto written = std::to_chars(shortest.data(), shortest.data() + shortest.size(), number);
  return said == DecimalOf(std::string_view(shortest.data(), written.ptr));
}

/// Builds the value as the library's parser does, in time that grows with the text, and leaves out every list and
/// object nested deeper than a save may be: copying a value recurses, so endless nesting would overflow the stack.
class ShallowValue final : public nlohmann::json_sax<Json> {
 public:
  Json value;
  /// Something was left out.
  bool cut = false;
  /// A number is written back with another value, as one with more digits than a double holds.
  bool lossy = false;

  bool null() override { return Add(nullptr); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return Add(number); }
  bool number_unsigned(number_unsigned_t number) override { return Add(number); }
  bool number_float(number_float_t number, const string_t& text) override {
    lossy |= !WritesBackAs(text, number);
    return Add(number);
  }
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
      cut = true;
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

bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

/// The length of the JSON number that the text begins with, or 0 if it begins with none.
std::size_t NumberLength(std::string_view text) {
  std::size_t at = 0;
  const auto there = [&](auto test) { return at < text.size() && test(text[at]); };
  const auto digits = [&] {
    const std::size_t from = at;
    while (there(IsDigit)) ++at;
    return at > from;
  };
  if (there([](char letter) { return letter == '-'; })) ++at;
  if (there([](char letter) { return letter == '0'; })) {
    ++at;
  } else if (!digits()) {
    return 0;
  }
  if (at + 1 < text.size() && text[at] == '.' && IsDigit(text[at + 1])) {
    ++at;
    digits();
  }
  if (there([](char letter) { return letter == 'e' || letter == 'E'; })) {
    const std::size_t mantissa = at++;
    if (there([](char letter) { return letter == '+' || letter == '-'; })) ++at;
    if (!digits()) at = mantissa;
  }
  return at;
}

/// Whether a JSON number is beyond the largest double, of either sign.
bool IsHuge(std::string_view number) {
  double value = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range) {
    return false;
  }
  // Too large or too small: which, the place of its first digit tells.
  return DecimalOf(number).place >= 0;
}

/// The library's parser stops at a number that a double cannot hold; but such a number is only a value out of range.
/// Answers the text with each of them as the largest double of its sign, or nothing if it has none. It reads the text
/// as the parser does, so a string that looks like a number stays as it is, and text that is not JSON fails to parse
/// either way.
std::optional<std::string> WithHugeNumbersLimited(std::string_view text) {
  static const std::string kLargest = fmt::format("{}", std::numeric_limits<double>::max());
  std::string limited;
  std::size_t copied = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '"') {
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
      }
      ++at;
      continue;
    }
    const std::size_t length = NumberLength(text.substr(at));
    if (length == 0) {
      ++at;
      continue;
    }
    if (IsHuge(text.substr(at, length))) {
      limited.append(text.substr(copied, at - copied)).append(text[at] == '-' ? "-" : "").append(kLargest);
      copied = at + length;
    }
    at += length;
  }
  if (copied == 0) return std::nullopt;
  return limited.append(text.substr(copied));
}

template <class Object>
PlayerInformation ReadRecord(Object& json, bool* salvaged) {
  Reader reader;
  PlayerInformation record = reader.Read<PlayerInformation>(json);
  if (json.is_object()) record.laterMembers = LaterMembersOf<PlayerInformation>(json);
  if (salvaged) *salvaged = reader.salvaged;
  return record;
}

}  // namespace

Json SaveToJson(const PlayerInformation& record) { return Write(record); }

PlayerInformation SaveFromJson(const Json& json, bool* salvaged) { return ReadRecord(json, salvaged); }

std::string SerializeObject(const PlayerInformation& record) {
  // The deep link comes from outside, and need not be UTF-8.
  return SaveToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<PlayerInformation> DeserializeObject(std::string_view text, bool* salvaged) {
  const std::optional<std::string> limited = WithHugeNumbersLimited(text);
  ShallowValue shallow;
  if (!Json::sax_parse(limited ? *limited : text, &shallow) || !shallow.value.is_object()) return std::nullopt;
  bool mended = false;
  PlayerInformation record = ReadRecord(shallow.value, &mended);
  if (salvaged) *salvaged = mended || limited || shallow.cut || shallow.lossy;
  return record;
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
