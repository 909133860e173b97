/*
 * Checks the interface's geometry against exact numbers: where anchored rects land, how layouts
 * grow, how a scroll view moves and how text breaks into lines. Most tests build a canvas from
 * JSON, find nodes by name and compare places in canvas units, with the origin at the centre and y
 * pointing up. Where a change needs time to settle, frames are run before the checks. The
 * typesetting tests at the end need no canvas.
 */
#include "InterfaceTest.h"
#include "engine/ui/Font.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, RectsFollowTheirParentFromWhereverTheyWereMoved) {
  Build(R"({"name": "Box", "rect": {"size": [400, 200]}, "children": [
      {"name": "Corner", "rect": {"anchor": "top-right", "pivot": "top-right", "position": [-10, -10], "size": 50}},
      {"name": "Floor", "rect": {"anchor": "stretch-bottom", "size": [-20, 30]}}]})");
  const Ref<Rect> corner = Named<Rect>("Corner");
  // The box reaches from (-200, -100) to (200, 100), so the corner's maximum is (190, 90), and its
  // size of 50 puts the minimum at (140, 40).
  EXPECT_EQ(corner->CanvasBounds().min, Vec2(140, 40));
  // Moving the node rewrites its anchored position: 100 - 200 = -100 across, 100 - 100 = 0 up. The
  // larger box then has its corner at (300, 200), which carries the node to (200, 200).
  corner->node->SetLocalPosition({100, 100, 0});
  EXPECT_EQ(corner->AnchoredPosition(), Vec2(-100, 0));

  Named<Rect>("Box")->SetSize({600, 400});
  EXPECT_EQ(corner->node->Position(), Vec3(200, 200, 0));
  EXPECT_EQ(Named<Rect>("Floor")->Size(), Vec2(580, 30));
}

TEST_F(LayoutTest, ACloneKeepsItsAnchoredPositionAndAMovedNodeItsPlace) {
  Build(R"({"name": "Box", "rect": {"size": [400, 200]}})");
  const Ref<Node> dot = LoadTemplate("Templates/ui/RedPoint")->Clone(Named("Box"));
  EXPECT_EQ(dot->Position(), Vec3(188, 88, 0));
  // The dot sits 12 in from the box's corner at (200, 100). Neither the new parent nor a switch
  // off and on may shift it.
  dot->SetParent(canvas);
  dot->SetActive(false);
  dot->SetActive(true);
  EXPECT_EQ(dot->Position(), Vec3(188, 88, 0));
}

TEST_F(LayoutTest, AColumnFollowsTheGridInsideItWithinTheFrame) {
  Build(R"({"name": "Column", "rect": {"size": [340, 0], "pivot": "top"},
      "components": {"ColumnLayout": {"spacing": 20, "fit": true}}, "children": [
        {"name": "Grid", "rect": {"size": [340, 0]}, "children": [{"name": "Cell{}", "count": 4, "rect": {}}],
         "components": {"GridLayout": {"cell": 100, "spacing": 10, "padding": 10, "fit": true}}},
        {"name": "Footer", "rect": {"size": 50}}]})");
  // Three cells fit a row, as 10 + 3 * 100 + 2 * 10 + 10 = 340. Four cells make two rows, 230
  // high, and 230 + 20 + 50 gives the column its 300.
  EXPECT_EQ(Named<Rect>("Cell3")->CanvasCenter(), Vec2(-110, -170));
  EXPECT_EQ(Named<Rect>("Column")->Height(), 300);

  Named("Cell0")->SetActive(false);
  RunFrames(1);
  // With one cell hidden the rest fill a single row, so the grid shrinks to 120 and the footer's
  // centre rises to -(120 + 20 + 25) = -165.
  EXPECT_EQ(Named<Rect>("Cell3")->CanvasCenter(), Vec2(110, -60));
  EXPECT_EQ(Named<Rect>("Footer")->CanvasCenter(), Vec2(0, -165));
}

TEST_F(LayoutTest, AnIconAndItsLabelStayCentredAsTheTextChanges) {
  Build(R"({"use": "Templates/ui/PriceButton"})");
  for (const char* price : {"5", "12500", "far more than the button could ever hold"}) {
    Named<Text>("Label")->SetText(price);
    RunFrames(1);
    const float right = Named<Rect>("Label")->CanvasBounds().max.x;
    // Icon and label are centred as a pair when the icon's left edge mirrors the label's right
    // edge about x = 0.
    EXPECT_NEAR(Named<Rect>("Icon")->CanvasBounds().min.x, -right, 0.01f);
    EXPECT_LT(right, 140);
  }
}

class ScrollTest : public InterfaceTest {
 protected:
  /// 500 cells in rows of 5: the content can rise by 9,600.
  void SetUp() override {
    Build(R"({"name": "Bag", "use": "Templates/ui/ScrollView", "override": {"Content": {
        "components": {"GridLayout": {"cell": 100, "fit": true}},
        "children": [{"name": "Cell{}", "count": 500, "rect": {}, "components": {"Button": {}}}]}}})");
    view = Named<ScrollView>("Bag");
  }

  // Leaves the pointer down, so that a test can look at the held state; the caller ends the drag
  // with Up.
  void DragBy(float distance) {
    Down({0, 0});
    for (int step = 1; step <= 10; ++step) Move({0, distance * step / 10});
  }
  float Risen() const { return view->content->AnchoredPosition().y; }

  Ref<ScrollView> view;
};

