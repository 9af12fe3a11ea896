#pragma once

#include <optional>

#include "engine/singleton.h"
#include "kitchen/fly_ins/effect_listner.h"

namespace zorvas {

class PaperEffect;
class Popup;
class Text;

// Shows the XP levels that wait in XpLevelUpManager's queue, one popup each. Coins, gems and supplies are
// paid by their flights once the player collects; an extra customer or extra time is credited as the popup
// opens.
class XpLevelUpScreen : public SceneSingleton<XpLevelUpScreen>, public IEffectListner {
 public:
  void createXpLevelUpPopUp(int xpLevel);
  // The collect button and the back key.
  void CloseLevelUpPopup();
  void EffectOver() override;

  static constexpr float kOpenScale = 1.2f;

  Handle<Popup> PopupPanel;
  Handle<PaperEffect> PaperEffectObject;
  Handle<Text> XplevelText;

  // One reward's card, and the icon on it that its flight starts from.
  struct Reward {
    Handle<Node> card;
    Handle<Node> icon;
    Handle<Text> amount;
  };
  Reward coins;
  Reward gems;
  // At most one of these three shows.
  Reward supplies;
  Reward customer;
  Reward time;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  // Kept in XpLevelUpManager::carriedExtra when the scene closes, so never 0.
  enum class Extra { kNone = 1, kSupplies, kCustomer, kTime };
  static Extra DrawExtra(int xpLevel);
  // Credits a customer or time unless it was `credited` already.
  void ShowExtraReward(int xpLevel, std::optional<Extra> credited);
  void ArrangeRewards();
  Routine OpenPopup();
  void OnSceneClosing();

  int SupplyAddedValue = 0;
  Extra drawn_ = Extra::kNone;
  // The popup is up and has not been collected.
  bool allowClick = false;
};

}  // namespace zorvas
