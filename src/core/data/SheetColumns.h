#pragma once

#include <charconv>
#include <stdexcept>
#include <type_traits>

#include "core/data/SheetRow.h"
#include "engine/scene/Fields.h"

/// Defines what SHEET_ROW declares, from the row's fields in the order of the sheet's columns.
#define SHEET_COLUMNS(Row, ...)                                               \
  void Row::Describe(::engine::Fields& fields) { BIND(fields, __VA_ARGS__); } \
  void Row::InitData(const SheetColumns& columns) { ReadColumns(columns, __VA_ARGS__); }

namespace game {

/// Reads a text, a number, "true" or "false", or the name of an enum's member.
template <class T>
void ReadCell(std::string_view cell, T& value) {
  bool fits = true;
  if constexpr (std::is_same_v<T, std::string>) {
    value = cell;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = cell == "true" || cell == "True";
    fits = value || cell == "false" || cell == "False";
  } else if constexpr (std::is_enum_v<T>) {
    const std::optional<T> member = engine::EnumNamed<T>(cell);
    value = member.value_or(value);
    fits = member.has_value();
  } else {
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    fits = error == std::errc() && stop == end;
  }
  if (!fits) throw std::invalid_argument("\"" + std::string(cell) + "\" does not fit its column");
}

template <class... T>
void ReadColumns(const SheetColumns& columns, T&... values) {
  if (columns.size() != sizeof...(values)) throw std::invalid_argument("the line has the wrong number of columns");
  auto cell = columns.begin();
  (ReadCell(*cell++, values), ...);
}

}  // namespace game
