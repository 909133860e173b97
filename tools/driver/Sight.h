#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace driver {

class Driver;

struct Control {
  std::string path;
  /// Its top left.
  engine::Vec2 corner;
  engine::Vec2 size;
  /// Its own, or the label of a control that reacts to the pointer.
  std::optional<std::string> text;
};

/// One look at the screen as the player has it: at the advertisement while one shows, otherwise at the game. Let no
/// frame pass while it lives. Points are canvas units from the top left, and paths are those of Paths.h. Whatever takes
/// a path throws, with the reason, if the object does not allow it.
class Sight {
 public:
  explicit Sight(Driver& driver);

  /// Back to front.
  std::vector<Control> Controls() const;
  /// Whether there is such an object, with something of it on the screen. It may lie under another.
  bool Sees(std::string_view path) const;
  /// Whether there is such an object, and a touch at its centre reaches it.
  bool CanTouch(std::string_view path) const;
  /// The first text shown on or inside the object.
  std::string TextOf(std::string_view path) const;
  /// Of the input field that is being edited.
  std::string FocusedText() const;

  engine::Vec2 CentreOf(std::string_view path) const;
  /// The object's centre, provided that a touch there reaches it.
  engine::Vec2 PointToTouch(std::string_view path) const;
  /// The centre of some control that a touch would reach, if a few tries find one.
  std::optional<engine::Vec2> PickTarget(engine::Random& dice) const;

 private:
  engine::World::Scope scope_;
};

}  // namespace driver
