// AdManager's report of what a player's advertisements have earned, and the country lookup that it is priced by.

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "core/manager/Manager_Medium.h"
#include "platform/Device.h"
#include "platform/outside/Http.h"
#include "platform/outside/SocialSdk.h"
#include "services/AdManager.h"

namespace game {
namespace {

constexpr float kRetrySeconds = 5;
constexpr int kHttpOk = 200;

struct Report {
  int adCount;
  bool PlayerInformation::*sent;
};

/// In the order they are made.
constexpr std::array<Report, 3> kReports{
    {{20, &PlayerInformation::IsSend20}, {50, &PlayerInformation::IsSend50}, {100, &PlayerInformation::IsSend100}}};

/// The endpoint answers {"ip": ..., "country": ...}. Empty for anything else, such as a hotel's sign-in page.
std::string CountryIn(const platform::HttpAnswer& answer) {
  if (answer.status != kHttpOk) return "";
  // A body that is not JSON gives a discarded value instead of an exception; find then returns
  // end(), as it does for an array or a number.
  const auto body = nlohmann::json::parse(answer.body, nullptr, /*allow_exceptions=*/false);
  const auto country = body.find("country");
  return country != body.end() && country->is_string() ? country->get<std::string>() : "";
}

}  // namespace

void AdManager::AddAdTimes() {
  PlayerInformation& record = Record();
  ++record.AdTimes;
  // Finds the first report not yet sent, so one call sends at most one. With the 20 sent and
  // AdTimes at 49, that is the 50, and 49 < 50 ends the call.
  const auto next = std::ranges::find_if(kReports, [&](const Report& report) { return !(record.*report.sent); });
  if (next == kReports.end() || record.AdTimes < next->adCount || _isPostEcpm) return;

  if (record.Country.empty()) {
    synchronousIp(next->adCount);
  } else {
    SendPurchase(record.Country, next->adCount);
  }
}

void AdManager::SendPurchase(const std::string& country, int adCount) {
  // A country without a row is priced at 1 * 0.001 dollars, so its report for 20 advertisements
  // amounts to 0.02.
  const float amount = _Cpmo.PricePerAd(country) * static_cast<float>(adCount);
  Service<platform::SocialSdk>().LogPurchase(amount, "USD", {{"mygame_packagename", "rid.ovaviz.irivezuviv"}});
  // Finds the report again by its count and marks it sent, which moves AddAdTimes on to the one
  // after it.
  const auto report = std::ranges::find(kReports, adCount, &Report::adCount);
  if (report != kReports.end()) Record().*report->sent = true;
}

void AdManager::synchronousIp(int adCount) {
  const std::string& host = Service<platform::Device>().GetSettings().countryHost;
  // Without a host the report stays unsent, and the next advertisement tries again.
  if (!host.empty()) StartRoutine(synchronousIpTor("https://" + host + "/event/country/", adCount));
}

// Takes `url` by value, as the routine outlives the temporary string it is started with.
Routine AdManager::synchronousIpTor(std::string url, int adCount) {
  // Held during the lookup, so that advertisements counted meanwhile start no second one.
  _isPostEcpm = true;
  std::string country;
  while (country.empty()) {
    const platform::Http::Answer answer = Service<platform::Http>().Get(url);
    while (!answer->done) co_await NextFrame();
    country = CountryIn(*answer);
    if (country.empty()) co_await Seconds(kRetrySeconds);
  }
  _isPostEcpm = false;
  // Kept in the save record, so later reports skip the lookup.
  Record().Country = country;
  SendPurchase(country, adCount);
}

}  // namespace game
