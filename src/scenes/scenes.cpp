#include "scenes/scenes.h"

#include "engine/world.h"
#include "model/start_model.h"
#include "services/start_services.h"

namespace zorvas {

void RegisterScenes(World& world) {
  world.RegisterScene(0, [](World&) {
    StartModel();
    StartServices();
  });
}

}  // namespace zorvas
