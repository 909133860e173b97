/*
 * Decides when an advertisement is shown and what a finished video earns. ShowVideo remembers the
 * kind asked for and passes the request to the mediation component; the reward callback later
 * looks that kind up in a table, then broadcasts its event and reports it for attribution.
 * Interstitials are rationed by a count of requests. Both paths feed the same count of
 * advertisements seen.
 */
#include "services/AdManager.h"

#include <algorithm>
#include <array>

#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "services/AdMediationManager.h"
#include "services/AttributionManager.h"
#include "services/LogServerManager.h"

namespace game {
namespace {

struct RewardedKind {
  eAdType type;
  eEventTypeEnum reward;
  const char* logName;
  const char* attributionId;
};

// Change the size along with the rows: a surplus entry would be zeroed, with null names.
constexpr std::array<RewardedKind, 7> kRewardedKinds{{
    {eAdType::Relive, eEventTypeEnum::Revive, "q广告_复活", "Revive"},
    {eAdType::DoubleReward, eEventTypeEnum::DoubleReward, "q广告_双倍结算", "DoubleReward"},
    {eAdType::ErnieReward, eEventTypeEnum::ErnieReward, "q广告_摇奖机奖励", "ErnieReward"},
    {eAdType::FreeBox, eEventTypeEnum::FreeBox, "q广告_免费箱子", "FreeBox"},
    {eAdType::DialReward, eEventTypeEnum::DialReward, "q广告_转盘", "DialReward"},
    {eAdType::DoubleSingIn, eEventTypeEnum::DoubleSingIn, "q广告_双倍签到", "DoubleSingIn"},
    // The blank is part of the id that the reports are keyed by.
    {eAdType::DoubleStageReward, eEventTypeEnum::DoubleStageReward, "q广告_双倍章节奖励", "DoubleStageReward "},
}};

// Null for a type without a row; otherwise it points into the constant table and stays valid.
const RewardedKind* KindOf(eAdType type) {
  const auto kind = std::ranges::find(kRewardedKinds, type, &RewardedKind::type);
  return kind == kRewardedKinds.end() ? nullptr : &*kind;
}

}  // namespace

REGISTER_COMPONENT(AdManager);

void AdManager::Created() {
  MonoSingleton::Created();
  node->KeepAcrossScenes();
  _Cpmo = CPMO::Load();
  AdPlayer = node->Add<AdMediationManager>();
}

void AdManager::ShowVideo(eAdType adType) {
  logging::Info("激励");
  // The reward callback carries no kind, so it has to be kept here until then.
  RewardAdType = adType;
  if (!AdPlayer || !AdPlayer->getVideo()) return ShowNotice(Medium().GetPublicContent(public_text::kNoVideo));

  if (const RewardedKind* kind = KindOf(adType)) LogServerManager::Instance->LogStringEvent(kind->logName, "video");
  AdPlayer->ShowVideo();
}

void AdManager::OnRewardedVideoReceivedRewardEvent() {
  // Comes before the lookup, so a video of a kind without a row is counted too.
  AddAdTimes();
  const RewardedKind* kind = KindOf(RewardAdType);
  if (!kind) return;
  EventCenter::Broadcast(kind->reward);
  AttributionManager::Instance()->AttributionEvent("ad", {{"id", kind->attributionId}});
}

void AdManager::ShowInterstitial() {
  logging::Info(fmt::format("插屏调用{}", InterstitialTimes));
  if (Record().RemoveAds || !AdPlayer || !AdPlayer->getInterstitial()) return;

  // Requests turned away above do not count towards the next showing.
  ++InterstitialTimes;
  const int every = Config().Interstitial;
  // With 3, requests 3, 6 and 9 show one. Zero or less turns interstitials off, and must be caught
  // before the division.
  if (every <= 0 || InterstitialTimes % every != 0) return;
  AdPlayer->ShowInterstitial();
  AddAdTimes();
}

}  // namespace game
