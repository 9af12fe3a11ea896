/*
 * Sets up the whole map under the world's canvas: first the manager and the screen, then one
 * stretched node for each layer, then every part in turn. The parts reach their layer and the
 * manager through a MapScene that lives only as long as BuildMapScene runs.
 */
#include "scenes/map/map_scene.h"

#include "engine/animation/animator.h"
#include "engine/world.h"
#include "progression/map/map_screen.h"
#include "scenes/common/fly_ins.h"
#include "scenes/common/language_picker.h"
#include "scenes/map/map_parts.h"
#include "scenes/map/notices/notices.h"
#include "scenes/map/shops/shops.h"
#include "scenes/menus/menu_panels.h"
#include "scenes/promo/cross_promotion.h"
#include "scenes/startup/loading_screen.h"

namespace zorvas {
namespace {

void BuildLanguagePopup(const MapScene& scene) {
  const LanguagePicker picker = BuildLanguagePicker(scene.Layer(MapLayer::kNotices), /*firstStart=*/false);
  // Captures the manager and not scene, which is gone by the time the player has picked a
  // language.
  picker.handler.finished.Connect([&manager = scene.manager] { manager.CloseLanguagePanel(); });
  scene.manager.Register(MapPanel::kLanguage, picker.popup);
}

Animator& AddLoading(const MapScene& scene, MapPanel id, const std::string& name) {
  const Loading& loading = BuildLoadingScreen(scene.Layer(MapLayer::kLoading), name);
  // The loading screen brings no popup of its own, so one is added for the manager to register.
  scene.manager.Register(id, loading.GetNode().Add<Popup>());
  return *loading.loadingAnimator;
}

}  // namespace

void BuildMapScene(World& world) {
  Node& controller = world.Canvas().AddChild("Map");
  MapScene scene{controller.Add<GameManager>(), controller.Add<MapScreen>()};
  // Must come before every builder, since Layer() dereferences these pointers. The nodes are
  // created in the order of MapLayer, which puts them from back to front.
  for (Node*& layer : scene.layers) layer = &world.Canvas().AddChild("layer").Stretch();

  BuildTown(scene);
  BuildBalloon(scene);
  BuildSideButtons(scene);
  BuildLevelList(scene);
  BuildUpgradeScreen(scene);
  BuildStartPopup(scene);
  BuildAvatarShop(scene);
  BuildMapShop(scene);
  BuildGamesServicePanel(scene);
  BuildOffers(scene);
  BuildRewardOffers(scene);
  BuildAreaPopups(scene);
  BuildQuitPopup(scene);
  BuildCrossPromotionPopup(scene);
  BuildLanguagePopup(scene);
  BuildXpLevelUpScreen(scene);
  BuildNotices(scene);
  BuildMapHelp(scene);
  BuildGameHudEffect(scene.Layer(MapLayer::kFlyIns));
  BuildMenuPanels(scene);

  // The manager also keeps each loading animator, besides the registered popup.
  scene.manager.loadingGame = AddLoading(scene, MapPanel::kLevelLoading, "LevelLoading");
  scene.manager.loadingMap = AddLoading(scene, MapPanel::kMapLoading, "MapLoading");
}

}  // namespace zorvas
