/*
 * Describes pictures without keeping their pixels, and gathers them by folder. A sprite takes its
 * size from the texture and its borders from one table shared by the folder. An atlas loads every
 * picture found in its folder and keys it by bare name for Find.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Data.h"
#include "engine/scene/Faults.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "Sprites/";

Insets BordersOf(const std::string& path) {
  Insets borders;
  if (!path.starts_with(kFolder)) return borders;
  const Data slices = Data::Open("Sprites/slices");
  // The table's keys leave the folder out: "Sprites/ui/panel" is looked up as "ui/panel".
  const std::string name = path.substr(kFolder.size());
  if (slices.Has(name)) borders.Read(slices[name]);
  return borders;
}

}  // namespace

Asset<Sprite> Sprite::Load(const std::string& path) {
  // Not kept: a sprite is drawn from the sheets.
  const Asset<Texture> texture = Texture::Load(path);
  return std::make_shared<Sprite>(Sprite{path, Vec2(texture->Width(), texture->Height()), BordersOf(path)});
}

Asset<Atlas> Atlas::Load(const std::string& folder) {
  auto atlas = std::make_shared<Atlas>();
  for (const std::string& path : assets::FindAll(folder, ".png")) {
    // The one added skips the slash after the folder, so the folder must be given without a
    // trailing slash.
    atlas->sprites_[path.substr(folder.size() + 1)] = assets::Load<Sprite>(path);
  }
  if (atlas->sprites_.empty()) throw FatalError(folder + ": there are no sprites in this folder");
  return atlas;
}

Asset<Sprite> Atlas::Find(const std::string& name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : found->second;
}

}  // namespace engine
