/*
 * Wires the panel's fields and buttons to the gunner, the dummies and three DamageMeters. A
 * meter's button starts its window and then equips a gun from the current choices. Shots that hit
 * a dummy come back through AddDamage, which offers them to all three meters; Update adds the time
 * and LateUpdate writes the figures. Start must load the tables before it writes the labels, which
 * come from them.
 */
#include "testscene/TestDamage.h"

#include <charconv>

#include "core/data/Manager_Data.h"
#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "testscene/TestPlayer.h"

namespace game {

REGISTER_COMPONENT(TestDamage);

namespace {

constexpr std::string_view kTextGroup = "TestPanel";

std::optional<int> ParseInteger(std::string_view text) {
  int value = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The whole text must be the number: "12a", "+3", an empty field and a value too large for an
  // int are all refused, while "-3" passes.
  return error == std::errc{} && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace

float TestDamage::GetDamage(int damage, int lv, int order, int num) {
  // The 2.0 makes the arithmetic floating, so the division loses no fraction: damage 10, lv 3,
  // order 2 and num 5 give 10 * 7 / 5 = 14. `num` must not be 0.
  return static_cast<float>(damage * (lv + 2.0 * order) / num);
}

void TestDamage::Describe(Fields& fields) {
  BIND(fields, in_lv, in_order, dp_gun, btn_add, btn_reduce, btn_end, prefab_enemy, player, exist_enemys);
  BIND(fields, labels, units, Legend);
  fields.Add("btn_start", realtime.button);
  fields.Add("text_ps_realtime", realtime.rateText);
  fields.Add("text_timer_realtime", realtime.timerText);
  fields.Add("btn_half", half.button);
  fields.Add("text_ps_half", half.rateText);
  fields.Add("text_timer_half", half.timerText);
  fields.Add("btn_one", one.button);
  fields.Add("text_ps_one", one.rateText);
  fields.Add("text_timer_one", one.timerText);
}

void TestDamage::Start() {
  ReadWeaponType();
  Connect(in_lv, lv);
  Connect(in_order, order);
  dp_gun->onValueChanged.Add(this, [this](int) { ReadWeaponType(); });
  btn_add->onClick.Add(this, &TestDamage::AddEnemy);
  btn_reduce->onClick.Add(this, &TestDamage::RemoveEnemy);
  btn_end->onClick.Add(this, [this] { realtime.Stop(); });
  for (DamageMeter* meter : {&realtime, &half, &one}) {
    // Captures the pointer to the meter, a member, and not the loop's reference to it, so each
    // button keeps its own.
    meter->button->onClick.Add(this, [this, meter] {
      meter->Start();
      ChooseWeapon();
    });
  }

  data = node->Get<Manager_Data>();
  data->Load();
  WriteLabels();
}

void TestDamage::WriteLabels() {
  const LanguageEnum language = Manager_Medium::DeviceLanguage();
  const std::vector<const LanguageData*>& texts = data->TextGroup(kTextGroup);
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(texts.at(i)->In(language));
  // The unit's text follows those of the labels: with 8 labels it is text 8, counted from 0. The
  // group must hold at least one text more than there are labels, or at() throws.
  for (const Ref<Text>& unit : units) unit->SetText(texts.at(labels.size())->In(language));
  if (language == LanguageEnum::Chinese) {
    Legend->SetActive(false);
    // The list then needs no more room than the names.
    RectOf(Legend->Parent()).SetWidth(RectOf(dp_gun).Width());
  }
}

void TestDamage::Update() {
  for (DamageMeter* meter : {&realtime, &half, &one}) meter->Advance(Time::Delta());
}

void TestDamage::LateUpdate() {
  // Runs after Update, so the time is already advanced for this frame when the rate is worked out.
  for (DamageMeter* meter : {&realtime, &half, &one}) meter->Report();
}

void TestDamage::AddDamage(float value) {
  for (DamageMeter* meter : {&realtime, &half, &one}) meter->Add(value);
}

void TestDamage::Connect(const Ref<InputField>& field, int& value) {
  field->SetText(std::to_string(value));
  // Holds a reference to `value`, which must live as long as the subscription; Start passes
  // members.
  field->onEndEdit.Add(this, [field, &value](const std::string& text) {
    value = ParseInteger(text).value_or(value);
    field->SetText(std::to_string(value));
  });
}

// Goes by the option's name and not its position, so the list may be reordered, but each option
// must be spelled as in WeaponEnum.
void TestDamage::ReadWeaponType() { weaponType = EnumNamed<WeaponEnum>(dp_gun->options.at(dp_gun->Value())).value(); }

void TestDamage::AddEnemy() { exist_enemys.push_back(prefab_enemy->Clone(Vec3{0}, kNoRotation)); }

void TestDamage::RemoveEnemy() {
  // The last dummy stays, so there is something left to shoot at.
  if (exist_enemys.size() <= 1) return;
  exist_enemys.back()->Destroy();
  exist_enemys.pop_back();
}

void TestDamage::ChooseWeapon() {
  // exchange returns the old flag, so Init runs on the first start alone, before any gun is
  // equipped.
  if (!std::exchange(hasFire, true)) player->Init();
  const std::vector<int>& ids = data->TryGetWeaponData(weaponType);
  // A type may have several rows, and one of their ids is drawn at random; two starts with the
  // same choices can thus equip different guns.
  player->SetWeaponCurrent(data->TryGetWeaponData(ids[Chance().Range(0, static_cast<int>(ids.size()))]), lv, order);
  player->StartFire();
}

}  // namespace game
