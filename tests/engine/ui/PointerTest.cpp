/*
 * Drives presses, moves and releases through the interface and checks which component hears of
 * them, and in what order. Witness components write lines such as "A down" into the fixture's log,
 * and callbacks on the real controls write to the same log, so one comparison covers both content
 * and order. Other tests ask directly what lies under a point, or read a control's value after a
 * touch.
 */
#include "InterfaceTest.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Takes presses, clicks, drags and drops alike, so on a node of its own it stops them all from
// climbing to a parent.
struct Witness : Component, PressHandler, ClickHandler, DragHandler, DropHandler {
  void Note(const std::string& what, const PointerEvent& event) {
    log->push_back(node->name + " " + what);
    // Kept so that a test can check the position or the dragged node of the latest event.
    last = event;
  }
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override { Note("end", event); }
  void OnDrop(const PointerEvent& event) override { Note("drop", event); }

  Lines* log = nullptr;
  PointerEvent last;
};

struct LeftHalfOnly : Component, PointerFilter {
  // The point arrives in screen coordinates and is converted first, because the halves meet at x =
  // 0 on the canvas.
  bool TakesPoint(Vec2 screenPoint) override { return ScreenToCanvas(screenPoint).x < 0; }
};

class PointerTest : public InterfaceTest {
 protected:
  // The node must already be built. The witness writes through a pointer to the fixture's log,
  // which it shares with the other witnesses.
  Ref<Witness> Watch(const std::string& name) {
    const Ref<Witness> witness = Named(name)->Add<Witness>();
    witness->log = &log;
    return witness;
  }

  void BuildTwoCells() {
    Build(R"({"name": "A", "rect": {"size": 100}}, {"name": "B", "rect": {"position": [200, 0], "size": 100}})");
    a = Watch("A");
    b = Watch("B");
  }

  Lines log;
  Ref<Witness> a;
  Ref<Witness> b;
};

TEST_F(PointerTest, AShakyTapIsATapWhereItWentDown) {
  BuildTwoCells();
  // Cell A ends at x = 50, so the release at 54 is outside it. Nine units of travel are still too
  // few for a drag, and the click reports the point of the press.
  Down({45, 0});
  Move({52, 3});
  Up({54, 0});
  EXPECT_THAT(log, ElementsAre("A down", "A up", "A click"));
  EXPECT_EQ(a->last.position, CanvasToScreen({45, 0}));
}

TEST_F(PointerTest, ADragEndsWithUpThenDropThenEnd) {
  BuildTwoCells();
  Down({0, 0});
  // A second press while the first is held is ignored: B logs no "down" although the point is on
  // it.
  Down({200, 0});
  Move({200, 0});
  Up({200, 0});
  EXPECT_THAT(log, ElementsAre("A down", "A begin", "A drag", "A up", "B drop", "A end"));
  EXPECT_EQ(b->last.dragged, a->node);
}

TEST_F(PointerTest, LosingTheFocusReleasesWithoutADrop) {
  BuildTwoCells();
  Down({0, 0});
  Move({200, 0});
  Pointer::Current().Cancel();
  // The cancelled press has already been released, so this adds nothing to the log, not even a
  // drop on B.
  Up({200, 0});
  EXPECT_THAT(log, ElementsAre("A down", "A begin", "A drag", "A up", "A end"));
}

TEST_F(PointerTest, EachEventClimbsToItsOwnHandler) {
  Build(R"({"name": "List", "rect": {"size": 600}, "children": [{"name": "Buy", "use": "Templates/ui/Button"}]})");
  Watch("List");
  Named<Button>("Buy")->onClick.Add(canvas.Get(), [&] { log.push_back("bought"); });
  TapOn("Buy");
  Down({0, 0});
  Move({30, 0});
  Up({30, 0});
  // The button handles the press and the click, so the list hears of neither. It has no use for a
  // drag, which climbs to the list and also keeps the release from buying again.
  EXPECT_THAT(log, ElementsAre("bought", "List begin", "List drag", "List drop", "List end"));
}

TEST_F(PointerTest, OnlyWhatTakesThePointerCoversAControl) {
  // Each case is the JSON of a node laid over the button, and whether it keeps a touch from the
  // button. An invisible colour or a control that is not interactable still covers; a clear group
  // does not.
  const std::pair<const char*, bool> kCovers[] = {
      {R"("components": {"Image": {}})", false},
      {R"("components": {"Image": {"takesPointer": true, "color": "#00000000"}})", true},
      {R"("components": {"Image": {"enabled": false}, "Button": {}})", false},
      {R"("components": {"Image": {"takesPointer": false}, "Button": {}})", false},
      {R"("components": {"Button": {"interactable": false}})", true},
      {R"("components": {"Button": {}, "CanvasGroup": {"takesInput": false}})", false},
      {R"("components": {"Button": {}, "CanvasGroup": {"alpha": 0}})", false},
      {R"("components": {"CanvasGroup": {"takesInput": false}},
          "children": [{"rect": {"size": 300}, "components": {"Button": {}}}])",
       false},
      {R"("components": {"Button": {}}, "scale": 0)", false},
      {R"("components": {"Button": {}}, "scale": 0.1)", false},
      {R"("children": [{"rect": {"size": 10}, "components": {"Clip": {}},
                        "children": [{"rect": {"size": 300}, "components": {"Button": {}}}]}])",
       false},
  };
  for (const auto& [cover, covers] : kCovers) {
    Build(R"({"name": "Buy", "use": "Templates/ui/Button"}, {"rect": {"size": 300}, )" + std::string(cover) + "}");
    // The point is 30 off centre so that the small covers miss it: 300 at a scale of 0.1 reaches
    // only 15, and the clip of 10 only 5.
    EXPECT_EQ(TouchReaches(CanvasToScreen({30, 0}), *Named("Buy")), !covers) << cover;
    canvas->DestroyNow();
  }
}

