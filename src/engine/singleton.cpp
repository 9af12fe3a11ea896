/*
 * Adds a node to the kept stage, named after the demangled type, or the raw name if demangling
 * fails.
 */
#include "engine/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/world.h"

namespace zorvas {

Node& AddSingletonNode(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return World::Current().KeptStage().AddChild(std::string("(singleton) ") +
                                               (name ? name.get() : type.name()));
}

}  // namespace zorvas
