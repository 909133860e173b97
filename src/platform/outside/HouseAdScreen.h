#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

/// One house advertisement, over the whole screen: a poster of a gun or an elite, a countdown, and a button to close
/// it early.
class HouseAdScreen final : public engine::Component {
 public:
  struct Showing {
    /// The posters take turns.
    int turn = 0;
    bool rewarded = false;
    bool chinese = false;
  };

  /// Calls `close` once: when the countdown has run out, or when the viewer leaves before that.
  void Show(Showing showing, std::function<void(bool ranToEnd)> close);

  void Describe(engine::Fields& fields) override;

 private:
  /// The English and the Chinese of one text.
  struct Words {
    std::string en;
    std::string zh;

    const std::string& In(bool chinese) const { return chinese ? zh : en; }
    void Describe(engine::Fields& fields);
  };

  struct Poster {
    engine::Asset<engine::Sprite> picture;
    engine::Asset<engine::Sprite> ribbon;
    engine::Color ground;
    engine::Color light;
    /// In degrees.
    float tilt = 0;
    Words heading;
    Words title;
    Words pitch;

    void Describe(engine::Fields& fields);
  };

  void Dress(const Poster& poster, bool chinese);
  void Animate();
  engine::Routine CountDown();
  void Finish(bool ranToEnd);

  float seconds = 3;
  std::vector<Poster> posters;
  Words videoHint;
  Words interstitialHint;
  engine::Ref<engine::Image> Ground, Glow, Rays, Picture, Ribbon, Dial;
  engine::Ref<engine::Text> Heading, Title, Pitch, Hint, Countdown;
  engine::Ref<engine::Button> Close;

  std::function<void(bool)> close_;
};

}  // namespace platform