TEST_F(ScrollTest, AFlingCoastsToAStopEvenWhileTimeStandsStill) {
  Time::SetScale(0);
  DragBy(200);
  EXPECT_NEAR(Risen(), 200, 0.01f);
  Up({0, 200});
  RunSeconds(5);
  EXPECT_GT(Risen(), 600);
  EXPECT_EQ(view->velocity, Vec2(0));
}

TEST_F(ScrollTest, BothEndsGiveAndSpringBack) {
  for (const float end : {0.0f, 9600.0f}) {
    // A normalized 1 is the top, where nothing has risen, and 0 is the bottom, at 9,600. Both
    // pulls go outwards, so the ratio below is positive at either end.
    view->SetNormalizedPosition({0, end == 0 ? 1 : 0});
    const float pull = end == 0 ? -200 : 200;
    DragBy(pull);
    EXPECT_THAT((Risen() - end) / pull, testing::AllOf(testing::Gt(0.2f), testing::Lt(0.6f)));
    Up({0, pull});
    RunSeconds(1);
    EXPECT_NEAR(Risen(), end, 0.01f);
  }
}

TEST_F(ScrollTest, OnlyTheCellsInViewAreVisited) {
  view->SetNormalizedPosition({0, 0.5f});
  int visited = 0;
  Canvas::ForEachShown([&](const Shown&) { ++visited; });
  EXPECT_LT(visited, 40);
  // Half of 9,600 plus half the view's 400 puts 5,000 at the centre. A point 50 higher is at
  // 4,950, in row 49, and the middle column gives 49 * 5 + 2 = 247.
  EXPECT_EQ(HitTest(CanvasToScreen({0, 50})), Named("Cell247"));
}

TEST_F(ScrollTest, AnOverrideSeesTheMotionEndEvenAfterAReleaseAtRest) {
  struct Watchful : ScrollView {
    void SetContentAnchoredPosition(Vec2 position) override {
      // Compared before the base class is called, since that call may move the content.
      sawRest |= !IsDragging() && position == content->AnchoredPosition();
      ScrollView::SetContentAnchoredPosition(position);
    }
    bool sawRest = false;
  };
  // The template's own view is switched off so that only the watching one on the same node answers
  // the drag.
  view->SetEnabled(false);
  const Ref<Watchful> watchful = view->node->Add<Watchful>();
  watchful->content = view->content;
  DragBy(200);
  RunSeconds(10);
  ASSERT_FALSE(watchful->sawRest);
  Up({0, 200});
  RunFrames(2);
  EXPECT_TRUE(watchful->sawRest);
}

TEST_F(LayoutTest, TheFontsHaveEveryCharacterOfTheShippedTexts) {
  for (const char32_t character : DecodeUtf8(assets::Read("Data.json"))) {
    ASSERT_TRUE(character < ' ' || font::Has(character)) << EncodeUtf8({&character, 1});
  }
}

TEST(TypesettingTest, WrapsBeforeItShrinksAndNeverOverflows) {
  const TypeStyle style{.size = 40, .minSize = 10};
  const Vec2 box(230, 100);
  const TypeBlock wrapped = Typeset("Get a daily reward", style, box);
  EXPECT_EQ(wrapped.size, 40);
  EXPECT_EQ(wrapped.lines.size(), 2);

  // A single word has no place to wrap, so here the size has to give way.
  const TypeBlock longWord = Typeset("Incomprehensibilities", style, box);
  EXPECT_LT(longWord.size, 40);
  EXPECT_EQ(longWord.lines.size(), 1);

  for (const TypeBlock& block : {wrapped, longWord, Typeset("观看视频，即可获得双倍奖励。\n每天三次！", style, box)}) {
    EXPECT_LE(block.extent.x, box.x + 0.1f);
    EXPECT_LE(block.extent.y, box.y + 0.1f);
  }
}

TEST(TypesettingTest, NoLineBeginsWithAChineseStop) {
  // Four letters fit and the stop would come fifth, so the letter before it moves down too. Equal
  // size and minSize rule out shrinking instead.
  const TypeBlock block = Typeset("僵尸来了，快跑", {.size = 40, .minSize = 40}, {LetterWidth(U'僵') * 40 * 4.01f, 0});
  ASSERT_EQ(block.lines.size(), 2);
  EXPECT_EQ(EncodeUtf8(block.lines[1].characters), "了，快跑");
}

TEST(TypesettingTest, BrokenUtf8BecomesQuestionMarks) {
  // A sequence cut short, an overlong form and a surrogate each become one mark, while a valid
  // byte after a broken start, such as the z, is kept.
  const std::pair<std::string, std::string> kCases[] = {{"é僵😀", "é僵😀"},   {"a\xe5\x83", "a?"}, {"\xe5z", "?z"},
                                                        {"\x80\xff", "??"}, {"\xc0\x80", "?"},   {"\xed\xa0\x80", "?"}};
  for (const auto& [bytes, shown] : kCases) EXPECT_EQ(EncodeUtf8(DecodeUtf8(bytes)), shown);
}

}  // namespace
}  // namespace engine
