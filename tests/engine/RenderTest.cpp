/*
 * Draws small worlds built from JSON into an offscreen context and judges the pixels read back,
 * mostly as shares of a canvas area rather than exact pictures. Points are given in canvas units
 * with the origin in the middle and y upward; At turns them into pixels, and Share counts the
 * samples that meet a condition. Each Draw first runs a frame of the world, so measurements
 * advance animation unless the time scale is 0. A few tests also record a Frame without drawing
 * it, to count meshes and quads or to tell whether a scene has changed.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/StillScene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "platform/HeadlessContext.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Rgb = glm::ivec3;

constexpr int kWidth = 180;
constexpr int kHeight = 320;
// Equals the fog colour #000066 of the fixture's Atmosphere, so a wholly fogged surface cannot be
// told from the background.
const Rgb kSky{0, 0, 102};
const Bounds2 kWholeCanvas{-kCanvasSize / 2.0f, kCanvasSize / 2.0f};

Bounds2 Around(Vec2 centre, float reach) { return {centre - reach, centre + reach}; }

/// The pixel at a point of the canvas.
Rgb At(const Picture& picture, Vec2 point) {
  // The height alone sets the scale, so a wider picture keeps the canvas at the same size in its
  // middle.
  const float scale = picture.height / kCanvasSize.y;
  const int x = FloorToInt(picture.width / 2.0f + point.x * scale);
  // Rows are counted from the top while canvas y points up, hence the subtraction.
  const int y = FloorToInt(picture.height / 2.0f - point.y * scale);
  const std::uint8_t* pixel = &picture.pixels.at(4 * (y * picture.width + x));
  return {pixel[0], pixel[1], pixel[2]};
}

/// The share of an area of the canvas at which `holds` does.
float Share(const Bounds2& area, const std::function<bool(Vec2)>& holds) {
  // Samples sit at the centres of cells 4 units wide: an area 40 by 40 gives 10 by 10 samples, so
  // a share above 0.95 needs at least 96 of them.
  constexpr float kPixel = 4;
  float all = 0;
  float held = 0;
  for (float y = area.min.y + kPixel / 2; y < area.max.y; y += kPixel) {
    for (float x = area.min.x + kPixel / 2; x < area.max.x; x += kPixel, ++all) held += holds({x, y});
  }
  // An area too small for a sample gives 0/0, which is NaN and fails the comparisons made with it.
  return held / all;
}

class RenderTest : public support::WorldTest {
 protected:
  // The camera stands 10 units before the origin, nearer than fogStart, so models placed around
  // the origin show their own colours.
  RenderTest() {
    Make(R"({ "position": [0, 2, -10],
              "components": { "Camera": {}, "Atmosphere": { "fogColor": "#000066", "fogStart": 15, "fogEnd": 20 } } })");
  }

  // Runs a frame before drawing, so changes a test has just made reach the picture; calling it
  // twice gives two successive moments.
  Picture Draw(int width = kWidth) {
    RunFrames(1);
    screen.Draw(world, width, kHeight);
    return screen.Read(width, kHeight);
  }
  // Counts samples more than 3 away from the sky in RGB distance, which forgives rounding. It
  // draws a new picture itself, so its cost and its step in time come with each call.
  float Inked(const Bounds2& area) {
    const Picture picture = Draw();
    return Share(area, [&](Vec2 point) { return glm::distance(Vec3(At(picture, point)), Vec3(kSky)) > 3; });
  }
  Ref<Node> MakeWalker() {
    return Make(R"({ "position": [2, 0, 0], "rotation": [0, 180, 0], "components": {
        "ModelRenderer": { "model": "Models/enemies/Walker_A" }, "ClipPlayer": { "clip": "Walk_01" } } })");
  }
  Ref<Node> MakeCanvas(const std::string& children) {
    return Make(R"({ "components": { "Canvas": {} }, "children": [)" + children + "] }");
  }
  /// A plain colour over the whole canvas.
  Ref<Node> MakeDimmer(const std::string& color) {
    return MakeCanvas(R"({ "rect": { "anchor": "stretch" }, "components": { "Image": { "color": ")" + color +
                      R"(" } } })")
        ->Child(0);
  }
  // Projects a point 1.8 above the walker's foot. The result holds only for the present camera and
  // position, so it is asked for again after either moves.
  Bounds2 Chest(const Ref<Node>& walker) {
    return Around(Camera::Main()->WorldToCanvas(walker->ToWorld({0, 1.8f, 0})), 20);
  }

  // Twice the usual width leaves room for the letterboxed pictures. It is declared before the
  // screen so that it is built first and destroyed last.
  platform::HeadlessContext context{2 * kWidth, kHeight};
  Screen screen;
};

TEST_F(RenderTest, DrawsASkinnedModelParticlesAndTextInBothLanguages) {
  const Ref<Node> walker = MakeWalker();
  Make(R"({ "position": [-2.5, 2, 0], "components": { "ParticleSystem": { "looping": true, "duration": 1,
      "emitters": { "dots": { "sprite": "dot", "rate": 60, "life": 1, "size": 1 } } } } })");
  MakeCanvas(R"({ "rect": { "position": [0, 500], "size": [600, 120] },
                  "components": { "Text": { "text": "Victory", "size": 90 } } },
                { "rect": { "position": [0, -500], "size": [600, 120] },
                  "components": { "Text": { "text": "战斗胜利", "size": 90 } } })");
  RunSeconds(0.5);

  // Half a second has passed by now, time for the emitter to put out dots before they are looked
  // for.
  const Picture picture = Draw();
  const auto white = [&](Vec2 point) { return At(picture, point).r > 200; };
  for (const float y : {500.0f, -500.0f}) {
    // The lower bound shows that glyphs were drawn, the upper one that they are not a solid block.
    EXPECT_THAT(Share({{-100, y - 40}, {100, y + 40}}, white), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.7f)));
  }
  EXPECT_GT(Inked(Chest(walker)), 0.95f);
  EXPECT_GT(Inked(Around(Camera::Main()->WorldToCanvas({-2.5f, 2, 0}), 12)), 0.95f);
  // A patch of empty sky, as a check that ink appears only where something stands.
  EXPECT_EQ(Inked(Around({0, 300}, 80)), 0);

  // The earlier picture is kept for comparison, so the new clip must start after it was taken.
  walker->Get<ClipPlayer>()->Play("Attack_01", 0.35f);
  const Picture attacking = Draw();
  // Compares silhouettes: a sample counts when it is sky in exactly one of the two pictures. The
  // area holds 65 by 90 samples, so more than 175 of 5850 must differ.
  EXPECT_GT(Share({{40, -200}, {300, 160}},
                  [&](Vec2 at) { return (At(picture, at) == kSky) != (At(attacking, at) == kSky); }),
            0.03f);
}

TEST_F(RenderTest, FlashesCoatsAndFogsAModel) {
  const Ref<Node> walker = MakeWalker();
  const Ref<ModelRenderer> body = walker->Get<ModelRenderer>();
  // Draws anew for each call, so a material or parameter changed just before is seen.
  const auto shareOf = [&](const std::function<bool(Rgb)>& is) {
    const Picture picture = Draw();
    return Share(Chest(walker), [&](Vec2 point) { return is(At(picture, point)); });
  };
  const auto bright = [](Rgb c) { return c.r + c.g + c.b > 3 * 200; };
  const float brightBefore = shareOf(bright);
  body->material = assets::Load<Material>("Materials/HitFlash");
  EXPECT_GT(shareOf(bright), brightBefore + 0.25f);

  // Measured before the coat exists, since the coat is judged by how much it adds to this.
  const float bare = Inked(kWholeCanvas);
  const Ref<ModelRenderer> coat = Node::Create("Coat", walker)->Add<ModelRenderer>();
  // The coat has no model of its own in this test; it names the body's renderer as what it covers.
  coat->coats = body;
  coat->material = assets::Load<Material>("Materials/RimGlow");
  coat->parameters["_RimColor"] = {1, 0, 0, 1};
  // The coat must reach beyond the body's outline; recolouring the body alone would leave the
  // inked area as it was.
  EXPECT_GT(Inked(kWholeCanvas), bare * 1.1f);
  EXPECT_GT(shareOf([](Rgb c) { return c.r > c.g + 20; }), 0.5f);

  // The walker ends 22.2 units before the camera at z -10, past the fogEnd of 20, so body and coat
  // must both vanish into the sky's colour.
  walker->Move({0, 0, 12.2f});
  EXPECT_EQ(Inked(kWholeCanvas), 0);
}

TEST_F(RenderTest, GraysTheSceneButNotTheInterface) {
  MakeWalker();
  MakeCanvas(R"({ "rect": { "position": [0, 500], "size": 100 }, "components": { "Image": { "color": "#ff0000" } } })");
  Camera::Main()->grayscale = 1;
  const Picture picture = Draw();
  // The sky itself has a blue of 102 and no red, so an ungrayed background would be caught as well
  // as an ungrayed model.
  const auto coloured = [&](Vec2 at) { return std::abs(At(picture, at).r - At(picture, at).b) > 1; };
  // The area ends at y 350, below the red square, which spans 450 to 550.
  EXPECT_EQ(Share(Around({0, 0}, 350), coloured), 0);
  EXPECT_EQ(At(picture, {0, 500}), Rgb(255, 0, 0));
}

TEST_F(RenderTest, AnUprightCameraDrawsWhatStandsAsFarAcrossAsItsFootAndPlacesItThere) {
  const Ref<Node> camera = Camera::Main()->node;
  camera->SetPosition({0, 16, -12});
  camera->SetLocalEuler({52.5f, 0, 0});
  const Ref<Node> walker = MakeWalker();
  walker->SetPosition({5, 0, -9});
  // Taken once, before upright is set, as the place the foot must keep under both settings.
  const float foot = Camera::Main()->WorldToCanvas(walker->Position()).x;
  std::vector<float> chests;
  for (const float upright : {0.0f, 1.0f}) {
    Camera::Main()->upright = upright;
    const Vec2 chest = Camera::Main()->WorldToCanvas(walker->ToWorld({0, 1.8f, 0}));
    chests.push_back(chest.x);
    // Exact equality is meant: the foot is at height 0, and upright may shift only what rises
    // above it.
    EXPECT_EQ(Camera::Main()->WorldToCanvas(walker->Position()).x, foot) << "the ground stays where it was";
    const Picture picture = Draw();
    float inked = 0;
    float across = 0;
    // Scans one row through the chest and averages the x of its inked samples, giving the middle
    // of the body as drawn. With no ink the mean is NaN and the check below fails.
    for (float x = chest.x - 80; x < chest.x + 80; x += 2) {
      const bool ink = glm::distance(Vec3(At(picture, {x, chest.y})), Vec3(kSky)) > 3;
      inked += ink;
      across += ink * x;
    }
    EXPECT_NEAR(across / inked, chest.x, 8) << "drawn where it is said to be, upright " << upright;
  }
  // The first entry is from upright 0, where the chest is pushed outward from the foot; the second
  // is from upright 1, where both share an x.
  EXPECT_GT(chests[0], foot + 25) << "leaning out";
  EXPECT_NEAR(chests[1], foot, 1) << "upright";
}

TEST_F(RenderTest, SmoothsEdges) {
  MakeCanvas(R"({ "rotation": [0, 0, 20], "rect": { "size": 300 }, "components": { "Image": {} } })");
  const Picture picture = Draw();
  // Flat parts have a red of 0 or 255, both of which give 0 here; only blended edge pixels leave a
  // remainder. A square of 300 reaches 212 from its middle at the corners, so its edges lie within
  // the 240.
  EXPECT_GT(Share(Around({0, 0}, 240), [&](Vec2 at) { return At(picture, at).r % 255 != 0; }), 0.01f);
}

TEST_F(RenderTest, LetterboxesAndCutsTheTutorialsHole) {
  MakeCanvas(R"({ "rect": { "anchor": "stretch" }, "components": { "Image": {
      "color": "#00ff00", "material": "GuideMaterials/RectGuidanceMat",
      "parameters": { "_Center": [100, 300, 0, 0], "_SliderX": 120, "_SliderY": 40 } } } })");
  // Twice the usual width leaves bars on both sides of the canvas.
  const Picture picture = Draw(2 * kWidth);
  // The point {210, 330} is 110 across and 30 up from the centre, inside the half sizes 120 and
  // 40, while {100, 380} is 80 up and outside. The point at y -300 would catch a hole turned
  // upside down, and x 350 and 370 lie on either side of the canvas edge.
  const std::pair<Vec2, Rgb> cases[] = {{{100, 300}, kSky},         {{210, 330}, kSky},      {{100, 380}, {0, 255, 0}},
                                        {{100, -300}, {0, 255, 0}}, {{350, 0}, {0, 255, 0}}, {{370, 0}, Rgb(0)},
                                        {{-370, 0}, Rgb(0)}};
  for (const auto& [point, color] : cases) EXPECT_EQ(At(picture, point), color) << point.x << ", " << point.y;
}

TEST_F(RenderTest, ShowsModelsInsideTheInterfaceAndSparesTheSceneBehindABackdrop) {
  const Ref<Node> walker = MakeWalker();
  // The backdrop has the sky's colour, so a hidden walker reads as no ink. Children are drawn in
  // order: the green square comes after the barrel and must cover it.
  const Ref<Node> canvas = MakeCanvas(R"(
      { "name": "Backdrop", "rect": { "anchor": "stretch" }, "components": { "Image": { "color": "#000066" } } },
      { "rect": { "position": [-150, 200] }, "components": { "ModelView": {} },
        "children": [{ "scale": 100, "components": { "ModelRenderer": { "model": "Models/enemies/BarrelA" } } }] },
      { "rect": { "position": [-150, 250], "size": 40 }, "components": { "Image": { "color": "#00ff00" } } })");
  // Counts what is recorded for drawing, which pixels cannot show: a mesh drawn and then covered
  // would leave the same picture.
  const auto meshesDrawn = [&] {
    Frame frame;
    frame.Record(world, kHeight / kCanvasSize.y);
    std::size_t count = 0;
    for (const Frame::Pass& pass : frame.passes) count += pass.meshes.size();
    return count;
  };
  EXPECT_EQ(Inked(Chest(walker)), 0);
  EXPECT_EQ(Inked(Around({-150, 340}, 40)), 1);
  EXPECT_EQ(At(Draw(), {-150, 250}), Rgb(0, 255, 0));
  // Only the barrel is left, because the opaque backdrop covers the whole scene; with it switched
  // off the walker is recorded too.
  EXPECT_EQ(meshesDrawn(), 1u);

  canvas->Find("Backdrop")->SetActive(false);
  EXPECT_GT(Inked(Chest(walker)), 0.95f);
  EXPECT_EQ(meshesDrawn(), 2u);
}

TEST_F(RenderTest, ADimmerOverTheWholeCanvasDarkensWhatIsBeneathItAsIfDrawn) {
  const Ref<Node> walker = MakeWalker();
  const Ref<Node> canvas = MakeCanvas(R"(
      { "rect": { "position": [-150, -300], "size": 60 }, "components": { "Image": { "color": "#20c040" } } },
      { "name": "Dimmer", "rect": { "anchor": "stretch" }, "components": { "Image": { "color": "#080a18b3" } } },
      { "rect": { "position": [150, -300], "size": 60 }, "components": { "Image": { "color": "#ff0000" } } })");
  // A quad has four vertices, so this counts the quads recorded for the interface.
  const auto quadsRecorded = [&] {
    Frame frame;
    frame.Record(world, kHeight / kCanvasSize.y);
    return frame.quadVertices.size() / 4;
  };
  const Ref<Node> dimmer = canvas->Find("Dimmer");
  dimmer->SetActive(false);
  const std::size_t undimmed = quadsRecorded();
  const Picture before = Draw(2 * kWidth);
  dimmer->SetActive(true);
  const Picture after = Draw(2 * kWidth);
  // The dimmer must add no quad of its own, although the picture below has to look as if it had
  // been blended over.
  EXPECT_EQ(quadsRecorded(), undimmed);

  constexpr float kAlpha = 0xb3 / 255.0f;
  const Vec3 dim(8, 10, 24);
  const Vec2 chest = (Chest(walker).min + Chest(walker).max) / 2.0f;
  // The three points lie on the model, the bare sky and a square beneath the dimmer. With an alpha
  // of 179/255, about 0.70, the sky (0, 0, 102) becomes about (5.6, 7, 47).
  for (const Vec2 point : {chest, Vec2(0, 500), Vec2(-150, -300)}) {
    const Vec3 expected = Vec3(At(before, point)) * (1 - kAlpha) + dim * kAlpha;
    EXPECT_LE(glm::distance(Vec3(At(after, point)), expected), 2) << point.x << ", " << point.y;
  }
  // Neither what lies over the dimmer nor the bars beside the canvas are darkened.
  EXPECT_EQ(At(after, {150, -300}), Rgb(255, 0, 0));
  EXPECT_EQ(At(after, {370, 0}), Rgb(0));
}

TEST_F(RenderTest, AStillSceneIsToldFromOneThatChangedInAnyWay) {
  const Ref<Node> walker = MakeWalker();
  const Ref<Node> lamp = Make(R"({ "position": [0, 3, 0], "components": { "PointLight": {} } })");
  const Ref<Node> dimmer = MakeDimmer("#080a18b3");
  // Stops the walking clip, which would otherwise change the pose in each frame.
  Time::SetScale(0);
  StillScene still;
  // Compare both answers and remembers, so each call is measured against the one before it.
  const auto isStill = [&] {
    RunFrames(1);
    Frame frame;
    frame.Record(world, kHeight / kCanvasSize.y);
    return still.Compare(frame, {0, 0, kWidth, kHeight}, kWidth, kHeight);
  };
  // The first frame has nothing before it to be like.
  EXPECT_FALSE(isStill());
  EXPECT_TRUE(isStill());
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"a step",
       [&] {
         walker->Move({0.01f, 0, 0});
       }},
      {"a pose", [&] { walker->Get<ClipPlayer>()->Play("Attack_01", 0.35f); }},
      {"a parameter",
       [&] {
         walker->Get<ModelRenderer>()->parameters["_RimColor"] = {1, 0, 0, 1};
       }},
      {"a lamp",
       [&] {
         lamp->Move({0, 0.5f, 0});
       }},
      {"the fog", [&] { Atmosphere::Main()->fogStart += 1; }},
  };
  for (const auto& [change, make] : changes) {
    make();
    // A change must be noticed once and then become the new state to compare with; the second
    // check would fail if the old one were kept.
    EXPECT_FALSE(isStill()) << change;
    EXPECT_TRUE(isStill()) << change;
  }
  // A dimmer that fades leaves the scene as it was.
  dimmer->Get<Image>()->color.a = 0.3f;
  EXPECT_TRUE(isStill());
}

TEST_F(RenderTest, AStillSceneLooksAsIfDrawnAnew) {
  const Ref<Node> walker = MakeWalker();
  const Ref<Node> dimmer = MakeDimmer("#080a1800");
  Time::SetScale(0);
  const Picture drawn = Draw();
  // The second frame alike keeps a picture of the scene, under a dimmer; the third is drawn from it.
  dimmer->Get<Image>()->color.a = 0xb3 / 255.0f;
  // Both pictures are drawn, in this order, before the loop's body runs, so the two ways of making
  // the picture are held to the same result.
  for (const Picture& dimmed : {Draw(), Draw()}) {
    const Vec2 chest = (Chest(walker).min + Chest(walker).max) / 2.0f;
    for (const Vec2 point : {chest, Vec2(0, 500)}) {
      const Vec3 expected = glm::mix(Vec3(At(drawn, point)), Vec3(8, 10, 24), 0xb3 / 255.0f);
      EXPECT_LE(glm::distance(Vec3(At(dimmed, point)), expected), 2) << point.x << ", " << point.y;
    }
  }
  dimmer->Get<Image>()->color.a = 0;
  const Picture kept = Draw();
  // With the dimmer clear again, the whole canvas must match the first picture to within one step
  // of colour, so the kept scene may not have been darkened or shifted.
  EXPECT_EQ(Share(kWholeCanvas, [&](Vec2 at) { return glm::distance(Vec3(At(drawn, at)), Vec3(At(kept, at))) <= 1; }),
            1);

  // A picture kept too long would still show sky at the walker's new place.
  walker->Move({-3, 0, 0});
  EXPECT_GT(Inked(Chest(walker)), 0.95f);
}

TEST_F(RenderTest, AStillSceneIsDrawnAnewWhereTheFramebufferCannotBeCopied) {
  const Ref<Node> walker = MakeWalker();
  const Ref<Node> dimmer = MakeDimmer("#080a18b3");
  Time::SetScale(0);
  // Ten bits a channel and multisampled, which resolves into no picture of eight.
  const platform::HeadlessContext deep(kWidth, kHeight, 10);
  // Declared after its context so that it is destroyed while that still exists.
  Screen deepScreen;
  const auto chestColor = [&] {
    RunFrames(1);
    deepScreen.Draw(world, kWidth, kHeight);
    const Vec2 chest = (Chest(walker).min + Chest(walker).max) / 2.0f;
    const float scale = kHeight / kCanvasSize.y;
    // Mesa reads a multisampled framebuffer directly, one sample of each pixel, which is all alike inside the model.
    glm::u8vec4 pixel;
    // OpenGL counts rows from the bottom, so y is added here where At subtracts it.
    glReadPixels(FloorToInt(kWidth / 2.0f + chest.x * scale), FloorToInt(kHeight / 2.0f + chest.y * scale), 1, 1,
                 GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return Vec3(pixel);
  };
  // The colour without the dimmer comes first, as the base from which the dimmed one is worked
  // out.
  dimmer->SetActive(false);
  const Vec3 expected = glm::mix(chestColor(), Vec3(8, 10, 24), 0xb3 / 255.0f);
  dimmer->SetActive(true);
  // Three frames alike in a row, enough to pass through the stage where a still scene would be
  // kept and reused.
  for (int frame = 0; frame < 3; ++frame) EXPECT_LE(glm::distance(chestColor(), expected), 3) << frame;
}

TEST_F(RenderTest, NoRoadLetsTheSkyShowShortOfTheFog) {
  constexpr float kPieceLength = 135.93f;
  for (int road = 0; road < 6; ++road) {
    Scenes::Current().LoadNow("BattleScene" + std::to_string(road));
    // Magenta stands apart from the road's own colours, so an exact match marks the sky.
    Atmosphere::Main()->fogColor = {1, 0, 1, 1};
    // Seven positions, z from 0 to -120, carry the road through nearly one piece's length; the
    // second piece is set one length further on, so the seam between them moves through the view.
    for (float z = 0; z > -kPieceLength; z -= 20) {
      Scenes::Current().Find("场景A")->SetPosition({0, 8.2f, z});
      Scenes::Current().Find("场景B")->SetPosition({0, 8.2f, z + kPieceLength});
      const Picture picture = Draw();
      const auto sky = [&](Vec2 point) { return At(picture, point) == Rgb(255, 0, 255); };
      EXPECT_EQ(Share({kWholeCanvas.min, {360, 500}}, sky), 0) << "road " << road << " at " << z;
      // Makes sure that the sky can be seen at all; without it the check above would pass if the
      // magenta never reached the picture.
      EXPECT_GT(Share({{-30, 620}, {30, 640}}, sky), 0.5f) << "road " << road << " at " << z;
    }
  }
}

}  // namespace
}  // namespace engine
