/*
 * Puts the status bar, settings, popups, about screens and toaster into the map scene's layers and
 * registers the three popups with the manager.
 */
#include "scenes/menus/menu_panels.h"

#include "menus/daily/congratulations.h"
#include "menus/offers/offer_sequence.h"
#include "scenes/map/map_scene.h"
#include "scenes/menus/toast_panel.h"

namespace zorvas {

void BuildMenuPanels(const MapScene& scene) {
  BuildStatusBar(scene.Layer(MapLayer::kStatusBar));
  BuildSettingsPanel(scene.Layer(MapLayer::kStatusBar));

  GameManager& manager = scene.manager;
  manager.Register(MapPanel::kSupplies, BuildSuppliesPopup(scene.Layer(MapLayer::kTopBarPanels)));
  manager.Register(MapPanel::kDailyBonus, BuildDailyBonusPopup(scene.Layer(MapLayer::kPopups)));
  const auto pay = [] { Congratulations::Instance()->AddReward(); };
  // The starter pack waits until the popup has closed. AddReward is called at both the start and
  // the end of one closing, so it must bear a second call.
  const auto payAndOffer = [pay] {
    pay();
    OfferSequence::Instance()->openNewStarterPack();
  };
  manager.Register(MapPanel::kCongratulation, BuildCongratulationPopup(scene.Layer(MapLayer::kPopups)),
                   {.closing = pay, .closed = payAndOffer});

  manager.AboutPanel = BuildAboutScreens(scene.Layer(MapLayer::kNotices));
  BuildToaster();
}

}  // namespace zorvas
