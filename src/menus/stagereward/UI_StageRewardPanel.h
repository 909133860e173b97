#pragma once

#include <vector>

#include "core/framework/Panel.h"
#include "engine/ui/ScrollView.h"
#include "menus/stagereward/StageRewardOne.h"

namespace game {

/// The other form of the prize for a section: a ladder of rewards, taken rung by rung from the bottom, each as it is or
/// doubled by a video. To ship it, let the template UIStageRewardPanel_New use UIStageRewardPanel.
class UI_StageRewardPanel final : public PopUp {
 public:
  UI_StageRewardPanel() : PopUp("StageRewardPanel") {}

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnter() override;
  /// Goes on taking the pointer while another panel covers it.
  void OnPause() override {}
  void OnResume() override {}
  /// Asks for a rating, if that is still open.
  void OnExit() override;

 private:
  void SetContent() override;
  void Opened() override;
  void ShowRows();
  void ShowButtonLabels();
  Asset<Sprite> IconOf(RewardEnum type) const;

  int RowCount() const { return static_cast<int>(rewards.size()); }
  bool IsAllTaken() const { return rewardIndex >= RowCount(); }
  void One() { GetReward(1); }
  void Double();
  void GetDoubleReward() { GetReward(2); }
  /// Takes the next row that many times over; with none left, closes the panel.
  void GetReward(int times);
  void GrantEquipment(int count, int level) const;

  void ScrollOn();
  void MoveMarker();

  Ref<ScrollView> sr_rewards;
  /// The first row, which the others are cloned from.
  Ref<StageRewardOne> go_oneReward;
  /// Marks the next row to take. It lies in the list's content, and so scrolls along with the rows.
  Ref<Node> trans_next;
  Ref<Node> btn_one, btn_double;
  Ref<Text> text_One, text_Double, text_titleleft, text_titlemiddle, text_titleright;
  Asset<Sprite> sp_gold, sp_money, sp_equip;

  std::vector<Ref<StageRewardOne>> rewards;
  int rewardIndex = 0;
  /// The sections cleared, as of this entry.
  int stage = 0;
};

}  // namespace game
