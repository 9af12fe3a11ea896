/*
 * Plays the game's progress model through a fixture and checks stocks, levels, areas, XP gifts,
 * prompts and stored settings after starts and stops. Restart ends a run normally and so saves it,
 * while Kill drops what was not yet stored and Launch starts again from the files. Much of the
 * state is static or held in singletons, so a value set directly on TarvoConstant has to go
 * through SaveData and a new start before a test can tell how it is loaded. The expected numbers
 * rest on a new player's 500 coins, 50 gems, 5 supplies, 3 extra customers and 30 extra seconds.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/input.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/purchaser.h"
#include "model/design/xp_level_up_manager.h"
#include "model/progress/xp_level_gifts.h"
#include "model/signals.h"
#include "model/stored.h"
#include "model/tarvo_constant.h"
#include "model/time/timer_rewards_engine.h"
#include "support/model_fixture.h"

namespace zorvas {
namespace {

using testing::ElementsAre;
using ProgressTest = ModelFixture;

// Supplies go 5 - 1 = 4, then 4 + 3 = 7 is cut to the cap of 5. The later subtractions ask for
// more than is held (9 of 5, 501 of 500, 51 of 50) and stop at zero. The extras stop at their own
// caps: 3 + 9 gives 10 and 30 + 60 gives 80.
TEST_F(ProgressTest, StocksKeepTheirCapsAndFloors) {
  Progress().SubEnergy(1);
  Progress().AddEnergy(3);
  EXPECT_EQ(Progress().ENERGY(), 5);
  Progress().SubEnergy(9);
  Progress().SubCoins(501);
  Progress().SubGems(51);
  EXPECT_EQ(Progress().ENERGY() + Progress().COIN() + Progress().GEM(), 0);
  Progress().AddExtraCustomers(9);
  Progress().AddExtraTime(60);
  EXPECT_EQ(Progress().EXTRA_CUTOMERS(), 10);
  EXPECT_EQ(Progress().EXTRA_TIME(), 80);
}

TEST_F(ProgressTest, ServerLimitsAndPricesApplyAtTheNextStart) {
  const double designedPrice = Progress().UnlockAreaPurchaseValue[2];
  TarvoConstant::UnlockAreaPurchaseValue[1] = 1234;
  // A limit of 8 is used as it is, while 0 and -1 fall back to the designed 5. The stock is
  // emptied before the restart so that adding 20 afterwards shows the cap alone. The setting
  // itself keeps the unusable number; only the cap derived from it differs.
  for (const auto& [limit, cap] : {std::pair{8, 8}, {0, 5}, {-1, 5}}) {
    TarvoConstant::SUPPLIES_MAX_LIMIT = limit;
    TarvoConstant::SaveData();
    Progress().SubEnergy(20);
    Restart();
    Progress().AddEnergy(20);
    EXPECT_EQ(Progress().ENERGY(), cap);
    EXPECT_EQ(TarvoConstant::SUPPLIES_MAX_LIMIT, limit);
  }
  // The override is taken entry by entry: index 1 gets the server's 1234, and index 2 keeps the
  // price it had before.
  EXPECT_THAT(Progress().UnlockAreaPurchaseValue, ElementsAre(0, 1234, designedPrice));
}

TEST_F(ProgressTest, AbsurdServerAmountsNeverTakeFromThePlayer) {
  const auto gift = [] { return Purchaser::Instance().getProdcut(PURCHASE_ID::GEM_PACK_1).giftValue; };
  const int designedGift = gift();
  const double designedPrice = Progress().UnlockAreaPurchaseValue[1];
  Purchaser::Instance().setProductGift(PURCHASE_ID::GEM_PACK_1, -7);
  EXPECT_EQ(gift(), designedGift);

  // The setter has just refused -7, so the value is stored behind its back to show that loading
  // checks it as well. The huge limit leaves the stock of 5 below its cap, so being full is not
  // what protects it from a negative reward during the day that passes.
  Store("gem_pack_1GiftValue", -7);
  TarvoConstant::SUPPLIES_REWARD = -7;
  TarvoConstant::SUPPLIES_MAX_LIMIT = 1e300;
  TarvoConstant::UnlockAreaPurchaseValue[1] = -7;
  TarvoConstant::SaveData();
  Restart(platform::kSecondsPerDay);
  EXPECT_EQ(gift(), designedGift);
  EXPECT_EQ(Progress().ENERGY(), 5);
  EXPECT_LE(Progress().EnergyMaxValue(), std::numeric_limits<int>::max());
  EXPECT_EQ(Progress().UnlockAreaPurchaseValue[1], designedPrice);
}

TEST_F(ProgressTest, LevelCoinsRaiseTheBestAndPenaltiesTakeOnlyWhatWasEarned) {
  Constant::AddLevelCoins(20);
  EXPECT_FALSE(Constant::CurrentLevelHighScore);
  // The level has earned 20, so the first penalty of 30 takes 20 and the second takes nothing, and
  // the player's own 500 coins are untouched. CoinEarned still says 20, because penalties do not
  // lower it.
  Constant::SubLevelCoins(30);
  Constant::SubLevelCoins(30);
  EXPECT_EQ(Constant::CurrentLevelCoin, 0);
  EXPECT_EQ(Progress().COIN(), 500);
  EXPECT_EQ(Progress().CoinEarned(), 20);

  // The best for this level is now 20. Counted as played, the level ties it at 20 without a high
  // score and passes it at 21.
  Constant::CurrentLevelPlayed = true;
  Constant::AddLevelCoins(20);
  EXPECT_FALSE(Constant::CurrentLevelHighScore);
  Constant::AddLevelCoins(1);
  EXPECT_TRUE(Constant::CurrentLevelHighScore);
}

TEST_F(ProgressTest, OnlyWinningTheNewestLevelUnlocksAnother) {
  // Levels count from zero, so with 4 unlocked the newest is level 3, and winning it opens a fifth
  // and moves on to level 4. Winning level 1 again with 5 unlocked changes nothing, and with all
  // 60 unlocked there is nothing left to open after level 59.
  const struct {
    int unlocked, won, unlockedAfter, currentAfter;
  } cases[] = {{4, 3, 5, 4}, {5, 1, 5, 1}, {60, 59, 60, 59}};
  for (const auto& row : cases) {
    Progress().SetUnlockedLevel(row.unlocked);
    Progress().SetUserCurrentLevel(row.won);
    Progress().MoveToNextLevel();
    EXPECT_EQ(Progress().UnlockedLevel(), row.unlockedAfter);
    EXPECT_EQ(Progress().UserCurrentLevel(), row.currentAfter);
  }
  EXPECT_EQ(Progress().GetLevelStatus(4), LEVEL_STATUS::GOING_TO_UNLOCKED);

  // The current level is still 59 from the last row, so this star goes to the first area's last
  // level. That does not end the game, nor does merely standing on the last level of kCafeArea;
  // the star there does.
  Progress().SetStarCount(1);
  EXPECT_FALSE(Progress().isAllGameover());
  LevelDesigner::Instance().loadArea(kCafeArea);
  Progress().SetUserCurrentLevel(59);
  EXPECT_FALSE(Progress().isAllGameover());
  Progress().SetStarCount(1);
  EXPECT_TRUE(Progress().isAllGameover());
}

TEST_F(ProgressTest, AreasUnlockByXpAndStayBought) {
  // Reaching the XP level opens the area for sale and no more, so two areas count as unlocked
  // while area 1 is still not purchased.
  Progress().Records().GAME_XP_LEVEL = Progress().UnlockAreaXpLevel[1];
  EXPECT_EQ(Progress().GetAreaUnlockedCount(), 2);
  EXPECT_FALSE(Progress().IsAreaPurchased(1));
  Progress().PurchaseArea(1);
  // Kill leaves no chance to save on the way out, so the purchase has to be stored at the moment
  // it is made.
  Kill();
  Launch();
  EXPECT_TRUE(Progress().IsAreaPurchased(1));
  EXPECT_FALSE(Progress().IsAreaPurchased(2));
  // An area with more than its first level unlocked counts as bought even though no purchase was
  // recorded.
  Progress().Records().Area(2).unlockedLevel = 2;
  EXPECT_TRUE(Progress().IsAreaPurchased(2));
}

TEST_F(ProgressTest, XpLevelsQueueAndWaitForTheMap) {
  int asked = 0;
  Signals().xpPanelDue.Connect([&] { ++asked; });
  XpLevelUpManager::Instance().XP_POINTS = {100, 150};
  Constant::SetCurrentState(Constant::GAMEPLAY);
  // Level 2 costs 100 and level 3 costs 150, and the last need is used again for level 4: 410 -
  // 100 - 150 - 150 leaves 10 points. All three levels reached are queued, in order.
  Progress().AddXpPoints(410);
  EXPECT_EQ(Progress().XpLevelPoints(), 10);
  EXPECT_THAT(XpLevelUpManager::XplevelList, ElementsAre(2, 3, 4));

  // The delay runs on the map alone. The second spent in gameplay does not count, 0.45 s on the
  // map is still too short, and the next 0.1 s completes it.
  XpLevelUpManager::SetWaitTime();
  Wait(1);
  Constant::SetCurrentState(Constant::MAP_SCREEN);
  Wait(0.45f);
  EXPECT_EQ(asked, 0);
  Wait(0.1f);
  // The signal may come on several frames until a panel exists, hence a count above zero and not
  // exactly one. Setting isCreated then silences it.
  EXPECT_GT(std::exchange(asked, 0), 0);
  XpLevelUpManager::isCreated = true;
  Step();
  EXPECT_EQ(asked, 0);
}

// A run that reaches XP level 2 and collects its popup, whose flights land on either side of a save, cut
// short after each step. A start afterwards owes an uncollected popup and pays what a collected one still
// owed.
TEST_F(ProgressTest, AnXpGiftIsPaidOnceWhereverTheRunEnds) {
  using enum UnpaidXpLevels::Part;
  const XpLevelGift gift = GiftOf(2, XpExtra::kSupplies);
  // The coins land before the second save and the gems and supplies after it. Cut after six steps,
  // the save holds the coins, and the next start owes the other two; cut after five, the coins are
  // lost with the run and all three are owed.
  const std::vector<std::function<void()>> steps = {
      [&] { Progress().AddXpPoints(LevelDesigner::Instance().GetXpPointsForXpLevel(1)); },
      [&] { Progress().saveData(); },
      [&] { EXPECT_EQ(Progress().XpGifts().Open(2), XpExtra::kSupplies); },
      [&] { EXPECT_THAT(Progress().XpGifts().Collect(2), ElementsAre(true, true, true)); },
      [&] { Progress().AddCoins(gift.coins), Progress().XpGifts().Credited(2, kCoins); },
      [&] { Progress().saveData(); },
      [&] { Progress().AddGems(gift.gems), Progress().XpGifts().Credited(2, kGems); },
      [&] { Progress().AddEnergy(gift.supplies), Progress().XpGifts().Credited(2, kExtra); },
      [&] { Progress().saveData(); },
  };
  for (size_t cut = 0; cut <= steps.size(); ++cut) {
    SCOPED_TRACE(cut);
    Settings().DeleteAll();
    Progress().SetDefaultData();
    // With the supplies emptied, the cap of 5 does not hide the supplies that a gift adds.
    Progress().SubEnergy(5);
    Progress().saveData();
    for (size_t step = 0; step < cut; ++step) steps[step]();
    Kill();
    Launch();
    // After one step the XP level exists in memory alone and is lost, so it takes the save of step
    // two to keep it. Collecting is remembered from step four without a further save, whereas a
    // popup that was merely opened is due again.
    const bool reached = cut >= 2;
    const bool collected = cut >= 4;
    EXPECT_EQ(Progress().XpLevel(), reached ? 2 : 1);
    EXPECT_EQ(XpLevelUpManager::XplevelList, reached && !collected ? std::vector{2} : std::vector<int>{});
    // The second pass, after one more start, shows that what the first start paid is not paid
    // again.
    for (int restart = 0; restart < 2; ++restart) {
      EXPECT_EQ(Progress().COIN(), 500 + collected * gift.coins);
      EXPECT_EQ(Progress().GEM(), 50 + collected * gift.gems);
      EXPECT_EQ(Progress().ENERGY(), collected * gift.supplies);
      Kill();
      Launch();
    }
  }
}

TEST_F(ProgressTest, AWildListOfUnpaidXpLevelsQueuesOnlyLevelsThatTheSaveHolds) {
  const XpLevelGift gift = GiftOf(4, XpExtra::kNone);
  // The save holds XP level 5. In the long list, the repeated 3 counts once, 9 is beyond the save,
  // 1 is where a player begins, and "4", 7 and 2.5 are not whole level numbers in an entry. The
  // last entry's odd fields do not cost it its level, and "yes" does not make it collected, so 3
  // and 4 are due. The final row has its coins marked as saved and so is paid the gems alone.
  const struct {
    const char* stored;
    std::vector<int> due;
    int coins, gems;
  } cases[] = {
      {"nonsense", {}, 0, 0},
      {R"({"level":4})", {}, 0, 0},
      {R"([{"level":3},{"level":3},{"level":9},{"level":1},{"level":"4"},7,{"level":2.5},)"
       R"({"level":4,"extra":99,"collected":"yes","paid":{"coins":"zz","gems":5}}])",
       {3, 4},
       0,
       0},
      // Tied to a save file that has since been replaced, so in it.
      {R"([{"level":4,"collected":true,"paid":{"coins":"saved","gems":"0123456789abcdef"}}])", {}, 0, 0},
      {R"([{"level":4,"collected":true,"paid":{"coins":"saved"}}])", {}, 0, gift.gems},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.stored);
    Progress().Records().GAME_XP_LEVEL = 5;
    Progress().saveData();
    Settings().SetString("XpLevelsUnpaid", row.stored);
    Kill();
    // With a copy, a list that is not as the game writes it gives way to it; this is how one reads alone.
    platform::DeleteFile(folder_ / "settings.json.last-good");
    Launch();
    EXPECT_TRUE(GameData::loadedGameData);
    EXPECT_EQ(XpLevelUpManager::XplevelList, row.due);
    EXPECT_EQ(Progress().COIN(), 500 + row.coins);
    EXPECT_EQ(Progress().GEM(), 50 + row.gems);
    // Taking back what the row paid returns the stocks to 500 and 50 for the next row.
    Progress().SubCoins(row.coins);
    Progress().SubGems(row.gems);
  }
}

TEST_F(ProgressTest, TheOldPlayerGiftIsDueOnceAndOnlyWithoutTheKey) {
  Progress().SetUnlockedLevel(5);
  Restart();
  // Progress alone does not bring the gift: the first start has already stored the key, and only
  // its absence marks an old player. The start that finds it missing writes it again, so the one
  // after gives nothing.
  EXPECT_FALSE(GameData::AddGiftedGems);
  Settings().DeleteKey("IsOldUser");
  Restart();
  EXPECT_TRUE(GameData::AddGiftedGems);
  Restart();
  EXPECT_FALSE(GameData::AddGiftedGems);
  EXPECT_TRUE(Progress().IsOldUser);
}

TEST_F(ProgressTest, RateUsArmsAtTheEighthLevelAndComesEveryThirdResult) {
  const auto askAt = [](int level) {
    Progress().SetUserCurrentLevel(level);
    return Progress().isRateUsAvailable();
  };
  // Level numbers count from zero, so 7 is the eighth level. Once armed, the prompt no longer
  // depends on the level, and after the restart the results at level 0 count one, two, ask.
  EXPECT_FALSE(askAt(5));
  EXPECT_FALSE(askAt(8));
  EXPECT_TRUE(askAt(7));
  Constant::SetPrevousState(Constant::RATE_US_SCREEN);
  EXPECT_FALSE(askAt(7));  // not counted
  Restart();
  EXPECT_FALSE(askAt(0));
  EXPECT_FALSE(askAt(0));
  EXPECT_TRUE(askAt(0));

  Progress().SetRateNever();
  Restart();
  // Three results in a row would include an asking one if the refusal had not outlived the
  // restart.
  for (int result = 0; result < 3; ++result) EXPECT_FALSE(askAt(9));
}

TEST_F(ProgressTest, TheBackKeyAndShortfallsGoToTheSceneThatIsUp) {
  std::string calls;
  Signals().backInKitchen.Connect([&] { calls += "kitchen "; });
  Signals().backOnMap.Connect([&] { calls += "map "; });
  Signals().openKitchenShop.Connect([&](ShopPage) { calls += "kitchen-shop "; });
  Signals().openMapShop.Connect([&](ShopPage) { calls += "map-shop "; });
  Signals().openGetSupplies.Connect([&] { calls += "supplies "; });
  // The calls are joined in the order they are made: back key, gems, supplies. The result screen
  // sends a shortage to the kitchen's shop and opens no supplies prompt, while the game over
  // screen takes the back key in the kitchen but its shortfalls to the map.
  for (const auto& [state, expected] : {std::pair{Constant::START_SCREEN, "map map-shop supplies "},
                                        {Constant::RESULT_SCREEN, "kitchen kitchen-shop "},
                                        {Constant::GAME_OVER_SCREEN, "kitchen map-shop supplies "}}) {
    calls.clear();
    Constant::SetCurrentState(state);
    World::Current().GetInput().Push({.kind = platform::InputEvent::Kind::kBack});
    Wait(0.1f);
    Progress().NotEnoughGems();
    Progress().NotEnoughEnergy();
    EXPECT_EQ(calls, expected) << NameOf(state);
  }
}

TEST_F(ProgressTest, AccountDeletionLeavesNothingOfTheOldPlayer) {
  const std::string newPlayer = platform::ReadFile(SavePath()).bytes;
  TimerRewardsEngine& countdowns = TimerRewardsEngine::Instance();
  Progress().AddXpPoints(5000);
  Progress().PurchaseArea(1);
  Progress().SetRateNever();
  // Saving the rich player first makes the file differ from newPlayer, so the byte comparison
  // below passes only if SetDefaultData itself writes the fresh save.
  Progress().saveData();
  LevelDesigner::Instance().loadArea(1);
  Constant::ChefId = 3;
  TarvoConstant::BRASSWICK_ADS_COUNT = 2;
  Constant::IspurchasedChef[3] = true;
  Constant::SalePackID = 0;
  Constant::StoreOfferFlag(Constant::IS_STARTER_PACK_OPENED, true);
  countdowns.initRewardTimer(Countdown::STARTER_PACK);
  // Four hours outlast the three-hour supplies countdown, and reading its text lets the engine
  // take note of the time. After the reset the whole interval must remain.
  WallClock().Advance(4 * 3600);
  countdowns.getCurrentTimeText(Countdown::ENERGY);
  bool servicesTold = false;
  Signals().progressReset.Connect([&] { servicesTold = true; });

  Settings().DeleteAll();
  Progress().SetDefaultData();

  EXPECT_EQ(platform::ReadFile(SavePath()).bytes, newPlayer);
  EXPECT_TRUE(GameData::loadedGameData && servicesTold);
  EXPECT_FALSE(Progress().IsAreaPurchased(1));
  EXPECT_EQ(LevelDesigner::Instance().AreaIndex(), 0);
  EXPECT_TRUE(XpLevelUpManager::XplevelList.empty());
  EXPECT_EQ(Constant::ChefId, 0);
  EXPECT_THAT(Constant::IspurchasedChef, ElementsAre(true, false, false, false, false, false));
  EXPECT_EQ(Constant::SalePackID, -1);
  EXPECT_EQ(TarvoConstant::BRASSWICK_ADS_COUNT, -1);
  EXPECT_EQ(countdowns.getStatus(Countdown::STARTER_PACK), CountdownStatus::STATUS_LOADING);
  EXPECT_EQ(countdowns.getRemainingTime(Countdown::ENERGY), TarvoConstant::SUPPLIES_TIME);
  // Asking at the eighth level again shows that the old player's refusal went too.
  Progress().SetUserCurrentLevel(7);
  EXPECT_TRUE(Progress().isRateUsAvailable());
}

TEST_F(ProgressTest, MalformedSettingsReadAsAbsent) {
  // The text begins with digits, so a reader that stops at the first bad character would take it
  // as 12. The defaults expected below show that the whole text has to be a number or a flag.
  for (const char* key : {"DZ_counter", "DZ_rate", "IsPurchasedArea1", "SalePackID", "SUPPLIES_TIME",
                          "MusicOn", "REWARD_TIME_SERVER_supplies"}) {
    Settings().SetString(key, "12 monkeys");
  }
  Settings().SetString("SUPPLIES_MAX_LIMIT", "inf");
  Settings().SetInt("ChefId", 99);
  Restart();
  EXPECT_FALSE(Progress().IsAreaPurchased(1));
  EXPECT_EQ(Progress().EnergyMaxValue(), 5);
  EXPECT_EQ(Constant::SalePackID, -1);
  EXPECT_EQ(TarvoConstant::BRASSWICK_ADS_COUNT, -1);
  // 99 is a proper number, merely too large, so it is held to the last chef and not replaced by
  // the default.
  EXPECT_EQ(Constant::ChefId, kChefCount - 1);
  EXPECT_EQ(TimerRewardsEngine::Instance().getRemainingTime(Countdown::ENERGY), 10'800'000);
}

TEST_F(ProgressTest, StoredFlagsReadInAnyCase) {
  // Case and surrounding white space do not matter, but a word other than true, such as yes, does
  // not count as a purchase.
  for (const auto& [text, purchased] : {std::pair{"True", true},
                                        {"true", true},
                                        {" TRUE\n", true},
                                        {"FALSE", false},
                                        {"yes", false},
                                        {"", false}}) {
    Settings().SetString("IsPurchasedArea1", text);
    Restart();
    EXPECT_EQ(Progress().IsAreaPurchased(1), purchased) << '"' << text << '"';
  }
}

TEST_F(ProgressTest, TheVideoAllowanceIsStoredOnlyWhenSet) {
  // Without an allowance, using a video counts nothing down and neither key is written.
  TarvoConstant::SaveData();
  TarvoConstant::UseVideo();
  EXPECT_TRUE(TarvoConstant::HasVideosLeft());
  EXPECT_FALSE(Settings().HasKey("CountryWiseRewardedVideoCount") ||
               Settings().HasKey("CurrentRewardedVideoCount"));

  TarvoConstant::CountryWiseRewardedVideoCount = 1;
  TarvoConstant::SaveData();
  EXPECT_EQ(Settings().GetString("CurrentRewardedVideoCount"), "1");
  // The one allowed video is now used up. Neither the restart nor saving the same allowance again
  // may refill it; ResetVideoCount does.
  TarvoConstant::UseVideo();
  Restart();
  TarvoConstant::SaveData();
  EXPECT_FALSE(TarvoConstant::HasVideosLeft());
  TarvoConstant::ResetVideoCount();
  EXPECT_TRUE(TarvoConstant::HasVideosLeft());
}

TEST_F(ProgressTest, AForcedUpdateIsAnnouncedOnceBeforeAndOnceAfterTheWelcomeReply) {
  EXPECT_FALSE(TarvoConstant::CheckForForceUpdate());
  TarvoConstant::ServerAppVersion = 1.7f;
  TarvoConstant::SaveData();
  Restart();
  // Each value of ServerDataLoaded gives one announcement, so the second check in a pass is false,
  // and the change to true allows one more.
  for (const bool welcomed : {false, true}) {
    TarvoConstant::ServerDataLoaded = welcomed;
    EXPECT_TRUE(TarvoConstant::CheckForForceUpdate());
    EXPECT_FALSE(TarvoConstant::CheckForForceUpdate());
  }
}

}  // namespace
}  // namespace zorvas
