#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Fields;
}

namespace game {

struct Cpmo_Country {
  /// US dollars for a thousand advertisements.
  float Cpmo = 0;
  /// As the country endpoint writes it.
  std::string Upper_country_code;

  void Describe(engine::Fields& fields);
};

/// What an advertisement earns in each country.
struct CPMO {
  std::vector<Cpmo_Country> Datas;

  /// The shipped table; an empty one if the asset is missing.
  static CPMO Load();
  /// US dollars for one advertisement. A country without a row gets a low default.
  float PricePerAd(std::string_view country) const;

  void Describe(engine::Fields& fields);
};

}  // namespace game
