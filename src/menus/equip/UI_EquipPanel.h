#pragma once

#include <map>
#include <vector>

#include "core/framework/Panel.h"
#include "core/save/PlayerInformation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class ClipPlayer;
class LineRenderer;
class ModelRenderer;
class ParticleSystem;
class ScrollView;
struct Model;
}  // namespace engine

namespace game {

class EquipItem;

/// The equipment tab: the soldier between his six slots, the totals of what he wears, the bag, and the detail in which
/// an item is upgraded for gold. The items move and merge by themselves (see EquipItem). While the panel is open an
/// item that leaves the bag leaves a hole, so that the others stay put; closing it sorts the bag.
class UI_EquipPanel final : public Panel {
 public:
  UI_EquipPanel();

  // For the item views.

  void StopScroll();
  /// Frames the bag cell whose item is being dragged.
  void Select(EquipItem& view);
  /// Shows the dragged item's icon at the pointer.
  void Carry(const Asset<Sprite>& icon, Vec2 screenPoint);
  /// Takes the frame and the icon away.
  void PutDown();
  void ShowCombineEff(bool isShow, Vec3 position);
  void StopFinger();
  /// Hands the soldier the gun of the first slot, and poses him with it.
  void ChangeAnim();

  void Describe(Fields& fields) override;
  void Created() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  /// A figure of the worn set, which counts its way to a new value.
  struct Total {
    Ref<Text> text;
    bool isPercentage = false;
    double shown = 0;

    void Write(double value);
    void Show(double value, bool atOnce);
  };

  void SetContent() override;
  void InitPanel();
  void FillBag();
  Ref<EquipItem> Cell(int index) const;
  void UpdateEquipedProp(bool isInit);
  void ShowCanCombine(bool isShow, BagItemPtr item, Ref<Node> startTr);
  void ShowEquipCave(bool isShow, eItemType kind);
  Routine ArrowFlow();
  void MoveFinger(int guideID);

  // The detail, in UI_EquipPanelDetail.cpp.
  void DescribeDetail(Fields& fields);
  void ShowEquipDetail(bool isShow, BagItemPtr item, Ref<EquipItem> equipItem);
  void FillDetail(const BagItem& item);
  void HideDetail();
  void LvUpClick();

  std::vector<Ref<EquipItem>> EquipItems;
  /// Its first child is the cell that the others are cloned from.
  Ref<Node> BagRoot;
  Ref<ScrollView> BagScroll;
  Ref<Node> SeletcImage;
  Ref<Image> DragImage;
  Ref<LineRenderer> CombineArrow;
  Ref<ParticleSystem> CombineEff;
  Ref<Node> Finger;
  Ref<ClipPlayer> CharacterAnim;
  Ref<ModelRenderer> Gun;
  /// By the name of the gun's icon.
  std::map<std::string, Asset<Model>> GunModels;
  Total attack_, defence_{.text = {}, .isPercentage = true}, droneAttack_, hitPoints_;
  Ref<Text> text_title, text_atk, text_hp, text_uavAtk, text_defence, text_colldown, text_quickCoolDown, text_lvup,
      text_mergeTip;

  Ref<Node> GunDetailGo, DetailDimmer, btn_LevelUp, btn_CloseDetail;
  Ref<Image> igame_GunIcon, image_GunFrame;
  Ref<Text> text_GunLevel, text_GunName, text_GunQuality, text_Cost, text_propName, text_Prop_Star, text_Prop_Level;
  Ref<ParticleSystem> LevelUpEff;

  /// The view whose detail is open, and the item that it held then.
  Ref<EquipItem> _detailItem;
  BagItemPtr detailInfo_;
  int _cost = 0;
  std::vector<Ref<EquipItem>> _highLightItems;
  RoutineHandle _arrowOffset;
  Tween _fingerTween;
};

}  // namespace game
