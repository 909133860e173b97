#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

/// The base of nodes and components: something that can be destroyed while others still hold a Ref to it.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Where the object is, for messages: "Canvas/Panel/Button".
  virtual std::string Path() const = 0;
  bool IsAlive() const { return life_->alive; }

 protected:
  /// From now on every Ref to this reads as absent.
  void Expire() { life_->alive = false; }

 private:
  template <class T>
  friend class Ref;

  /// Outlives the object for as long as a Ref points at it.
  struct Life {
    int holders = 1;
    bool alive = true;
  };
  static void Release(Life* life);

  Life* life_ = new Life;
};

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowAbsent();

/// A checked handle to a node or component. It reads as absent (false) once its target is destroyed, and throws when
/// used while absent.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : Ref(target, target ? static_cast<const Object*>(target)->life_ : nullptr) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Get(), other.life_) {}
  Ref(const Ref& other) : Ref(other.target_, other.life_) {}
  Ref(Ref&& other) noexcept : target_(other.target_), life_(std::exchange(other.life_, nullptr)) {}
  ~Ref() {
    if (life_) Object::Release(life_);
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }

  /// The target, or null while absent.
  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowAbsent();
    return target;
  }

  /// The same target as another type; absent if it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Ref;

  Ref(T* target, Object::Life* life) : target_(target), life_(life) {
    if (life_) ++life_->holders;
  }

  T* target_ = nullptr;
  Object::Life* life_ = nullptr;
};

}  // namespace engine
