#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/PlayerInformation.h"

// The save file: the player's record as JSON, encrypted with the device's key, as one line of Base64.
namespace game {

/// The record as it is saved: every member, in order, and then the members that this version does not know.
nlohmann::ordered_json SaveToJson(const PlayerInformation& record);
/// A member that is missing keeps its default, and one of the wrong type is salvaged as far as it can be, which sets
/// `salvaged`. The record is not repaired. Members that are not the record's are kept in `laterMembers`.
PlayerInformation SaveFromJson(const nlohmann::ordered_json& json, bool* salvaged = nullptr);

std::string SerializeObject(const PlayerInformation& record);
/// Nothing unless the text is a JSON object. A number beyond the range of a double is read as the largest of its sign,
/// and lists and objects nested far deeper than a save's are left out; either sets `salvaged`.
std::optional<PlayerInformation> DeserializeObject(std::string_view text, bool* salvaged = nullptr);

/// The first 32 bytes of the device's identifier. A shorter one is stretched by a hash.
std::string SaveKey(std::string_view deviceId);
/// Answers Base64.
std::string RijndaelEncrypt(std::string_view text, std::string_view key);
/// Nothing unless `base64` was made with that key.
std::optional<std::string> RijndaelDecrypt(std::string_view base64, std::string_view key);

}  // namespace game
