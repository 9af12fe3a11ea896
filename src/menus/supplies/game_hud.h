#pragma once

#include "engine/singleton.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace zorvas {

// The map's status bar: XP, coins, gems, supplies and the time to the next supply, kept current every step.
class GameHud : public SceneSingleton<GameHud> {
 public:
  // The XP group makes way for the shop, and returns.
  void DeActivateXpBar() { RaiseXpBar(true); }
  void ResetXpBar() { RaiseXpBar(false); }

  Handle<Text> CurrentXpLevel;
  Handle<Text> CurrentXpPoints;
  Handle<Text> CurrentGems;
  Handle<Text> CurrentCoins;
  Handle<Text> CurrentEnergy;
  Handle<Text> SupplyTime;
  Handle<ProgressBar> XpBar;
  Handle<Node> XpBarTransform;
  Handle<Node> suppliesButton;

 private:
  void OnUpdate() override;
  void ShowSupplies();
  void RaiseXpBar(bool raised);

  bool xpBarRaised_ = false;
};

}  // namespace zorvas
