/*
 * Ties scene indices and names to the functions that build them, and gives the package check the
 * reader for the kitchen's tables; three areas share one kitchen builder and differ just in the
 * area passed.
 */
#include "scenes/scenes.h"

#include "engine/world.h"
#include "model/design/level_designer.h"
#include "scenes/kitchen/kitchen_scene.h"
#include "scenes/kitchen/kitchen_tables.h"
#include "scenes/map/map_scene.h"
#include "scenes/startup/startup_scene.h"
#include "services/packages/package_check.h"

namespace zorvas {

void RegisterScenes(World& world) {
  world.RegisterScene(0, BuildStartupScene);
  world.RegisterScene(LevelDesigner::MAP_SCENE_INDEX, BuildMapScene);
  world.RegisterScene(LevelDesigner::CHAWL_SCENE_INDEX,
                      [](World& scene) { BuildKitchenScene(scene, kChawlArea); });
  // The builder captures `area` by value, since a reference would dangle once the loop moves on.
  for (const int area : {kCanteenArea, kCafeArea}) {
    world.RegisterScene(std::string(kAreaNames[area]),
                        [area](World& scene) { BuildKitchenScene(scene, area); });
  }
  package_check::SetTableReader(ReadKitchenTables);
}

}  // namespace zorvas