TEST_F(PointerTest, AFilterMakesAHoleInItsGraphic) {
  Build(R"({"name": "Buy", "use": "Templates/ui/Button"}, {"name": "Mask", "use": "Templates/ui/Dimmer"})");
  Named("Mask")->Add<LeftHalfOnly>();
  EXPECT_EQ(HitTest(CanvasToScreen({-30, 0})), Named("Mask"));
  EXPECT_EQ(HitTest(CanvasToScreen({30, 0})), Named("Buy"));
}

TEST_F(PointerTest, AClickMayDestroyOrDeactivateItsOwnControl) {
  for (const bool destroys : {true, false}) {
    Build(R"({"name": "Buy", "use": "Templates/ui/Button"})");
    Watch("Buy");
    Named<Button>("Buy")->onClick.Add(canvas.Get(),
                                      [&] { destroys ? canvas->DestroyNow() : canvas->SetActive(false); });
    log.clear();
    Tap({0, 0});
    Tap({0, 0});
    // The button's callback takes the canvas away before the witness on the same node is told of
    // the click, so no "click" follows. The second tap finds nothing to press.
    EXPECT_THAT(log, ElementsAre("Buy down", "Buy up"));
  }
}

TEST_F(PointerTest, NothingIsDroppedOnceTheDraggedNodeIsGone) {
  BuildTwoCells();
  Down({0, 0});
  Move({100, 0});
  a->node->DestroyNow();
  // Only what the release adds is of interest: without its dragged node, B gets no drop.
  log.clear();
  Up({200, 0});
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(PointerTest, AGroupSwitchesTheOldToggleOffFirst) {
  Build(R"({"name": "Tabs", "components": {"ToggleGroup": {}}, "children": [
      {"name": "A", "rect": {"size": 100}, "components": {"Toggle": {"group": "Tabs", "isOn": true}}},
      {"name": "B", "rect": {"size": 100, "position": [200, 0]}, "components": {"Toggle": {"group": "Tabs"}}}]})");
  for (const std::string name : {"A", "B"}) {
    // The name is captured by copy, as the callback outlives this turn of the loop.
    Named<Toggle>(name)->onValueChanged.Add(canvas.Get(),
                                            [=, this](bool on) { log.push_back(name + (on ? "+" : "-")); });
  }
  TapOn("B");
  // A second tap switches B off and leaves the group with no toggle on, so A then comes on without
  // another "-" line.
  TapOn("B");
  Named<Toggle>("A")->SetOn(true);
  EXPECT_THAT(log, ElementsAre("A-", "B+", "B-", "A+"));
}

TEST_F(PointerTest, ADropdownOpensOverItsNeighboursAndReportsTheChoice) {
  Build(R"({"name": "Pick", "use": "Templates/ui/Dropdown", "components": {"Dropdown": {"options": ["a", "b"]}}},
           {"use": "Templates/ui/Button", "rect": {"position": [0, -160]}})");
  const Ref<Dropdown> dropdown = Named<Dropdown>("Pick");
  dropdown->onValueChanged.Add(canvas.Get(), [&](int value) { log.push_back(std::to_string(value)); });
  TapOn("Pick");
  // A press outside closes the list without reporting a choice; the log later holds only the "1".
  Tap({300, 500});
  EXPECT_FALSE(Named("DropdownList"));
  TapOn("Pick");
  TapOn("Option1");
  EXPECT_THAT(log, ElementsAre("1"));
  EXPECT_EQ(dropdown->caption->GetText(), "b");
  EXPECT_FALSE(Named("DropdownList"));
}

TEST_F(PointerTest, AnInputFieldIsEditedUntilAPressElsewhere) {
  Build(R"({"name": "Name", "use": "Templates/ui/InputField", "components": {"InputField": {"maxLength": 3}}})");
  Named<InputField>("Name")->onEndEdit.Add(canvas.Get(), [&](const std::string& text) { log.push_back(text); });
  Keyboard::Current().Type("lost");
  // Gives the field a frame in which to miss this text, as it is not being edited yet.
  RunFrames(1);
  TapOn("Name");
  // The line break is dropped and the limit counts characters, not bytes, so three remain: a僵尸.
  // Backspace takes the last, and the press elsewhere reports a僵.
  Keyboard::Current().Type("a\n僵尸来了");
  Keyboard::Current().Press(Keyboard::Key::Backspace);
  RunFrames(1);
  Tap({300, 500});
  EXPECT_THAT(log, ElementsAre("a僵"));
}

TEST_F(PointerTest, ASliderFollowsTheFingerBetweenItsEnds) {
  Build(R"({"name": "Volume", "use": "Templates/ui/Slider", "components": {"Slider": {"maxValue": 10}}})");
  Down({0, 0});
  EXPECT_FLOAT_EQ(Named<Slider>("Volume")->Value(), 5);
  // Past the end of the slider the value stops at its maximum, and the height of the finger does
  // not matter.
  Move({350, 200});
  EXPECT_FLOAT_EQ(Named<Slider>("Volume")->Value(), 10);
}

}  // namespace
}  // namespace engine
