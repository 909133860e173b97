/*
 * Sells random talent upgrades. RandomTalent checks the money and starts WaitRandom, which hops a
 * marker over the candidates, raises the one it stops on and shows the old and new figures.
 * beRandom is set for the whole of that routine and turns away further taps. Levels and price live
 * on the player's record; Init lifts the price to its base before the button can use it, and
 * Upgrade raises it after each purchase.
 */
#include "menus/talents/UI_TalentPanel.h"

#include <algorithm>

#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "menus/HintBlink.h"
#include "services/LogServerManager.h"

namespace game {
namespace {

/// The talents' descriptions come before these.
enum TextPosition { kUpgrade = kTalentCount, kResultHeading };
/// The tab's own caption, among the main panel's texts.
constexpr int kTabCaption = 11;

constexpr int kTopLevel = 20;
// A talent may be raised while it is up to this far ahead of the lowest, so it can end up 3 ahead
// and then sits out until the lowest catches up.
constexpr int kLongestLead = 2;

constexpr int kHops = 10;
constexpr float kHopSeconds = 0.1f;
constexpr float kPopSeconds = 0.05f;
constexpr float kSecondsToNumbers = 0.72f;
constexpr float kSecondsWithNumbers = 1.2f;
constexpr float kHintSeconds = 3;

}  // namespace

REGISTER_COMPONENT(TalentCard);
REGISTER_COMPONENT(UI_TalentPanel);

void TalentCard::Describe(Fields& fields) { BIND(fields, Icon, Level, Plate, LevelText, Description); }

// With levels 3, 5 and 6 the lowest is 3, so 5 is still in and 6 is out. The lowest talent
// qualifies itself while below 20, so the list is empty only when all have reached the top. The
// levels must hold at least kTalentCount entries, as the search for the lowest does not check.
std::vector<int> TalentCandidates(const std::vector<int>& levels) {
  const int lowest = *std::min_element(levels.begin(), levels.begin() + kTalentCount);
  std::vector<int> candidates;
  for (int talent = 0; talent < kTalentCount; ++talent) {
    if (levels[talent] - lowest <= kLongestLead && levels[talent] < kTopLevel) candidates.push_back(talent);
  }
  return candidates;
}

void UI_TalentPanel::Describe(Fields& fields) {
  BIND(fields, btn_Upgrade, ShineImage, text_title, text_upgrademoney, text_upgradeDes);
  BIND(fields, trans_talents, sp_talentIcon, sp_locktalent, lockedCard, unlockedCard, trans_select);
  BIND(fields, cg_noticepanel, Notice, Numbers, img_uptalentIcon, go_upgrade);
  BIND(fields, text_noticeDes, text_uptalentDes, text_lastnum, text_nextnum);
}

void UI_TalentPanel::Start() { OnPress(btn_Upgrade, &UI_TalentPanel::RandomTalent); }

void UI_TalentPanel::OnEnter() {
  Panel::OnEnter();
  // Fills up on the first visit and is skipped on later ones. A missing row still adds a 0, so
  // that each coefficient keeps the index of its talent.
  while (std::ssize(talentCoes) < kTalentCount) {
    const TalentData* row = Tables().TryGetTalentData(static_cast<int>(talentCoes.size()));
    if (!row) logging::Error("Error:GetTalentDataError");
    talentCoes.push_back(row ? row->Coe : 0);
  }
  Init();
}

void UI_TalentPanel::SetContent() {
  for (int talent = 0; talent < kTalentCount; ++talent) trans_talents.at(talent)->Description->SetText(Line(talent));
  text_title->SetText(TextOf("MainPanel", kTabCaption));
  text_upgradeDes->SetText(Line(kUpgrade));
  text_noticeDes->SetText(Line(kResultHeading));
}

void UI_TalentPanel::Init() {
  for (int talent = 0; talent < kTalentCount; ++talent) ShowTalent(talent);
  // The panel may be entered again in the middle of a draw, and the marker then stays visible.
  trans_select->SetActive(beRandom);
  // A reference into the record, so the new price is stored as well as shown. A saved price of 0
  // becomes TalentBasePrice, while a higher one is kept.
  int& price = Record().lastTalentPrice;
  price = std::max(price, Config().TalentBasePrice);
  text_upgrademoney->SetText(std::to_string(price));
  // Reads and clears the flag in one step, so the hint does not come back on the next entry.
  if (std::exchange(Medium().isFirst3Die, false)) {
    ShineUpdate();
    ShowNotice(Medium().GetPublicContent(public_text::kTalentHint), kHintSeconds);
  }
}

void UI_TalentPanel::ShineUpdate() const { BlinkHint(ShineImage); }

void UI_TalentPanel::ShowTalent(int talent) {
  const int level = Record().talentLvList.at(talent);
  const bool unlocked = level > 0;
  TalentCard& card = *trans_talents.at(talent);
  card.node->Get<Image>()->sprite = unlocked ? unlockedCard : lockedCard;
  card.Icon->sprite = unlocked ? sp_talentIcon.at(talent) : sp_locktalent;
  // A locked card keeps its name to itself, and an empty strip would look like a name gone missing.
  card.Description->node->SetActive(unlocked);
  card.Plate->SetActive(unlocked);
  card.Level->SetActive(unlocked);
  card.LevelText->SetText(Format("LV.{0}", level));
}

// Also tells the player when the money is short, so call it only where a notice is wanted.
bool UI_TalentPanel::CheckMoney() {
  const bool enough = Record().money >= Record().lastTalentPrice;
  if (!enough) ShowNotice(Medium().GetPublicContent(public_text::kNotEnoughMoney));
  return enough;
}

void UI_TalentPanel::RandomTalent() {
  // beRandom comes first, so a tap during a draw brings up no notice about money.
  if (beRandom || !CheckMoney()) return;
  LogServerManager::Instance->LogStringEvent("天赋升级");
  StartRoutine("WaitRandom", WaitRandom());
}

Routine UI_TalentPanel::WaitRandom() {
  const std::vector<int> candidates = TalentCandidates(Record().talentLvList);
  // Leaves before beRandom is set, since nothing would clear it again on this way out.
  if (candidates.empty()) {
    ShowNotice(Medium().GetPublicContent(public_text::kNoTalentLeft));
    co_return;
  }

  beRandom = true;
  trans_select->SetActive(true);
  int talent = 0;
  // Ten hops of 0.1 seconds take one second. Each is a fresh pick that may repeat the last, and
  // the tenth is the talent that gets raised.
  for (int hop = 0; hop < kHops; ++hop) {
    talent = Chance().Pick(candidates);
    trans_select->SetPosition(trans_talents.at(talent)->node->Position());
    Sound().PlayOneShot("嘀嘀嘀");
    co_await Seconds(kHopSeconds);
  }
  // The tabs work during the hops, so the money may have been spent meanwhile.
  if (CheckMoney()) {
    Upgrade(talent);
    co_await ShowResult(talent);
  }
  // Reached with or without a purchase, so running out of money during the hops does not lock the
  // button.
  beRandom = false;
}

void UI_TalentPanel::Upgrade(int talent) {
  PlayerInformation& record = Record();
  ++record.talentLvList.at(talent);
  // The old price is paid before the next line raises it. TalentPriceAdd is a factor: at 1.5, a
  // price of 100 is charged and the next one is 150, rounded to a whole number.
  Medium().AddMoney(-record.lastTalentPrice, kZero, true);
  record.lastTalentPrice = RoundToInt(Config().TalentPriceAdd * static_cast<float>(record.lastTalentPrice));
  text_upgrademoney->SetText(std::to_string(record.lastTalentPrice));
  ShowTalent(talent);
}

Routine UI_TalentPanel::ShowResult(int talent) {
  // Upgrade has already raised the level, so the old figure is the one for level - 1: with a
  // coefficient of 3 and a new level of 4, the notice goes from 9% to 12%.
  const auto level = static_cast<float>(Record().talentLvList.at(talent));
  img_uptalentIcon->sprite = sp_talentIcon.at(talent);
  text_uptalentDes->SetText(Line(talent) + "：");
  text_lastnum->SetText(FormatFloat(talentCoes.at(talent) * (level - 1)) + "%");
  text_nextnum->SetText(FormatFloat(talentCoes.at(talent) * level) + "%");
  cg_noticepanel->alpha = 1;
  cg_noticepanel->takesInput = true;
  tween::Scale(Notice, 1.0f, kPopSeconds).Linear().OnComplete(this, &UI_TalentPanel::PlayUpgradeEffect);

  co_await Seconds(kSecondsToNumbers);
  Sound().PlayOneShot("转到奖品");
  Numbers->SetActive(true);

  co_await Seconds(kSecondsWithNumbers);
  tween::Scale(Notice, 0.0f, kPopSeconds).Linear();
  // Waits out the shrinking, or the notice would vanish at full size instead of closing.
  co_await Seconds(kPopSeconds);
  Numbers->SetActive(false);
  cg_noticepanel->alpha = 0;
  cg_noticepanel->takesInput = false;
}

// Runs once the notice has finished growing, so the icon is in its final place when the position
// is read. The clone is made on the first upgrade and played again for later ones.
void UI_TalentPanel::PlayUpgradeEffect() {
  if (!ps_upgrade) {
    ps_upgrade = go_upgrade->Clone(node)->Get<ParticleSystem>();
    ps_upgrade->node->SetPosition(img_uptalentIcon->node->Position());
  }
  ps_upgrade->Play();
}

}  // namespace game
