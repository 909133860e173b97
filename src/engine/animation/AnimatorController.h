#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace engine {

class Fields;

/// The rules by which an Animator picks clips: a JSON file in the folder Animators.
struct AnimatorController {
  struct State {
    void Describe(Fields& fields);

    /// None lets the layers below show.
    std::string clip;
    bool loops = true;
    /// The float that sets the clip's speed, if any.
    std::string speed;
  };

  /// Taken when all its conditions hold.
  struct Transition {
    void Describe(Fields& fields);

    /// Empty for every state but the one it leads to.
    std::vector<std::string> from;
    std::string to;
    std::map<std::string, bool> flags;
    /// Floats that must be over, and under, these values.
    std::map<std::string, float> above;
    std::map<std::string, float> below;
    /// Waits for the clip to end its round.
    bool atEnd = false;
    float fadeSeconds = 0.15f;
  };

  struct Layer {
    void Describe(Fields& fields);

    /// The layer moves this bone and those under it; empty for the whole body.
    std::string bone;
    std::string start;
    std::map<std::string, State> states;
    /// The first that holds is taken.
    std::vector<Transition> transitions;
  };

  static Asset<AnimatorController> Load(const std::string& path);
  void Describe(Fields& fields);

  /// The parameters, with their first values.
  std::map<std::string, bool> flags;
  std::map<std::string, float> floats;
  /// Each is laid over those before it.
  std::vector<Layer> layers;
};

}  // namespace engine
