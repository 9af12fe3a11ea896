/*
 * Covers what the player is offered for sale, on the map and inside a level. The offer tests move
 * the wall clock by hours and ask OfferSequence which offer runs, since offers start, end and
 * pause by that clock. Taking an avatar or a pack feeds back into the same sequence and can end an
 * offer or keep it from returning. The last test follows a purchase from the so-close screen
 * through the kitchen shop and back, where the order of credit, flight and closing matters.
 */
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "event_recorder.h"
#include "kitchen/screens/so_close_menu.h"
#include "level_screens_fixture.h"
#include "map_fixture.h"
#include "menus/offers/offer_sequence.h"
#include "menus/offers/timed_flag.h"
#include "menus/popups/air_balloon.h"
#include "menus/shops/charcter_shop_manager.h"
#include "menus/shops/take_offer.h"
#include "model/design/purchaser.h"

namespace zorvas {
namespace {

using enum PURCHASE_ID;
using enum OfferSequence::Offer;

class OffersTest : public MapFixture {
 protected:
  // Moving the clock does nothing by itself; the half second afterwards gives the game frames in
  // which to notice that a time has run out.
  void PassHours(double hours) {
    WallClock().Advance(hours * 3600);
    Wait(0.5f);
  }
  void StartStarterOffer() {
    Arrive(2);
    OfferSequence::Instance()->openNewStarterPack();
    Wait(0.5f);
  }
  // Gives the first offer found running, or kNone during a pause.
  static OfferSequence::Offer Running() {
    for (const auto offer : {kStarter, kKovis, kLimited}) {
      if (OfferSequence::IsRunning(offer)) return offer;
    }
    return kNone;
  }
};

TEST_F(OffersTest, IgnoredOffersTakeTurns) {
  StartStarterOffer();
  // Each stage is checked 0.1 hours before its end, and 0.2 hours then carry the clock past it: at
  // 3.9 hours the starter offer still runs, at 4.1 the pause has begun.
  const std::pair<OfferSequence::Offer, double> stages[] = {
      {kStarter, 4}, {kNone, 1}, {kKovis, 8}, {kNone, 8}, {kLimited, 48}, {kNone, 8}, {kKovis, 8}};
  for (const auto& [offer, hours] : stages) {
    PassHours(hours - 0.1);
    EXPECT_EQ(Running(), offer) << hours;
    EXPECT_EQ(OfferSequence::Instance()->saleButton->Active(), offer != kNone);
    PassHours(0.2);
  }
}

TEST_F(OffersTest, AnAvatarTakenAloneEndsItsOfferAndNoPopupCoversTheAvatarShop) {
  StartStarterOffer();
  Tap("StarterPackClose");
  Tap("AvatarsButton", 1);
  Tap("TakeAvatar2");
  EXPECT_EQ(Running(), kNone);
  PassHours(1.1);
  EXPECT_EQ(Running(), kKovis);
  // Avatar 1 is not part of the running pack and leaves it alone, while avatar 4 is and ends it.
  Tap("TakeAvatar1");
  EXPECT_EQ(Running(), kKovis);
  Tap("TakeAvatar4");

  // With one of its avatars owned, Kovi's pack never comes back.
  for (const auto offer : {kLimited, kNone, kLimited}) {
    // 49 hours outlast the longest stage, the 48 of the limited offer, so each pass ends one
    // stage. Without Kovi's pack, only the limited offer and the pause are left to alternate.
    PassHours(49);
    EXPECT_EQ(Running(), offer);
  }
}

TEST_F(OffersTest, TheOwnerOfAllAvatarsGetsOnlyTheLimitedOffer) {
  Arrive(2);
  Tap("AvatarsButton", 1);
  Tap("TakeAllAvatars", 2);
  EXPECT_EQ(CharcterShopManager::Instance()->CharacterAnimator->GetInteger("ChefAction"), 0);
  Tap("AvatarsClose");
  OfferSequence::Instance()->openNewStarterPack();
  EXPECT_EQ(Running(), kNone);

  const TimedFlag& twoHours = kUnlimitedSupplies[1];
  twoHours.Start();
  PassHours(1.1);
  const double gems = Progress().GEM();
  TakeOffer(GRAND_PACK_1);
  TakeOffer(GRAND_PACK_2);
  // 0.9 hours were left when the packs were taken. The time starts again at two hours instead of
  // growing to 2.9, compared in milliseconds with a second of tolerance.
  EXPECT_NEAR(TimerRewardsEngine::Instance().getRemainingTime(twoHours.countdown), 2 * 3'600'000, 1000);
  Wait(3);
  // The gems of one pack only: the first ends the limited offer, so taking the second gives
  // nothing.
  EXPECT_EQ(Progress().GEM(), gems + Purchaser::Instance().getProdcut(GRAND_PACK_1).gemCount);
  // An ignored offer would make way for the next after a pause of 8 hours; once taken, it does
  // not.
  PassHours(9);
  EXPECT_EQ(Running(), kNone);
}

TEST_F(OffersTest, TheBalloonTurnsAtBothEdgesAndStaysInItsSky) {
  Node& sky = World::Current().Canvas().AddChild("sky", {}, {300, 20});
  auto& drift = sky.Add<AirBalloon>();
  drift.Balloon = sky.AddChild();
  drift.HorizontalSpeed = drift.VerticalSpeed = drift.Amplitude = 2;
  std::vector<float> turns;
  // Keeps the last sideways move, starting with one to the right. The time limit ends the loop if
  // the balloon never turns.
  for (float step = 2; turns.size() < 2 && Time::RealNow() < 60;) {
    const Vec2 before = drift.Balloon->Position();
    Step();
    const Vec2 at = drift.Balloon->Position();
    ASSERT_TRUE(at.y >= 0 && at.y <= 20);
    // Two moves in a row with opposite signs have a negative product, which marks a turn at the
    // position before the second move. The exchange stores the new move for the next round.
    if (std::exchange(step, at.x - before.x) * (at.x - before.x) < 0) turns.push_back(before.x);
  }
  EXPECT_EQ(turns, (std::vector<float>{300 - AirBalloon::ballonWidth, 0}));
}

using IngameShopTest = LevelScreensFixture;

TEST_F(IngameShopTest, ItsButtonsWaitForAPackToLandThenLeadBackToTheOffer) {
  Signals().openKitchenShop.Connect([](ShopPage page) { UIManager::Instance()->OpenShopPanel(page); });
  AddCustomer({RECEIPE_ID::TEA});
  Play();
  GAME_DATA& records = Progress().Records();
  // With no gems and no extras in stock the offer cannot be paid for, so using it leads to the
  // shop.
  records.GAME_GEMS = records.GAME_EXTRA_TIME = records.GAME_EXTRA_CUSTOMERS = 0;
  Earn(99);
  WaitUntil([] { return State() == Constant::SO_CLOSE_SCREEN; });
  Wait(1);
  Tap("SoCloseUse");
  Wait(1);

  const EventRecorder events;
  const PRODUCT& pack = Purchaser::Instance().getProdcut(GEM_PACK_2);
  // Only the first tap may count. A second pack or a closed shop would show in the checks after
  // the wait.
  for (const char* button : {"GemPack2", "GemPack6", "ShopClose"}) Tap(button);
  // Credited as it is taken; the other buttons wait for its flight.
  EXPECT_EQ(Progress().GEM(), pack.giftValue);
  EXPECT_EQ(Progress().EXTRA_CUTOMERS(), pack.customerCount);
  EXPECT_EQ(Progress().EXTRA_TIME(), pack.time);
  Wait(3);
  EXPECT_EQ(Progress().GEM(), pack.giftValue);
  EXPECT_TRUE(UIManager::Instance()->ShopPopOpen);

  TapAndSettle("ShopClose");
  EXPECT_EQ(SoCloseMenu::Instance()->CustomerValueText->GetText(), std::to_string(pack.customerCount));
  EXPECT_FALSE(SoCloseMenu::Instance()->GemButtons[1]->Active()) << "the stock pays now";
  TapAndSettle("SoCloseUse");
  EXPECT_TRUE(IsPlaying());
  // Matches the whole list in order, so a second purchase or an additional use would fail here.
  EXPECT_THAT(events.fired,
              testing::ElementsAre("Source_Gems @IngameShopScreen", "Need More Customer clicked"));
}

}  // namespace
}  // namespace zorvas
