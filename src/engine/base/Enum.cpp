/*
 * Splits the text of an enum's members into names and numbers, and searches that list both ways.
 * The names are views into the text, which must outlive them.
 */
#include "engine/base/Enum.h"

#include <string>

#include "engine/base/Strings.h"

namespace engine {

EnumNames::EnumNames(std::string_view declaration) {
  for (int next = 0; !declaration.empty(); ++next) {
    std::string_view member = TakeUntil(declaration, ',');
    const std::string_view name = TakeUntil(member, '=');
    // As in C++, a member without a number follows the one before: "Clear = 1, Rain" gives 1 and
    // 2.
    if (!member.empty()) next = std::stoi(std::string(member));
    members_.emplace_back(name, next);
  }
}

std::string_view EnumNames::Name(int value) const {
  for (const auto& [name, number] : members_) {
    if (number == value) return name;
  }
  return {};
}

std::optional<int> EnumNames::Value(std::string_view name) const {
  for (const auto& [member, number] : members_) {
    if (member == name) return number;
  }
  return std::nullopt;
}

}  // namespace engine
