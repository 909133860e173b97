/*
 * Reads the price table from its asset and turns a country's price per thousand into the price of
 * one advertisement.
 */
#include "services/CPMO.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float kPerThousand = 0.001f;
constexpr float kDefaultCpmo = 1;

}  // namespace

void Cpmo_Country::Describe(engine::Fields& fields) { BIND(fields, Cpmo, Upper_country_code); }
void CPMO::Describe(engine::Fields& fields) { BIND(fields, Datas); }

CPMO CPMO::Load() {
  const std::string path = "ScriptsObj/CPMO";
  return engine::assets::Exists(path + ".json") ? engine::ReadAsset<CPMO>(path) : CPMO{};
}

float CPMO::PricePerAd(std::string_view country) const {
  // The code must match exactly, case included. A row of 12 gives 0.012; no row gives 0.001.
  const auto row = std::ranges::find(Datas, country, &Cpmo_Country::Upper_country_code);
  return (row == Datas.end() ? kDefaultCpmo : row->Cpmo) * kPerThousand;
}

}  // namespace game
