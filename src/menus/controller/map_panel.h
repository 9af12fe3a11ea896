#pragma once

#include <functional>
#include <string>

#include "engine/ui/text.h"

namespace zorvas {

// Every popup of the map scene.
enum class MapPanel {
  // The main panels, which CloseAllPanel hides.
  kShop,
  kLevelList,
  kUpgrades,
  kSupplies,
  kDailyBonus,
  kCongratulation,
  kLevelLoading,
  kMapLoading,
  kGamesService,
  kQuit,
  kCrossPromotion,

  kExtraReward,
  kStart,
  kAlert,
  kLanguage,
  kForceUpdate,
  kGift,
  kDownload,
  kUnlock,
  kComingSoon,
  kPurchase,
  kAvatars,
  kStarterPack,
  kGrandPack,
  kKovisPack,
  kCount,
};

// What a popup is opened with.
struct PanelRequest {
  // The shop's page, the upgrade screen's tab, the cafe to download, or the area.
  int number = 0;
  // The notice's.
  std::string message;
  Font font;
  bool showAd = false;
};

// The moments at which a popup's own component hears from the controller. All are optional.
struct PanelHooks {
  std::function<void(const PanelRequest&)> shown;   // the root is active and the body about to grow
  std::function<void(const PanelRequest&)> opened;  // the contents are showing
  std::function<void()> closing;                    // the body is about to shrink
  std::function<void()> closed;                     // the root is hidden, also to make way for another popup
};

}  // namespace zorvas
