/*
 * Builds a program from its shader files, and throws with the first line of the driver's log if a
 * step fails. The constructor then lists the active uniforms by name; the setters look a name up
 * there and compare the new value with the remembered one, so that only a change reaches OpenGL.
 * glUniform writes to whichever program is in use, so Use must come before the setters, or the
 * remembered values would no longer match the real ones.
 */
#include "engine/render/Program.h"

#include <fmt/core.h>

#include <array>

#include "engine/scene/Faults.h"

namespace engine {
namespace {

using Text = std::array<char, 512>;

[[noreturn]] void Fail(std::string_view file, std::string_view log) {
  throw FatalError(fmt::format("{}: {}", file, log.substr(0, log.find('\n'))));
}

void Attach(GLuint program, GLenum stage, const std::string& file) {
  // GLSL wants #version before anything else, so the files must not carry their own. The #line
  // makes the driver count errors from the file's own first line, not from that of Common.glsl.
  const std::string source =
      fmt::format("#version 300 es\n{}\n#line 1\n{}", assets::Read("Shaders/Common.glsl"), assets::Read(file));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It lives on until the program is deleted.
  glDeleteShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  Text log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  Fail(file, log.data());
}

}  // namespace

Program::Program(const std::string& name) : program_(glCreateProgram()) {
  const std::string path = "Shaders/" + name;
  Attach(program_, GL_VERTEX_SHADER, assets::Exists(path + ".vert") ? path + ".vert" : "Shaders/Quad.vert");
  Attach(program_, GL_FRAGMENT_SHADER, path + ".frag");
  glLinkProgram(program_);

  Text text{};
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    glGetProgramInfoLog(program_, text.size(), nullptr, text.data());
    Fail(path, text.data());
  }

  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_, i, text.size(), nullptr, &size, &type, text.data());
    // The remembered value starts at 0, as a uniform does after linking, so a first value of 0
    // needs no call.
    uniforms_.emplace(text.data(), Uniform{glGetUniformLocation(program_, text.data()), type});
  }
}

Program::~Program() { glDeleteProgram(program_); }

void Program::Uniform::Set(Vec4 to) {
  if (value[0] == to) return;
  value[0] = to;
  // Types without a case, such as samplers, send nothing, so a sampler stays at texture unit 0.
  switch (type) {
    case GL_FLOAT: return glUniform1fv(location, 1, &to.x);
    case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &to.x);
    case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &to.x);
    case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &to.x);
    default: return;
  }
}

void Program::Set(std::string_view name, Vec4 value) {
  if (const auto found = uniforms_.find(name); found != uniforms_.end()) found->second.Set(value);
}

void Program::Set(std::string_view name, const Mat4& value) {
  const auto found = uniforms_.find(name);
  if (found == uniforms_.end() || found->second.value == value) return;
  found->second.value = value;
  glUniformMatrix4fv(found->second.location, 1, GL_FALSE, &value[0].x);
}

void Program::SetParameters(const ShaderParameters& own, const ShaderParameters& shared) {
  // The map is sorted, so the names with "_" stand together. A uniform found in neither set goes
  // back to 0, or it would keep the value of the draw before.
  for (auto it = uniforms_.lower_bound("_"); it != uniforms_.end() && it->first.starts_with('_'); ++it) {
    const ShaderParameters& source = own.contains(it->first) ? own : shared;
    const auto found = source.find(it->first);
    it->second.Set(found == source.end() ? Vec4(0) : found->second);
  }
}

}  // namespace engine
