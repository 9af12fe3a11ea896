#include "scenes/scenes.h"

#include "engine/world.h"
#include "model/design/level_designer.h"
#include "model/start_model.h"
#include "scenes/kitchen/kitchen_scene.h"
#include "scenes/map/map_scene.h"
#include "services/start_services.h"

namespace zorvas {

void RegisterScenes(World& world) {
  world.RegisterScene(0, [](World& scene) {
    StartModel();
    StartServices();
    scene.LoadScene(LevelDesigner::MAP_SCENE_INDEX);
  });
  world.RegisterScene(LevelDesigner::MAP_SCENE_INDEX, BuildMapScene);
  world.RegisterScene(LevelDesigner::CHAWL_SCENE_INDEX,
                      [](World& scene) { BuildKitchenScene(scene, kChawlArea); });
  for (const int area : {kCanteenArea, kCafeArea}) {
    world.RegisterScene(std::string(kAreaNames[area]),
                        [area](World& scene) { BuildKitchenScene(scene, area); });
  }
}

}  // namespace zorvas
