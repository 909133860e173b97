#pragma once

#include <queue>

#include "core/framework/Behaviour.h"
#include "engine/ui/Text.h"

namespace game {

/// The coins or the gems on the top bar: a number, and the bursts of pieces that fly to it from a reward.
class CurrencyCounter final : public Behaviour {
 public:
  void SetAmount(int amount) { Label->SetText(std::to_string(amount)); }
  /// Scatters pieces around that place of the canvas and draws them in, on real time.
  void FlyFrom(Vec3 pos);

  void Describe(Fields& fields) override;

 private:
  Ref<Node> TakeBurst();
  void Fly(const Ref<Node>& piece);
  /// The throb of a landing piece.
  void ChangeScale();

  /// Where the pieces fly to.
  Ref<Node> Icon;
  Ref<Text> Label;
  /// Inactive. Its children are the pieces, of which at least half fly.
  Ref<Node> BurstTemplate;
  Vec3 vector3Dot2{1.25f};
  /// The bursts made so far, oldest first.
  std::queue<Ref<Node>> bursts_;
};

}  // namespace game
