/*
 * Reads a material from its JSON file and checks that its fragment shader exists, so that a
 * misspelt name fails while loading, with the file named.
 */
#include "engine/render/Material.h"

#include "engine/scene/Faults.h"
#include "engine/scene/Fields.h"

namespace engine {

Asset<Material> Material::Load(const std::string& path) {
  auto material = std::make_shared<Material>(ReadAsset<Material>(path));
  if (!assets::Exists("Shaders/" + material->shader + ".frag")) {
    throw FatalError(path + ".json: there is no shader \"" + material->shader + "\"");
  }
  return material;
}

void Material::Describe(Fields& fields) { BIND(fields, shader, blend, texture, parameters); }

}  // namespace engine
