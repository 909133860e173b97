#pragma once

#include <map>

#include "engine/assets/Assets.h"
#include "engine/ui/Layout.h"

namespace engine {

/// A picture of the interface, such as "Sprites/ui/panel": a PNG with one pixel to the canvas unit, and its nine-slice
/// borders from Sprites/slices.json. It is decoded only when it is drawn.
struct Sprite {
  static Asset<Sprite> Load(const std::string& path);

  std::string path;
  Vec2 size{0};
  Insets borders;
};

/// The sprites of a folder, such as "Sprites/EquipIcon", by name.
class Atlas {
 public:
  static Asset<Atlas> Load(const std::string& folder);

  /// Null if there is none of that name.
  Asset<Sprite> Find(const std::string& name) const;

 private:
  std::map<std::string, Asset<Sprite>> sprites_;
};

}  // namespace engine
