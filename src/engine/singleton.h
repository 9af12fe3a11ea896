#pragma once

#include <typeinfo>

#include "engine/node.h"

namespace zorvas {

// Base of a component of which there is one at a time, placed by a scene's builder. It is known from the
// moment it is added, active or not, and is absent again once destroyed.
template <class T>
class Unique : public Component {
 public:
  // Null when absent; never creates one.
  static T* Find() { return static_cast<T*>(held_.Get()); }

 protected:
  Unique() {
    if (!held_) held_ = this;
  }

  static inline Handle<Component> held_;
};

// A screen's component: looking it up from another scene answers null.
template <class T>
class SceneSingleton : public Unique<T> {
 public:
  static T* Instance() { return Unique<T>::Find(); }
};

// A node named "(singleton) " plus the type's name, which survives scene loads.
Node& AddSingletonNode(const std::type_info& type);

// A long-lived manager: the one placed in the scene, or else one created on first use and kept across scene
// loads.
template <class T>
class Singleton : public Unique<T> {
 public:
  static T& Instance() {
    if (!Unique<T>::Find()) {
      Node& node = AddSingletonNode(typeid(T));
      node.Add<T>();
      node.Wake();
    }
    return *Unique<T>::Find();
  }
  static void SetInstance(T& instance) { Unique<T>::held_ = &instance; }
};

}  // namespace zorvas
