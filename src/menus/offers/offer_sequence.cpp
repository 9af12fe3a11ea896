/*
 * Keeps the timed offers of the map going in turn, on stored flags that are each paired with a
 * countdown. CheckSaleUpdate is the regular step: it clears supplies that have run out, ends
 * finished offers, and then either refreshes the sale button or looks at the waits. Ending an
 * offer starts its wait, and the end of a wait leads to OpenNext, which picks what follows.
 * SalePackID keeps naming the latest offer after its end, which is how the next turn is decided.
 */
#include "menus/offers/offer_sequence.h"

#include <algorithm>
#include <span>

#include "engine/ui/text.h"
#include "menus/controller/game_manager.h"
#include "menus/offers/timed_flag.h"
#include "model/progress/game_data.h"
#include "model/stored.h"

namespace zorvas {
namespace {

constexpr int kLevelsBeforeStarter = 3;

constexpr TimedFlag kShortWait{&Constant::IS_KOVI_PACK_WAIT_TIME_START, Countdown::KOVI_PACK_WAIT_TIME};
// Follows both Kovi's pack and the limited offer, so WaitTimeCompleted has to consult SalePackID
// to learn which of them came before.
constexpr TimedFlag kLongWait{&Constant::IS_WAIT_TIME_FOR_LIMITED_OFFER_PACK_START,
                              Countdown::NEXT_LIMITED_OFFER_WAIT_TIME};

struct OfferRow {
  TimedFlag running;
  TimedFlag waitAfter;
  void (GameManager::*openPopup)();
  void (GameManager::*closePopup)();
  bool GameManager::*popupOpen;
};

// In the order of Offer.
constexpr OfferRow kOffers[] = {
    {{&Constant::IS_STARTER_PACK_OPENED, Countdown::STARTER_PACK},
     kShortWait,
     &GameManager::OpenStarterPackPanel,
     &GameManager::CloseStarterPackPanel,
     &GameManager::StarterPackOpen},
    {{&Constant::IS_KOVIS_PACK_OPENED, Countdown::KOVI_OFFER_TIME},
     kLongWait,
     &GameManager::OpenKovisPackPanel,
     &GameManager::CloseKovisPackPanel,
     &GameManager::KovisPackOpen},
    {{&Constant::IS_LIMITED_OFFER_PACK_OPENED, Countdown::LIMITED_OFFER_TIME},
     kLongWait,
     &GameManager::OpenGrandPackPanel,
     &GameManager::CloseGrandPackPanel,
     &GameManager::GrandPackOpen},
};

bool OwnsAny(std::span<const int> avatars) {
  return std::ranges::any_of(avatars, [](int avatar) { return Constant::IspurchasedChef[avatar]; });
}

OfferSequence::Offer LatestOffer() { return static_cast<OfferSequence::Offer>(Constant::SalePackID); }

}  // namespace

bool OfferSequence::IsRunning(Offer offer) {
  // kNone is -1 and would index in front of the table, so it is turned away first. The starter
  // pack counts as over once its shown flag is set, whatever its running flag says.
  if (offer == kNone || (offer == kStarter && Constant::IS_SHOWN_ALL_STARTER_PACK)) return false;
  return kOffers[offer].running.IsSet();
}

std::string OfferSequence::TimeLeft(Offer offer) { return kOffers[offer].running.TimeLeft(); }

bool OfferSequence::IsPackShowing() {
  return std::ranges::any_of(kOffers,
                             [](const OfferRow& row) { return GameManager::Instance()->*row.popupOpen; });
}

void OfferSequence::openNewStarterPack() {
  if (Constant::IS_SHOWN_ALL_STARTER_PACK) return;
  if (GameData::Instance().GetUnlockedLevel(kChawlArea) < kLevelsBeforeStarter) return;
  // Owning even one of the two avatars skips the offer but still starts the wait after it, so the
  // sequence moves on.
  if (OwnsAny(kStarterAvatars)) return starterPackTimeCompleted();
  if (!Constant::IS_STARTER_PACK_OPENED && LatestOffer() == kNone) Open(kStarter);
}

void OfferSequence::CheckSaleUpdate() {
  for (int hours = 1; hours <= std::ssize(kUnlimitedSupplies); ++hours) {
    if (kUnlimitedSupplies[hours - 1].HasRunOut()) UnlimitrdSupplyTimeCompleted(hours);
  }
  // Comes before the button is set, so that an offer which has just run out is not shown as on
  // sale.
  Check_Pack_completion();

  const Offer offer = LatestOffer();
  // IsRunning must stay the first test, as it keeps kNone from being used as an index.
  const bool onSale = IsRunning(offer) && kOffers[offer].running.IsInProgress();
  saleButton->SetActive(onSale);
  if (onSale) {
    SaleText->SetText(TimeLeft(offer));
    return OpenPopupIfDue();
  }
  if (kLongWait.HasRunOut()) WaitTimeCompleted();
  if (kShortWait.HasRunOut()) KoviPackWaitTimeCompleted();
}

void OfferSequence::Check_Pack_completion() {
  const auto hasRunOut = [](Offer offer) { return IsRunning(offer) && kOffers[offer].running.HasRunOut(); };
  if (hasRunOut(kStarter)) starterPackTimeCompleted();
  if (hasRunOut(kKovis)) KovisPackTimeCompleted();
  // A bought limited pack ends its offer at once, without waiting for the countdown.
  if (hasRunOut(kLimited) || (IsRunning(kLimited) && Constant::IS_LIMITED_OFFER_PACK_PURCHASED)) {
    LimitedPackTimeCompleted();
  }
}

void OfferSequence::SaleClick() {
  if (LatestOffer() != kNone) (GameManager::Instance()->*kOffers[LatestOffer()].openPopup)();
}

void OfferSequence::starterPackTimeCompleted() {
  const StoreBatch batch;
  // Without this flag OpenNext would refuse every later offer.
  Constant::StoreOfferFlag(Constant::IS_SHOWN_ALL_STARTER_PACK, true);
  End(kStarter);
}

void OfferSequence::EndOfferOf(int avatar) {
  // Taking avatar 2 ends a running starter pack, and avatar 4 a running Kovi's pack. An avatar in
  // neither list changes nothing.
  if (IsRunning(kStarter) && std::ranges::count(kStarterAvatars, avatar)) starterPackTimeCompleted();
  if (IsRunning(kKovis) && std::ranges::count(kKovisAvatars, avatar)) KovisPackTimeCompleted();
}

void OfferSequence::KoviPackWaitTimeCompleted() {
  // One write, or a crash in between would leave neither a wait nor an offer.
  const StoreBatch batch;
  kShortWait.Clear();
  OpenNext(/*kovisFirst=*/true);
}

void OfferSequence::WaitTimeCompleted() {
  const StoreBatch batch;
  // Has to be cleared before OpenNext, which opens nothing while any wait is set.
  kLongWait.Clear();
  if (LatestOffer() == kKovis || LatestOffer() == kLimited)
    OpenNext(/*kovisFirst=*/LatestOffer() == kLimited);
}

void OfferSequence::UnlimitrdSupplyTimeCompleted(int index) { kUnlimitedSupplies[index - 1].Clear(); }

void OfferSequence::OpenNext(bool kovisFirst) {
  const auto isBusy = [](const OfferRow& row) { return row.running.IsSet() || row.waitAfter.IsSet(); };
  if (!Constant::IS_SHOWN_ALL_STARTER_PACK || std::ranges::any_of(kOffers, isBusy)) return;

  const bool limitedLeft = !Constant::IS_LIMITED_OFFER_PACK_PURCHASED;
  // After Kovi's pack kovisFirst is false, so the limited offer opens if it is unbought; once
  // bought, Kovi's pack comes round again. Owning just avatar 3 rules Kovi's pack out. With
  // neither left nothing opens, and no new wait begins.
  if (!OwnsAny(kKovisAvatars) && (kovisFirst || !limitedLeft)) return openKovisPack();
  if (limitedLeft) openLimitedPack();
}

void OfferSequence::Open(Offer offer) {
  const StoreBatch batch;
  kOffers[offer].running.Start();
  Constant::SalePackID = offer;
  Store("SalePackID", Constant::SalePackID);
  saleButton->SetActive(true);
  SaleText->SetText(TimeLeft(offer));
  // With the character shop open the popup is dropped for good, and the offer shows on the sale
  // button alone.
  popupDue_ = !GameManager::Instance()->CharcterShopPopOpen;
  OpenPopupIfDue();
}

// Under a reward or a notice the popup would go unseen, and could take the back key from it.
void OfferSequence::OpenPopupIfDue() {
  const GameManager& manager = *GameManager::Instance();
  if (manager.IsPopUpOpen() || manager.GiftPopOpen) return;
  // Reading the flag also clears it, so an offer introduces itself once. The return above leaves
  // it set, and a later step tries again.
  if (std::exchange(popupDue_, false)) SaleClick();
}

void OfferSequence::End(Offer offer) {
  const StoreBatch batch;
  const OfferRow& row = kOffers[offer];
  saleButton->SetActive(false);
  row.running.Clear();
  // The value still names the ended offer, because WaitTimeCompleted needs it to choose the next
  // one.
  Store("SalePackID", Constant::SalePackID);
  row.waitAfter.Start();

  GameManager& manager = *GameManager::Instance();
  if (manager.*row.popupOpen) (manager.*row.closePopup)();
}

}  // namespace zorvas
