#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/GlObject.h"
#include "engine/render/Material.h"

namespace engine {

/// A compiled shader of the folder Shaders: <name>.frag, with <name>.vert or else Quad.vert. It remembers its uniforms'
/// values, because every change of one makes a software rasteriser finish what it has queued.
class Program {
 public:
  /// Throws a FatalError that names the file if it does not compile.
  explicit Program(const std::string& name);
  Program(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(program_); }

  // The program must be in use. A uniform that it lacks is ignored; one of fewer components takes the first of them.

  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, Vec3 value) { Set(name, Vec4(value, 0)); }
  void Set(std::string_view name, float value) { Set(name, Vec4(value)); }
  void Set(std::string_view name, const Mat4& value);
  /// Sets all the uniforms whose names begin with "_": from `own`, else from `shared`, else to 0.
  void SetParameters(const ShaderParameters& own, const ShaderParameters& shared);

 private:
  struct Uniform {
    void Set(Vec4 to);

    GLint location;
    GLenum type;
    Mat4 value{0};
  };

  GLuint program_;
  std::map<std::string, Uniform, std::less<>> uniforms_;
};

}  // namespace engine
