#pragma once

#include "core/framework/Behaviour.h"

namespace engine {
class ModelRenderer;
}

namespace game {

/// Makes a rim of light throb around something that is going to blow up.
class ExplodeShine final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Enabled() override;
  void Update() override;

 private:
  Ref<ModelRenderer> Render;
  float _currentValue = 0;
  bool _isBigger = true;
};

}  // namespace game
