#pragma once

#include <cstdint>

#include "engine/signal.h"
#include "engine/singleton.h"

namespace zorvas {

enum class ShopPage { kGems = 1, kCoins = 2 };

// The model's calls up to screens and services. app/wiring.cpp connects each to the receiver named here. The
// connections last as long as the world.
class ModelSignals : public Singleton<ModelSignals> {
 public:
  // UIManager::OnBackPressed.
  Signal<> backInKitchen;
  // GameManager::OnBackPressed, if the map scene is loaded.
  Signal<> backOnMap;

  // UIManager::OpenShopPanel.
  Signal<ShopPage> openKitchenShop;
  // GameManager::OpenShopPanel.
  Signal<ShopPage> openMapShop;
  // GameManager::OpenGetEnergyPanel.
  Signal<> openGetSupplies;

  // The XP of a bought upgrade. GameHudEffect flies it from the upgrade button and credits it on arrival.
  Signal<int> upgradeXpEarned;
  // Raised every step while a queued XP level may be shown. GameManager activates its XPLevelPanel unless a
  // map help is showing or due.
  Signal<> xpPanelDue;

  // CustomAnalytics::GameStarted: at start-up and after the reset.
  Signal<> gameStarted;
  // CustomAnalytics::CloseSession: after the save at quit.
  Signal<> sessionClosing;
  // GooglePlayGamesServices::AddCoins, with the new lifetime total.
  Signal<int64_t> lifetimeCoinsChanged;
  // A save or the settings could not be written, as on a full disk. The player is told once in a run.
  Signal<> saveFailed;
  // The account is deleted. Whoever holds player state in memory (ads flags, games-service counts) returns it
  // to its defaults.
  Signal<> progressReset;
};

inline ModelSignals& Signals() { return ModelSignals::Instance(); }

}  // namespace zorvas
