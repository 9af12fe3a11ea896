/*
 * Builds one kitchen from its area number. The area's placements table is loaded first and packed
 * with the stage, the canvas and the dish rig into a KitchenScene, which the builders of the room,
 * chef, machines, customers and screens then read. The loader gets two shutters on the canvas: the
 * first is shown at once, the second waits hidden.
 */
#include "scenes/kitchen/kitchen_scene.h"

#include "engine/world.h"
#include "kitchen/game_loader.h"
#include "kitchen/sorting_layers.h"
#include "model/sound/sound_manager.h"
#include "model/view/camera_scripts.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/chef_builder.h"
#include "scenes/kitchen/customer_builder.h"
#include "scenes/kitchen/lessons.h"
#include "scenes/kitchen/machine_placements.h"
#include "scenes/kitchen/screens/kitchen_screens.h"
#include "scenes/menus/toast_panel.h"

namespace zorvas {
namespace {

void BuildRoom(const KitchenScene& kitchen) {
  Node& camera = kitchen.stage.AddChild("Camera");
  if (kitchen.area == kCafeArea) {
    camera.Add<Resort3CameraScript>();
  } else {
    camera.Add<CameraScript>();
  }

  // Keys of the placements table, each naming a rig, with the layer for its picture.
  // ReadPlacements in kitchen_tables.cpp reads the same keys, so a new one belongs in both lists.
  constexpr std::pair<const char*, int> kScenery[] = {
      {"backdrop", layer::kBackdrop}, {"counter", layer::kCounter}, {"front", layer::kFrontCounter}};
  for (const auto& [key, sortingLayer] : kScenery) {
    kit::Animated(kitchen.stage, kitchen.placements.Get<std::string>(key))
        .GetNode()
        .SetSortingLayer(sortingLayer);
  }
}

// The loading picture as a shop's shutter, which its rig rolls up or down.
Animator& BuildShutter(Node& canvas, const std::string& rig) {
  Node& panel = canvas.AddChild("Loading").Stretch().SetSortingLayer(layer::kLoading).SetActive(false);
  panel.Add<TapTarget>();
  // The shutter hangs directly under the panel. BuildLoader relies on this when it takes the
  // animator's Parent() as the panel to show.
  Animator& shutter = kit::Animated(panel, rig);
  kit::Label(shutter.AddSocket("caption"), kit::Key("Loading"), {}, {520, 56}, kit::kTitle);
  return shutter;
}

void BuildLoader(const KitchenScene& kitchen) {
  auto& loader = kitchen.stage.AddChild("GameLoader").Add<GameLoader>();
  loader.loadingGameAnimator = BuildShutter(kitchen.canvas, "kitchen/shutter-up");
  loader.loadingGamePanel = loader.loadingGameAnimator->GetNode().Parent()->SetActive(true);
  loader.loadingMapAnimator = BuildShutter(kitchen.canvas, "kitchen/shutter-down");
  loader.loadingMapAnimator->OnEvent("PlaySound", [] { PlaySound(SoundId::LOADING_SOUND); });
  loader.loadingMapPanel = loader.loadingMapAnimator->GetNode().Parent();
}

}  // namespace

void BuildKitchenScene(World& world, int area) {
  const Table placements = Table::Load(std::string(kAreaNames.at(area)) + "/placements");
  // This object is gone when the function returns, while the nodes it refers to stay. A callback
  // that runs later must hold a copy, as the machine templates do.
  const KitchenScene kitchen{world.Stage(), world.Canvas(), area, placements,
                             placements.Get<std::string>("dish")};

  BuildRoom(kitchen);
  BuildChef(kitchen);
  BuildMachinePlacements(kitchen);
  BuildCustomerManager(kitchen);
  BuildKitchenScreens(kitchen);
  BuildLessons(kitchen.canvas);
  BuildToaster();

  // Last, so that everything else has started when it loads the level.
  BuildLoader(kitchen);
}

}  // namespace zorvas
