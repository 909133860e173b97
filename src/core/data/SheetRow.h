#pragma once

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace game {

/// The cells of one line of the designers' sheet.
using SheetColumns = std::vector<std::string>;

}  // namespace game

/// Declares the two ways in which a row is filled: `Describe` from an asset, and `InitData` from a line of the
/// designers' sheet, which throws std::invalid_argument if the line does not fit. Rows.cpp lists each row's columns.
#define SHEET_ROW                          \
  void Describe(::engine::Fields& fields); \
  void InitData(const ::game::SheetColumns& columns)
