// Draws the contact sheets of the enemies and the roads from the battle camera: `grimvale-sheets docs`.

#include <fmt/core.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "platform/HeadlessContext.h"

namespace {

using namespace engine;
using Pixels = glm::ivec2;

constexpr int kJpegQuality = 84;
const Pixels kRoadShot{540, 960};
// Initialised after kRoadShot, on which it depends; the order of the two matters.
const Pixels kEnemyShot = 2 * kRoadShot;
// Holds six small cells of 270 pixels, or three of 540, which is also the width of a road shot.
constexpr int kSheetWidth = 1620;
const Pixels kSmallCell{kSheetWidth / 6, 330};
const Pixels kLargeCell{kSheetWidth / 3, 560};
/// Where in its cell a model stands and its caption lies, as shares of the height from the top.
constexpr float kFeetLine = 0.73f;
constexpr float kCaptionLine = 0.94f;
// These are left out of the small cells and drawn after them in large ones, in this order.
constexpr std::array kElites{"Elite", "BigHand", "SixFeet", "BigSpider", "Scorpion", "Pillar"};
// The index of a name is the number of its BattleScene, so the order must match the scenes.
constexpr std::array kRoads{"Suburb", "Desert highway", "Swamp", "Ruined city", "Industrial yard", "Snowy pass"};

/// A picture that is filled with cells, row by row.
class Sheet {
 public:
  // Copies the part of the shot at `corner` into the next free cell; that part must lie within the
  // shot. Six cells of 270 by 330 fill a row, and the seventh starts at x 0, y 330. A larger cell
  // that still fits joins the current row and makes it taller.
  void Add(const Picture& shot, Pixels corner, Pixels size) {
    if (next_.x + size.x > kSheetWidth) next_ = {0, height_};
    height_ = std::max(height_, next_.y + size.y);
    // Four bytes a pixel. As the width is fixed, growing the buffer leaves the finished rows where
    // they are.
    pixels_.resize(4 * kSheetWidth * height_);
    for (int y = 0; y < size.y; ++y) {
      std::copy_n(&shot.pixels.at(4 * ((corner.y + y) * shot.width + corner.x)), 4 * size.x,
                  &pixels_[4 * ((next_.y + y) * kSheetWidth + next_.x)]);
    }
    next_.x += size.x;
  }

  void Save(const std::string& file) const {
    if (!stbi_write_jpg(file.c_str(), kSheetWidth, height_, 4, pixels_.data(), kJpegQuality)) {
      throw std::runtime_error(file + ": cannot be written");
    }
  }

 private:
  std::vector<std::uint8_t> pixels_;
  int height_ = 0;
  Pixels next_{0};
};

// The additive scene has to come second, to join the road.
void LoadRoad(int road) {
  Scenes::Current().LoadNow(fmt::format("BattleScene{}", road));
  Scenes::Current().LoadNow("ContactSheet", Scenes::Mode::Additive);
}

Picture Shoot(Screen& screen, Pixels size, const std::string& caption, float captionY, float typeSize) {
  const Ref<Text> text = Scenes::Current().FindFirst<Text>();
  text->SetText(caption);
  text->size = typeSize;
  text->node->Get<Rect>()->SetAnchoredY(captionY);
  World::Current().Frame(0.1);
  screen.Draw(World::Current(), size.x, size.y);
  return screen.Read(size.x, size.y);
}

// Puts the model on the one shared subject, then cuts a cell out of a full shot so that the feet
// and the caption lie on the same lines in every cell of that size.
void AddEnemy(Screen& screen, Sheet& sheet, const std::string& name, Pixels cell) {
  const Ref<Node> subject = Scenes::Current().Find("Subject");
  const Ref<ModelRenderer> renderer = subject->Get<ModelRenderer>();
  renderer->model = assets::Load<Model>("Models/enemies/" + name);
  renderer->shadowRadius = cell == kLargeCell ? 3.0f : 1.2f;
  const Ref<ClipPlayer> player = subject->Get<ClipPlayer>();
  player->Stop();
  // The last of these that the model has is the one that shows.
  for (const char* clip : {"Idle", "weaponWalkdp", "Run", "Walk_01", "Walk"}) player->Play(clip);
  player->Play("Born", player->Length("Born") * 0.8f);

  // Viewport height counts from the bottom and picture rows from the top, hence the subtraction:
  // 0.4 gives row 1152 of 1920.
  const float feet = (1 - Camera::Main()->WorldToViewport(subject->Position()).y) * kEnemyShot.y;
  // For a small cell and feet at row 1152, the corner is (1080 - 270) / 2 = 405 across and 1152 -
  // 0.73 * 330 = 911 down.
  const Pixels corner((kEnemyShot.x - cell.x) / 2, feet - kFeetLine * cell.y);
  // Turns a picture row into a canvas offset from the middle, upwards positive. With the corner at
  // 911, the caption is at row 1221, which is 0.136 of the canvas height below the middle.
  const float captionY = (0.5f - (corner.y + kCaptionLine * cell.y) / kEnemyShot.y) * kCanvasSize.y;
  sheet.Add(Shoot(screen, kEnemyShot, name, captionY, 17), corner, cell);
}

void DrawEnemies(Screen& screen, const std::string& file) {
  LoadRoad(1);
  Sheet sheet;
  for (const std::string& path : assets::FindAll("Models/enemies", ".glb")) {
    const std::string name = path.substr(path.rfind('/') + 1);
    if (std::ranges::count(kElites, name) == 0) AddEnemy(screen, sheet, name, kSmallCell);
  }
  for (const char* name : kElites) AddEnemy(screen, sheet, name, kLargeCell);
  sheet.Save(file);
}

void DrawRoads(Screen& screen, const std::string& file) {
  Sheet sheet;
  // Three roads fit in a row, so the six make a sheet of 1620 by 1920.
  for (int road = 0; road < std::ssize(kRoads); ++road) {
    LoadRoad(road);
    sheet.Add(Shoot(screen, kRoadShot, kRoads[road], -590, 44), Pixels(0), kRoadShot);
  }
  sheet.Save(file);
}

}  // namespace

int main(int count, char** arguments) try {
  if (count != 2) throw std::invalid_argument("usage: grimvale-sheets FOLDER");
  const std::string folder = arguments[1];
  const AssetFolders folders({SOURCE_DIR "/tools/sheets/assets", SOURCE_DIR "/assets"});
  // Sized for the larger of the two kinds of shot. It is declared before the screen and the world,
  // so it is destroyed after them.
  const platform::HeadlessContext context(kEnemyShot.x, kEnemyShot.y);
  Screen screen;
  World world;
  DrawEnemies(screen, folder + "/enemies.jpg");
  DrawRoads(screen, folder + "/roads.jpg");
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
