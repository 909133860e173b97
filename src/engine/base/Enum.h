#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// Declares an `enum class` whose members have names at run time, so that assets can spell them:
///
///     NAMED_ENUM(Weather, Clear = 1, Rain, Snow);
#define NAMED_ENUM(Type, ...)                                        \
  enum class Type : int;                                             \
  [[maybe_unused]] inline const ::engine::EnumNames& NamesOf(Type) { \
    static const ::engine::EnumNames names(#__VA_ARGS__);            \
    return names;                                                    \
  }                                                                  \
  enum class Type : int { __VA_ARGS__ }

namespace engine {

/// The members of a NAMED_ENUM.
class EnumNames {
 public:
  explicit EnumNames(std::string_view declaration);

  /// Empty for a value that is no member.
  std::string_view Name(int value) const;
  std::optional<int> Value(std::string_view name) const;

 private:
  std::vector<std::pair<std::string_view, int>> members_;
};

template <class Enum>
std::string_view NameOf(Enum value) {
  return NamesOf(value).Name(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
  const std::optional<int> value = NamesOf(Enum{}).Value(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine
