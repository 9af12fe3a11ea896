#pragma once

#include "engine/singleton.h"
#include "kitchen/fly_ins/effect_listner.h"
#include "model/progress/xp_level_gifts.h"

namespace zorvas {

class PaperEffect;
class Popup;
class Text;

// Shows the XP levels that wait in XpLevelUpManager's queue, one popup each, and flies their gifts. What a
// popup shows, what it still owes and whether its level is new are GameData::XpGifts()'s to say; this tells
// it what each flight credited as it lands.
class XpLevelUpScreen : public SceneSingleton<XpLevelUpScreen>, public IEffectListner {
 public:
  void createXpLevelUpPopUp(int xpLevel);
  // The collect button and the back key.
  void CloseLevelUpPopup();
  void EffectOver(EFFECT_TYPE landed) override;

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
  // The popup is up and has not been collected.
  bool allowClick = false;
};

}  // namespace zorvas
