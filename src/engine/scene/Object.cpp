/*
 * Ends an object's life record, which the object and its Refs share and the last holder deletes,
 * and makes readable type names.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {

Object::~Object() {
  Expire();
  Release(life_);
}

void Object::Release(Life* life) {
  if (--life->holders == 0) delete life;
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first '<' ignores scopes inside template arguments:
  // "engine::Ref<engine::Node>" gives "Ref<engine::Node>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowAbsent() { throw std::logic_error("used a reference to an object that is absent"); }

}  // namespace engine
