#pragma once

#include "engine/singleton.h"
#include "kitchen/fly_ins/effect_listner.h"
#include "model/progress/xp_level_gifts.h"

namespace zorvas {

class PaperEffect;
class Popup;
class Text;

// Shows the XP levels that wait in XpLevelUpManager's queue, one popup each. Coins, gems and supplies are
// paid by their flights once the player collects; an extra customer or extra time is credited as the popup
// opens. What is paid is kept in GameData::XpGifts(), so that a restart shows and pays only what is owed.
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
  void ArrangeRewards();
  Routine OpenPopup();
  void OnSceneClosing();

  XpLevelGift gift_;
  int flightsDue_ = 0;
  EFFECT_TYPE landed_ = EFFECT_TYPE::COINS;
  bool hearsCredits_ = false;
  // The popup is up and has not been collected.
  bool allowClick = false;
};

}  // namespace zorvas
