#pragma once

#include <array>

#include "engine/singleton.h"
#include "menus/shops/cards.h"
#include "model/constant.h"
#include "model/ids/purchase_id.h"

namespace zorvas {

class Animator;
class Text;

// The avatar shop: previews the six chefs, lets the player use one that is owned and take the offer of one
// that is not. Ownership and the choice live in Constant, where the kitchen finds them.
class CharcterShopManager : public SceneSingleton<CharcterShopManager> {
 public:
  struct Avatar {
    Handle<Node> tick;
    Handle<Node> offerControl;
    // On the use button, which shows in place of the offer control once the avatar is owned.
    Handle<Text> useLabel;
  };

  // Makes an avatar the player's for good.
  static void Own(int avatar);

  // For the map's controller, once the popup has opened and as it closes.
  void OpenCharcterPanelWithoutSound();
  void CloseCharcterPanel();

  // `PackId` counts the avatars from 1. The first is the button under a card, the second the card itself.
  void PurchaseCharacter(int PackId);
  void CheckCharacter(int PackId);
  void PurchaseAllCharacter();
  // The grant; it ignores a product of any other kind, and does not choose the new avatar.
  void OnCharacterPurchase(PURCHASE_ID PackId);
  void HomePressed();

  Handle<Node> CharcterPanel;
  Handle<Animator> CharacterAnimator;
  Cards CharcterData;
  std::array<Avatar, kChefCount> avatars;
  Handle<Node> PurchaseAllButton;
  Handle<Animator> ChefEffect;

 private:
  void OnCreate() override;
  void OnEnable() override;

  static bool IsAnyCharacterPurchased();
  static bool IsAllCharacterPurchased();
  void SelectCharacter(int id);
  void Preview(int avatar);
  void Sparkle();
  void SetText();
};

// Returns the preview chef to rest when its greeting is over.
class PurchaseCharcterBehaviour : public Component {
 private:
  void OnCreate() override;
  void OnActionAnimOver();
};

}  // namespace zorvas
