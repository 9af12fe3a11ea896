/*
 * Checks how a level runs: who arrives and where they stand, when it ends, what dish chains earn
 * and when a further chance is offered. Most tests shape the level's fields first and then let
 * Play run, often without serving anybody. WatchWholeLevel records arrivals until play stops. The
 * last test needs no running level and questions SoCloseCheck directly.
 */
#include <set>

#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "screens/kitchen_fixture.h"

namespace zorvas {
namespace {

using enum RECEIPE_ID;

class DirectorTest : public KitchenFixture {
 protected:
  struct Arrival {
    CUSTOMER_IDS look;
    bool vip;
  };

  // Serves nobody, and checks that no stand is ever shared.
  std::vector<Arrival> WatchWholeLevel() {
    Play();
    std::vector<Arrival> arrivals;
    WaitUntil([&] {
      const auto& customers = Director().Customers();
      // Records one arrival per step, the customer at the back, so it relies on no two customers
      // appearing in the same step.
      if (Director().SpawnCount() > std::ssize(arrivals)) {
        arrivals.push_back({customers.back()->Id(), customers.back()->IsVip()});
        std::set<int> stands;
        for (const Handle<Customer>& customer : customers) {
          // A leaving customer is let through without being entered in the set, because his stand
          // may already be given to the next one.
          EXPECT_TRUE(customer->IsLeaving() || stands.insert(customer->PositionId()).second);
          EXPECT_LT(customer->PositionId(), level_.CustomerMaxSlotOpen);
        }
      }
      return !IsPlaying();
    });
    EXPECT_EQ(Director().ActiveCustomerCount(), 0);
    return arrivals;
  }
};

TEST_F(DirectorTest, BringsEveryCustomerAndOnAFirstPlayTheVips) {
  level_.CustomerMaxSlotOpen = 2;
  level_.AllowRandomCustomerId = true;
  // Rows 6 and 7 are the VIPs, so a first play brings 8 customers and a replay 6.
  for (int row = 0; row < 8; ++row) AddCustomer({TEA}, row % 2, /*vip=*/row >= 6);

  for (const bool randomStands : {false, true}) {
    for (const bool played : {false, true}) {
      level_.AllowRandomCustomerLocID = randomStands;
      Constant::CurrentLevelPlayed = played;
      const std::vector<Arrival> arrivals = WatchWholeLevel();
      ASSERT_EQ(arrivals.size(), played ? 6u : 8u);
      EXPECT_EQ(std::ranges::count(arrivals, true, &Arrival::vip), played ? 0 : 2);
      EXPECT_FALSE(arrivals[0].vip);
      // No two customers in succession may have the same look.
      EXPECT_EQ(std::ranges::adjacent_find(arrivals, {}, &Arrival::look), arrivals.end());
    }
  }
}

TEST_F(DirectorTest, ATimedLevelRunsToItsUpgradedEndThoughNobodyIsLeft) {
  Progress().Records().Chawl().ServingTimeUpgradeLevel = 1;
  const int percent = UpgradeDeseigner::Instance().GetServiceServeTimePercentage();
  ASSERT_GT(percent, 0);
  level_.MaxLevelTime = 100;
  AddCustomer({TEA});
  Play();
  // The base time is 100, so the upgrade's percentage equals the seconds it adds. The only
  // customer is gone long before that.
  EXPECT_NEAR(WaitUntil([] { return !IsPlaying(); }), 100 + percent, 0.1);
}

TEST_F(DirectorTest, ATimedLevelOffersMoreSecondsOnlyAtTwoStarsWithCustomersLeft) {
  level_.MaxLevelTime = 5;
  level_.MaxLevelCoins = {10, 20, 30};
  level_.CustomerMaxSlotOpen = 1;
  const struct {
    int customers, coins;
    // With one stand, a second customer is still to come when time runs out. 15 coins are one star
    // and 30 are three, so neither gets the offer; 25 are two, but with a single customer nobody
    // is left to come.
    bool offered;
  } cases[] = {{2, 15, false}, {2, 30, false}, {1, 25, false}, {2, 25, true}};
  for (const auto& [customers, coins, offered] : cases) {
    level_.currentCustomers.clear();
    for (int row = 0; row < customers; ++row) AddCustomer({TEA});
    Play();
    Constant::AddLevelCoins(coins);
    WaitUntil([] { return !IsPlaying(); });
    EXPECT_EQ(Constant::CurrentState() == Constant::SO_CLOSE_SCREEN, offered) << customers << " " << coins;
  }

  // Carries on from the last case of the table, the only one that ends in an offer, so that case
  // must stay last. The extra time lets the second customer in.
  Director().AddExtraTime();
  Constant::SetCurrentState(Constant::GAMEPLAY);
  AwaitOrder();
  EXPECT_EQ(Director().SpawnCount(), 2);
}

TEST_F(DirectorTest, TheThirdToFifthDishOfAChainPay) {
  level_.ComboTime = 3;
  level_.ComboValues = {1, 10, 100};
  level_.MaxLevelTime = 100;
  Play();
  // The wait before each dish, and the tally after it.
  const std::pair<float, int> dishes[] = {{0, 0},   {2, 0},   {2, 1},   {2, 11},  {2, 111}, {1, 111},
                                          {1, 111}, {1, 112}, {4, 112}, {1, 112}, {1, 113}};
  for (const auto& [gap, tally] : dishes) {
    Wait(gap);
    Director().CheckCombo(TheChef().GetNode());
    EXPECT_EQ(Constant::CurrentLevelComboCoins, tally);
  }
  // Combo coins have their own tally and do not enter the level's coins.
  EXPECT_EQ(Constant::CurrentLevelCoin, 0);
  Wait(4);
  EXPECT_EQ(World::Current().Stage().Find("Combo"), nullptr);
}

TEST_F(DirectorTest, OffersOneMoreCustomerOnlyWithinReachOfTheNextStar) {
  constexpr std::array kTargets = {1000, 2000, 3000};
  const int tea = ReceipeDeseigner::Instance().GetReceipePrice(TEA);
  for (int row = 0; row < 4; ++row) AddCustomer({TEA});
  // The next target may be at most two tea prices away; one coin more and there is no offer. It
  // follows from the coins, not from the star count passed in: 1999 is measured against 2000, and
  // 3000 has no target left.
  const std::pair<int, bool> cases[] = {{1000 - 2 * tea, true}, {999 - 2 * tea, false}, {1000, false},
                                        {1999, true},           {2999, true},           {3000, false}};
  for (const auto& [coins, offered] : cases) {
    EXPECT_EQ(SoCloseCheck(level_.currentCustomers).Check(0, coins, kTargets), offered) << coins;
  }

  // Two offers for each star, while the spare list lasts.
  SoCloseCheck check(level_.currentCustomers);
  // The third request at star 0 fails on the limit of two. The last one at star 2 would be only
  // the second there, but the four spare customers have been used up.
  const std::pair<int, bool> ends[] = {{0, true}, {0, true}, {0, false}, {1, true}, {2, true}, {2, false}};
  for (const auto& [stars, offered] : ends) {
    ASSERT_EQ(check.Check(stars, kTargets[stars] - 1, kTargets), offered) << stars;
    EXPECT_TRUE(!offered || check.TakeCandidate());
  }
}

}  // namespace
}  // namespace zorvas
