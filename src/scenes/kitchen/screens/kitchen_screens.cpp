/*
 * Puts the level's whole interface on the canvas, in layers. The HUD and fly-in effects come
 * first, then UIManager, then the panels, which are stored in its AllPanel table by index. The
 * order is needed: some panel builders call UIManager::Instance() or the fly-in effect while they
 * run.
 */
#include "scenes/kitchen/screens/kitchen_screens.h"

#include "engine/animation/tween.h"
#include "kitchen/effects/paper_effect.h"
#include "kitchen/screens/ui_manager.h"
#include "kitchen/sorting_layers.h"
#include "scenes/common/fly_ins.h"
#include "scenes/kitchen/effect_builders.h"
#include "scenes/kitchen/screens/panels.h"
#include "scenes/kitchen/screens/pieces.h"

namespace zorvas {
namespace {

class FadeInWhenShown : public Component {
  // Starts from transparent at each showing and takes as long as a popup does to open. Real time
  // keeps the fade going while the game's clock is stopped.
  void OnEnable() override { FadeTo(GetNode().SetAlpha(0), 1, Popup::kOpenSeconds, {.realTime = true}); }
};

}  // namespace

void BuildKitchenScreens(const KitchenScene& kitchen) {
  Node& canvas = kitchen.canvas;
  BuildHud(canvas.AddChild("Hud").Stretch().SetSortingLayer(layer::kHud));
  BuildHudEffect(canvas).GetNode().SetSortingLayer(layer::kHud);
  BuildIngameGameHudEffect(canvas).GetNode().SetSortingLayer(layer::kFlyIns);

  Node& panels = canvas.AddChild("Panels").Stretch().SetSortingLayer(layer::kPanels);
  auto& ui = panels.Add<UIManager>();
  ui.HudCanvasBlackLayer = kit::Dimmer(panels, kit::Backdrop::kBlurred).SetActive(false);
  // Added after the layer is switched off, so the first fade belongs to the first showing.
  ui.HudCanvasBlackLayer->Add<FadeInWhenShown>();

  BuildPauseMenu(kitchen, panels);
  ui.AllPanel[UIManager::kLeaveLevel] = BuildLeaveLevel(panels);
  ui.AllPanel[UIManager::kRecipeBook] = BuildRecipeBook(kitchen, panels);
  ui.AllPanel[UIManager::kSoClose] = BuildSoCloseOffer(panels);
  ui.AllPanel[UIManager::kShop] = BuildIngameShop(panels);
  ui.AllPanel[UIManager::kLevelEnd] = BuildLevelEndBanner(panels);
  ui.AllPanel[UIManager::kResult] = BuildResultScreen(kitchen, panels);
  ui.AllPanel[UIManager::kRateUs] = BuildRateUs(panels);
  // Not entered in AllPanel: its GameOver component holds the popup itself.
  BuildAllLevelsDone(panels);

  // A child of the canvas with a layer of its own, so the confetti is not bound to the panels'
  // layer.
  ui.PaperEffectObject = BuildPaperEffect(canvas);
  ui.PaperEffectObject->GetNode().SetSortingLayer(layer::kCelebration);
}

}  // namespace zorvas
