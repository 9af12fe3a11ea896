#pragma once

#include "engine/ui/popup.h"

// The map scene's everyday furniture. Each builder adds to a `parent` that fills the canvas; popups start
// closed.
namespace zorvas {

struct MapScene;

// Puts all of the below into the scene, after its fly-ins.
void BuildMenuPanels(const MapScene& scene);

// Its counters become the fly-ins' targets.
void BuildStatusBar(Node& parent);
// The button in the top right corner, and its drop-down.
void BuildSettingsPanel(Node& parent);

Popup& BuildSuppliesPopup(Node& parent);
Popup& BuildDailyBonusPopup(Node& parent);
Popup& BuildCongratulationPopup(Node& parent);

// The inactive container of the about screen and the deletion screens.
Node& BuildAboutScreens(Node& parent);

}  // namespace zorvas
