#pragma once

#include <map>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Fields;

NAMED_ENUM(Blend, Opaque, Alpha, Add);

/// Values for a shader's uniforms, by name. A float uniform takes x.
using ShaderParameters = std::map<std::string, Vec4>;

/// How a surface is drawn: a JSON file among the assets.
struct Material {
  static Asset<Material> Load(const std::string& path);
  void Describe(Fields& fields);

  /// The name of its source in the folder Shaders: "Model" for models; for quads, any of the other fragment shaders.
  std::string shader;
  Blend blend = Blend::Opaque;
  Asset<Texture> texture;
  ShaderParameters parameters;
};

}  // namespace engine
