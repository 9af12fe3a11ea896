/*
 * Runs the avatar shop on the flags and the choice in Constant, with copies of both in the
 * settings. A press on an owned avatar selects it; the button under one not owned goes through
 * TakeOffer, which comes back to OnCharacterPurchase for the grant. SetText then redraws the cards
 * from Constant, so it has to run after the change.
 */
#include "menus/shops/charcter_shop_manager.h"

#include <algorithm>
#include <functional>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "menus/controller/game_manager.h"
#include "menus/offers/offer_sequence.h"
#include "menus/shops/take_offer.h"
#include "model/stored.h"
#include "model/text/localization_manager.h"
#include "platform/host.h"

namespace zorvas {
namespace {

constexpr char kChoiceKey[] = "ChefId";
// Avatar n is the nth product after this one.
constexpr PURCHASE_ID kAllAvatars = PURCHASE_ID::All_CHARACTER;

bool IsAvatar(int avatar) { return avatar >= 0 && avatar < kChefCount; }
// Avatar 0 counts as owned whatever its flag says.
bool IsOwned(int avatar) { return avatar == 0 || Constant::IspurchasedChef[avatar]; }

}  // namespace

// Sets the flag for this run and stores it for later ones; at() throws on an index outside the
// array.
void CharcterShopManager::Own(int avatar) {
  Constant::IspurchasedChef.at(avatar) = true;
  Store("IspurchasedChef" + std::to_string(avatar), true);
}

bool CharcterShopManager::IsAnyCharacterPurchased() {
  // Starts at 1, since the avatar that comes free must not count as a purchase.
  return std::any_of(Constant::IspurchasedChef.begin() + 1, Constant::IspurchasedChef.end(), std::identity{});
}

bool CharcterShopManager::IsAllCharacterPurchased() {
  return std::ranges::all_of(Constant::IspurchasedChef, std::identity{});
}

// The settings stay in reach above the shop.
void CharcterShopManager::OnCreate() {
  LocalizationManager::LocalizationChanged.Connect(*this, [this] { SetText(); });
}

void CharcterShopManager::OnEnable() {
  // A stored choice is also what takes the "new" badge off the map's button.
  Settings().SetInt(kChoiceKey, Constant::ChefId);
  Preview(Constant::ChefId);
  SetText();
}

void CharcterShopManager::OpenCharcterPanelWithoutSound() {
  CharcterPanel->SetActive(true);
  DealCards(*this, CharcterData);
}

void CharcterShopManager::CloseCharcterPanel() {
  CharcterPanel->SetActive(false);
  ShrinkCards(CharcterData);
}

void CharcterShopManager::PurchaseCharacter(int PackId) {
  const int avatar = PackId - 1;
  if (!IsAvatar(avatar)) return;
  // PackId 3 is avatar 2, whose product is All_CHARACTER + 2. TakeOffer grants before it returns.
  IsOwned(avatar) ? SelectCharacter(avatar)
                  : TakeOffer(static_cast<PURCHASE_ID>(ToInt(kAllAvatars) + avatar));
  // Previews the avatar whether or not it was taken.
  Preview(avatar);
}

void CharcterShopManager::CheckCharacter(int PackId) {
  const int avatar = PackId - 1;
  if (!IsAvatar(avatar)) return;
  // Unlike the button, the card makes no offer: an avatar not owned just sparkles and is
  // previewed.
  IsOwned(avatar) ? SelectCharacter(avatar) : Sparkle();
  Preview(avatar);
}

void CharcterShopManager::PurchaseAllCharacter() {
  if (!IsAllCharacterPurchased()) TakeOffer(kAllAvatars);
}

void CharcterShopManager::OnCharacterPurchase(PURCHASE_ID PackId) {
  // The bundle itself gives 0, which passes the range check and is told apart below. Products of
  // other kinds fall outside 0 to kChefCount - 1.
  const int avatar = ToInt(PackId) - ToInt(kAllAvatars);
  if (!IsAvatar(avatar)) return;
  // Lives to the end of the method, so the writes of all the Own calls fall within it.
  const StoreBatch batch;
  if (PackId == kAllAvatars) {
    for (int each = 0; each < kChefCount; ++each) Own(each);
  } else {
    Own(avatar);
    // Ends the offer of a single avatar; the bundle's branch leaves the offers alone.
    OfferSequence::Instance()->EndOfferOf(avatar);
  }
  Sparkle();
  SetText();
}

void CharcterShopManager::HomePressed() { GameManager::Instance()->CloseCharcterShopPanel(); }

void CharcterShopManager::SelectCharacter(int id) {
  Sparkle();
  // Set before SetText, which finds the chosen card by it.
  Constant::ChefId = id;
  Settings().SetInt(kChoiceKey, id);
  SetText();
}

void CharcterShopManager::Preview(int avatar) {
  CharacterAnimator->SetInteger("ChefId", avatar);
  // Starts the greeting. PurchaseCharcterBehaviour puts this back to 0 when the animation reports
  // its end, so the next preview can raise it again.
  CharacterAnimator->SetInteger("ChefAction", 1);
}

void CharcterShopManager::Sparkle() { ChefEffect->SetTrigger("Burst"); }

void CharcterShopManager::SetText() {
  for (int avatar = 0; avatar < kChefCount; ++avatar) {
    const Avatar& card = avatars[avatar];
    const bool chosen = avatar == Constant::ChefId;
    card.tick->SetActive(chosen);
    card.useLabel->SetText(Tr(chosen ? "Avatar_Using" : "Avatar_Use"));
    // Hides the whole button, which is the label's parent, and not just its words.
    card.useLabel->GetNode().Parent()->SetActive(IsOwned(avatar));
    card.offerControl->SetActive(!IsOwned(avatar));
  }
  // The bundle goes off sale as soon as one avatar besides the first is owned.
  PurchaseAllButton->SetActive(!IsAnyCharacterPurchased());
}

void PurchaseCharcterBehaviour::OnCreate() {
  GetNode().Get<Animator>()->OnEvent("OnActionAnimOver", [this] { OnActionAnimOver(); });
}

void PurchaseCharcterBehaviour::OnActionAnimOver() { GetNode().Get<Animator>()->SetInteger("ChefAction", 0); }

}  // namespace zorvas
