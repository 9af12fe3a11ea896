#pragma once

#include "scenes/kitchen/kitchen_scene.h"

// The builders behind BuildKitchenScreens. Each adds its screen to `parent`, which fills the canvas; a popup
// comes back closed.
namespace zorvas {

class Popup;

void BuildHud(Node& parent);
void BuildPauseMenu(const KitchenScene& kitchen, Node& parent);
Popup& BuildLeaveLevel(Node& parent);
Popup& BuildRecipeBook(const KitchenScene& kitchen, Node& parent);
Popup& BuildSoCloseOffer(Node& parent);
// Also gives the in-level fly-in its counters.
Popup& BuildIngameShop(Node& parent);
Popup& BuildLevelEndBanner(Node& parent);
Popup& BuildResultScreen(const KitchenScene& kitchen, Node& parent);
Popup& BuildRateUs(Node& parent);
void BuildAllLevelsDone(Node& parent);

}  // namespace zorvas
