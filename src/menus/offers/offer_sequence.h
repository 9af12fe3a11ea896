#pragma once

#include <array>
#include <string>

#include "engine/singleton.h"

namespace zorvas {

class Text;

// Decides which timed offer runs on the map, and shows it on the sale button:
//
//   starter pack (4 h), 1 h wait, then Kovi's pack (8 h) and the limited offer (48 h) in turn, with an 8 h
//   wait after each, until neither has anything left to give.
//
// All its state is Constant's stored flags and the countdowns, so it goes on across restarts.
class OfferSequence : public SceneSingleton<OfferSequence> {
 public:
  // The values of Constant::SalePackID.
  enum Offer { kNone = -1, kStarter, kKovis, kLimited };

  static constexpr std::array kStarterAvatars = {1, 2};
  static constexpr std::array kKovisAvatars = {3, 4, 5};

  static bool IsRunning(Offer offer);
  static std::string TimeLeft(Offer offer);
  // One of the three packs is on screen.
  static bool IsPackShowing();

  // Starts the sequence once the player has come far enough.
  void openNewStarterPack();
  // Each step on the plain map: ends what has run out and opens what is next.
  void CheckSaleUpdate();
  void SaleClick();

  void starterPackTimeCompleted();
  void KovisPackTimeCompleted() { End(kKovis); }
  void LimitedPackTimeCompleted() { End(kLimited); }
  // The avatar was taken by itself, so the running offer that includes it has lost its point.
  void EndOfferOf(int avatar);

  Handle<Node> saleButton;
  Handle<Text> SaleText;

 private:
  void OnStart() override { Check_Pack_completion(); }

  void Check_Pack_completion();
  void KoviPackWaitTimeCompleted();
  void WaitTimeCompleted();
  // `index` is the period's length in hours.
  static void UnlimitrdSupplyTimeCompleted(int index);
  void OpenNext(bool kovisFirst);
  void openKovisPack() { Open(kKovis); }
  void openLimitedPack() { Open(kLimited); }
  void Open(Offer offer);
  void End(Offer offer);
  void OpenPopupIfDue();

  // An offer has begun, and its popup has yet to introduce it.
  bool popupDue_ = false;
};

}  // namespace zorvas
