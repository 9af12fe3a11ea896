#include "scenes/scenes.h"

#include "engine/world.h"

namespace zorvas {

void RegisterScenes(World& world) {
  world.RegisterScene(0, [](World&) {});
}

}  // namespace zorvas
