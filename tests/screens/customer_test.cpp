/*
 * Serves customers and follows their orders, moods and payments through to the coins of the level
 * and of the save. Welcome opens a level with one customer and returns once the order is up; after
 * Serve the bill is paid by a tap or by itself, and AwaitEmptyKitchen waits until nobody is left.
 * Coins count only after they have landed, so most totals are read after that wait. Expected
 * amounts come from the same price and bonus tables as the game's.
 */
#include "engine/animation/animator.h"
#include "model/design/power_up_manager.h"
#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "screens/kitchen_fixture.h"

namespace zorvas {
namespace {

using enum RECEIPE_ID;

int Price(RECEIPE_ID dish) { return ReceipeDeseigner::Instance().GetReceipePrice(dish); }

// The base bonus is a percentage of the price, and vipHundredths is added before the division, so
// fractions are cut off just once. With a price of 15, a bonus of 10 and 250 hundredths the tip is
// (150 + 250) / 100 = 4; cutting each part separately would give 3.
int PriceWithTip(RECEIPE_ID dish, int vipHundredths = 0) {
  return Price(dish) +
         (Price(dish) * UpgradeDeseigner::Instance().GetServiceBaseBonus() + vipHundredths) / 100;
}

class CustomerTest : public KitchenFixture {
 protected:
  Customer& Welcome(Order order, bool vip = false) {
    AddCustomer(std::move(order), 0, vip);
    Play();
    return AwaitOrder();
  }
  void AwaitEmptyKitchen() {
    WaitUntil([] { return Director().ActiveCustomerCount() == 0; });
  }
};

TEST_F(CustomerTest, TakesOnlyWhatIsOrderedAndNotBurned) {
  const struct {
    HandObject first, second;
    Order left;
  } cases[] = {
      {{OMLET}, {}, {TEA, TEA}},
      {{}, {TEA}, {OMLET, TEA}},
      {{TEA}, {OMLET}, {TEA}},
      {{TEA}, {TEA}, {OMLET}},
      {{NOODLES}, {TEA}, {OMLET, TEA}},
      {{OMLET, 0}, {}, {TEA, OMLET, TEA}},
      {{OMLET, 0}, {NOODLES}, {TEA, OMLET, TEA}},
  };
  AddCustomer({TEA, OMLET, TEA});
  for (const auto& [first, second, left] : cases) {
    SCOPED_TRACE(NameOf(first.id) + " " + NameOf(second.id));
    // Each case replays the level, so the customer returns with the full order of three.
    Play();
    Customer& customer = AwaitOrder();
    Serve(customer, first, second);
    EXPECT_EQ(customer.RecipeList(), left);
    const int held = !TheChef().leftHandObject.IsEmpty() + !TheChef().rightHandObject.IsEmpty();
    // What she still holds is what she brought minus what was taken. Noodles and tea leave two
    // dishes on the order: 2 - (3 - 2) = 1, the noodles.
    EXPECT_EQ(held, !first.IsEmpty() + !second.IsEmpty() - (3 - std::ssize(left)));
  }
}

TEST_F(CustomerTest, ATapCollectsTheBillWhichCountsOnceItsCoinHasLanded) {
  Customer& customer = Welcome({OMLET, TEA});
  const double before = Progress().COIN();
  Serve(customer, {TEA}, {OMLET});
  customer.collider->onTap();
  // The second tap must neither pay again nor send the chef over. The total below is one bill,
  // with the tip worked out for each dish.
  customer.collider->onTap();
  EXPECT_FALSE(TheChef().IsWalking());
  EXPECT_EQ(Constant::CurrentLevelCoin, 0);

  AwaitEmptyKitchen();
  EXPECT_EQ(Constant::CurrentLevelCoin, PriceWithTip(OMLET) + PriceWithTip(TEA));
  EXPECT_EQ(Progress().COIN(), before + Constant::CurrentLevelCoin);
  EXPECT_EQ(Constant::ServedCustomerCount, 1);
}

TEST_F(CustomerTest, GuestsOfOneTypeDoNotLookAlike) {
  // The first stays throughout. By running number alone, the fourth would have his look.
  AddCustomer({NOODLES}, 0);
  for (int guest = 1; guest <= 3; ++guest) AddCustomer({TEA}, 1);
  Play();
  for (int guest = 1; guest <= 3; ++guest) {
    WaitUntil([&] {
      // The first customer is counted too, so guest 3 needs a SpawnCount of 4. The newest customer
      // is at the back of the list.
      return Director().SpawnCount() > guest && Director().Customers().back()->IsWaitingForOrder();
    });
    Customer& newcomer = *Director().Customers().back();
    EXPECT_NE(newcomer.customerAnimator->GetInteger("Look"), 0) << guest;
    Serve(newcomer, {TEA});
    newcomer.collider->onTap();
  }
}

TEST_F(CustomerTest, PaysUnaskedAfterFiveSecondsOfPlay) {
  Customer& customer = Welcome({TEA});
  Serve(customer, {TEA});
  Constant::SetCurrentState(Constant::PAUSE_SCREEN);
  // Twice the limit, so a timer that ran on during the pause would already have made the customer
  // pay.
  Wait(10);
  Constant::SetCurrentState(Constant::GAMEPLAY);
  EXPECT_NEAR(WaitUntil([&] { return !customer.IsWaitingToPay(); }), 5, 0.1);
}

TEST_F(CustomerTest, ACoinStillFlyingAtQuitIsSaved) {
  Customer& customer = Welcome({TEA});
  const double before = Progress().COIN();
  Serve(customer, {TEA});
  customer.collider->onTap();
  // Restarts before the coin has landed; the amount must be in the save nevertheless.
  Restart();
  EXPECT_EQ(Progress().COIN(), before + PriceWithTip(TEA));
}

TEST_F(CustomerTest, SoursAndLeavesWithoutPayingEvenForALateDish) {
  Customer& customer = Welcome({TEA});
  std::vector<int> moods;
  WaitUntil([&] {
    const int mood = customer.customerAnimator->GetInteger("CustomerMood");
    // Notes a mood only when it changes, so the list shows the order of moods and would reveal a
    // return to an earlier one.
    if (moods.empty() || moods.back() != mood) moods.push_back(mood);
    return customer.IsLeaving();
  });
  EXPECT_EQ(moods, (std::vector<int>{Customer::HAPPY, Customer::NORMAL, Customer::SAD, Customer::ANGRY}));

  TheChef().SetLeftHandValues(TEA, 100);
  // The customer is already leaving. Bringing the tea twice must earn nothing and count nobody as
  // served.
  for (int visit = 0; visit < 2; ++visit) TheChef().AddTarget(customer);
  AwaitEmptyKitchen();
  EXPECT_EQ(Constant::CurrentLevelCoin, 0);
  EXPECT_EQ(Constant::ServedCustomerCount, 0);
}

TEST_F(CustomerTest, PaysForHalfAnOrderWhenPatienceRunsOut) {
  Serve(Welcome({OMLET, TEA}), {OMLET});
  AwaitEmptyKitchen();
  EXPECT_EQ(Constant::CurrentLevelCoin, PriceWithTip(OMLET));
}

TEST_F(CustomerTest, ThePowerUpDoublesThePriceButNotTheTip) {
  PowerUpManager::Instance().EnablePowerUp(POWERUP_ID::DISH_TIPS);
  level_.VipTip = 250;
  AddCustomer({OMLET}, 0, /*vip=*/true);
  Play();
  Serve(AwaitOrder(), {OMLET});
  AwaitEmptyKitchen();
  // The extra price is added once without a tip, so the tip is still based on the single price.
  EXPECT_EQ(Constant::CurrentLevelCoin, Price(OMLET) + PriceWithTip(OMLET, 250));
}

TEST_F(CustomerTest, AVipTipsOnlyIfHappyOnceTheDishHasGivenPatienceBack) {
  level_.VipTip = 250;
  AddCustomer({OMLET}, 0, /*vip=*/true);
  // The dish is served below 0.3 patience. With no reward the VIP pays the bare price, without
  // even the base bonus; a reward of 1000 lifts the mood and brings the full tip, while patience
  // stays capped at 1.
  for (const auto& [reward, paid] :
       {std::pair(0.f, Price(OMLET)), std::pair(1000.f, PriceWithTip(OMLET, 250))}) {
    level_.currentVipCustomers[0].fixRewardTime = reward;
    Play();
    Customer& customer = AwaitOrder();
    WaitUntil([&] { return customer.Patience() < 0.3f; });
    Serve(customer, {OMLET});
    EXPECT_LE(customer.Patience(), 1);
    AwaitEmptyKitchen();
    EXPECT_EQ(Constant::CurrentLevelCoin, paid);
  }
}

}  // namespace
}  // namespace zorvas
