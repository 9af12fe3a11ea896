#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace zorvas {

// Anything a Handle can point at.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

 private:
  friend class Node;
  template <class T>
  friend class Handle;

  void Expire() { *alive_ = false; }

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsentObject();

// A weak reference: once its object is destroyed it reads as absent. Following an absent handle throws.
// T may be incomplete where the handle is only declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object), alive_(object ? object->alive_ : nullptr) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowAbsentObject();
    return *object_;
  }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace zorvas
