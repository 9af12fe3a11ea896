/*
 * Tests the upgrade screen from the price on its button to the saved level. OpenTab wins some
 * levels and opens the screen through the level list, and a tap on a row then fills the detail
 * panel that the tests read. An UpgradeItem stands for a machine, a food or a service alike and
 * reads its level from progress, so the same object shows the new level after a purchase. The
 * tests for the comparison bars and the recommended row change the loaded design first, so that
 * their numbers do not hang on the real balance.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "model/constant.h"
#include "model/design/upgrade_deseigner.h"
#include "model/signals.h"
#include "model/text/string_constant.h"
#include "progression/upgrades/comparison.h"
#include "progression/upgrades/food_upgrade_manager.h"
#include "progression/upgrades/label_progress_bar.h"
#include "progression/upgrades/upgrade_detail_panel.h"
#include "progression/upgrades/upgrade_list_item_info.h"
#include "progression/upgrades/upgrade_picture.h"
#include "screens/map_fixture.h"
#include "services/analytics/custom_analytics.h"
#include "standin/stand_ins.h"

namespace zorvas {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Upgrades : public MapFixture {
 protected:
  // Seconds to wait until the animation of a purchase is over and the panel shows the next level.
  static constexpr float kAnimation = 0.6f;

  void OpenTab(const std::string& button, int levelsWon = 3) {
    // Marked as done before the map opens, so that the upgrade help does not start and get in the
    // way of the taps.
    Progress().setGameUpgradeHelpCompleted(true);
    Arrive(levelsWon);
    Tap("Area0");
    Tap(button);
  }

  // Returns a reference to the stored amount of the item's currency, so that a test can set the
  // purse as well as read it.
  static double& Purse(const UpgradeItem& item) {
    return item.CostsCoins() ? Progress().Records().GAME_COINS : Progress().Records().GAME_GEMS;
  }
  static FoodUpgradeManager& Screen() { return *FoodUpgradeManager::Instance(); }
  static UpgradeDetailPanel& Detail() { return *Screen().detailPanel; }
  static std::string Percentage() {
    return Screen().GetNode().GetAllActive<LabelProgressBar>().at(0)->percentageText->GetText();
  }
};

TEST_F(Upgrades, EachTabChargesExactlyThePriceShownOrAsksForTheShop) {
  const struct {
    UpgradeItem item;
    const char* tab;
    const char* row;
    ShopPage page;
    const char* sink;
    const char* event;
  } cases[] = {
      {MACHINE_IDS::STOVE, "MachineTab", "MachineRow1", ShopPage::kGems, "Sink_Gems", "Equipment Upgraded"},
      {MACHINE_IDS::KETALI, "MachineTab", "MachineRow0", ShopPage::kGems, "Sink_Gems", "Equipment Upgraded"},
      {INGREDIENTS_IDS::Cheese, "FoodTab", "FoodRow3", ShopPage::kCoins, "Sink_Coins", "Recipe Upgraded"},
      {SERVICE_ID::BONUS_ID, "ChefTab", "ChefRow1", ShopPage::kGems, "Sink_Gems", "Chef Upgraded"},
  };
  // Opened once for all rows; the loop then moves between the tabs inside the screen.
  OpenTab("ChefButton");
  std::vector<ShopPage> shops;
  std::vector<std::string> events;
  std::vector<int> xp;
  // Removes the handlers already connected, so that a request for the shop is only recorded and no
  // shop covers the buttons.
  Signals().openMapShop.Clear();
  Signals().openMapShop.Connect([&](ShopPage page) { shops.push_back(page); });
  Signals().upgradeXpEarned.Connect([&](int points) { xp.push_back(points); });
  CustomAnalytics::Instance().eventLogged.Connect(
      Screen(), [&](const std::string& title, const auto&) { events.push_back(title); });

  for (const auto& [item, tab, row, page, sink, event] : cases) {
    SCOPED_TRACE(row);
    shops.clear();
    events.clear();
    Tap(tab);
    Tap(row);
    // Read before buying, because the panel moves on to the next level's price and points with the
    // purchase.
    const int price = std::stoi(Detail().ItemUpgradePriceText->GetText());
    const std::string promised = Detail().ItemXpText->GetText();

    // One short of the price must change neither the level nor the purse, and must ask for the
    // shop instead.
    Purse(item) = price - 1;
    Tap("UpgradeButton");
    EXPECT_EQ(item.Level(), 0);
    EXPECT_EQ(Purse(item), price - 1);

    Purse(item) = price;
    Tap("UpgradeButton", kAnimation);
    EXPECT_EQ(item.Level(), 1);
    EXPECT_EQ(Purse(item), 0);
    EXPECT_EQ(promised, "+" + std::to_string(xp.back()) + " XP");
    // Exactly one request: the press that was short made it, the one that could pay did not.
    EXPECT_THAT(shops, ElementsAre(page));
    // The spending is logged before the upgrade, and the failed press logs nothing.
    EXPECT_THAT(events, ElementsAre(sink, event));
  }
}

TEST_F(Upgrades, QuickPressesPayEachLevelsPriceAndStopAtTheLast) {
  OpenTab("ChefButton");
  const UpgradeItem speed = SERVICE_ID::CHEF_SPEED_ID;
  const std::vector<int>& prices = UpgradeDeseigner::Instance().GetServiceData(speed.Service()).UpgradePrice;
  // Entry 0 belongs to the level the player starts with and is never paid, so the sum begins at
  // entry 1. The 500 on top must be left over if each level costs its own price.
  Purse(speed) = std::accumulate(prices.begin() + 1, prices.end(), 500);
  // The presses come 0.05 seconds apart, well inside the animation, and two more than there are
  // levels, so the last two must be refused.
  for (int press = 0; press < speed.MaxLevel() + 2; ++press) Tap("UpgradeButton", 0.05f);
  Wait(kAnimation);

  EXPECT_EQ(speed.Level(), speed.MaxLevel());
  EXPECT_EQ(Purse(speed), 500);
  EXPECT_EQ(Detail().ItemUpgradeButtonText->GetText(), "Max");
  EXPECT_FALSE(Detail().ItemUpgradePriceGroup->Active() || Detail().ItemXpGroup->Active());
}

TEST_F(Upgrades, APurchaseIsSavedEvenIfTheScreenClosesDuringItsAnimation) {
  for (const bool closeEarly : {false, true}) {
    Progress().AddGems(UpgradeItem(SERVICE_ID::CHEF_SPEED_ID).NextCost().price);
    OpenTab("ChefButton");
    Tap("UpgradeButton", closeEarly ? 0.05f : kAnimation);
    if (closeEarly) Tap("UpgradeClose");
    // After the restart, progress comes from what was saved, so a purchase that was held back
    // until its animation ended would be missing.
    Kill();
    Launch();
    // The second round builds on the first: closeEarly adds 0 and then 1, so the level goes from 1
    // to 2.
    EXPECT_EQ(Progress().GetServiceUpgradeLevel(SERVICE_ID::CHEF_SPEED_ID), 1 + closeEarly);
  }
}

TEST_F(Upgrades, TheSuperStoveIsFreeAndCountsAsTheLastLevelOfTheTab) {
  int levels = 0;
  for (const UpgradeItem& item : UpgradeItem::ListOf(kChawlArea, UpGradeScreenId::MachineScreen)) {
    // Raises each machine to its last level and counts the steps taken, which are the levels the
    // tab has without the super stove.
    for (; item.Level() < item.MaxLevel(); ++levels) Progress().UpgradeMachineUpgradeLevel(item.Machine());
  }
  OpenTab("MachinesButton");
  const double gems = Progress().GEM();
  // The super stove adds one level to the total, and the share is rounded up. With 14 levels done,
  // 14 of 15 is 93.3 and shows as 94%.
  EXPECT_EQ(Percentage(), std::to_string(static_cast<int>(std::ceil(100.0 * levels / (levels + 1)))) + "%");
  EXPECT_EQ(Detail().ItemUpgradeButtonText->GetText(), "Purchase");

  Tap("UpgradeButton", kAnimation);
  EXPECT_EQ(Percentage(), "100%");
  EXPECT_EQ(Detail().ItemUpgradeButtonText->GetText(), "Purchased");
  EXPECT_EQ(Progress().GEM(), gems);
}

TEST_F(Upgrades, ALockedRowShowsItsLevelInPlaceOfTheButton) {
  // With no level won, the noodles are still locked.
  OpenTab("FoodButton", 0);
  const UpgradeItem noodles = INGREDIENTS_IDS::Noodles;
  const std::string level = std::to_string(noodles.UnlockLevel());
  Tap("FoodRow1");
  EXPECT_EQ(Detail().ItemUnlockText->GetText(), "Unlock At Level " + level + "...");
  // A locked row has no button that can be tapped, and Tap throws when it cannot reach its
  // control.
  EXPECT_THROW(Tap("UpgradeButton"), std::runtime_error);

  LocalizationManager::SetLanguage(kHindi);
  // The texts are loaded again for the new language, and the row is tapped once more to fill the
  // panel with them. In Hindi the number comes before the words.
  StringConstant::reloadText();
  Tap("FoodRow1");
  EXPECT_EQ(Detail().ItemUnlockText->GetText(), level + " " + Tr("Unlock_At_Level"));
}

TEST_F(Upgrades, ATabOpensOnItsRecommendedRowHoweverFarDown) {
  const UpgradeItem last = UpgradeItem::ListOf(kChawlArea, UpGradeScreenId::FoodScreen).back();
  // Makes the last food the only recommendation, so that the list has to scroll as far as it can.
  UpgradeDeseigner::Instance().RecommendedList[kChawlArea].DishPriorityList = {{last.Food(), 1, 1}};
  const std::string row = "FoodRow" + std::to_string(last.Id());
  OpenTab("FoodButton");
  // The first row is out of reach, which shows that the list did scroll and does not simply fit
  // the screen.
  EXPECT_THROW(Tap("FoodRow0"), std::runtime_error);
  EXPECT_TRUE(Screen().GetNode().Find(row)->Get<UpgradeListItemInfo>()->recommended->Active());
  Tap("ChefTab");
  Tap("FoodTab");
  EXPECT_NO_THROW(Tap(row));
}

TEST_F(Upgrades, BarsCompareOnlyWhatTheNextLevelChanges) {
  using enum Measure;
  const UpgradeItem stove = MACHINE_IDS::STOVE;
  // A reference into the loaded design, so the rows written below are the ones that the comparison
  // reads.
  MachineUpgrades& design =
      *std::ranges::find(UpgradeDeseigner::Instance().machines, stove.Machine(), &MachineUpgrades::id);
  design.burnerRows = {{100, 10, 100, 12.5f, 1}, {80, 8, 120, 15, 1}, {80, 8, 120, 15, 3}};
  design.maxUpgrade = 2;

  // From level 0 to 1 the times change and the quantity stays 1, so it has no bar; from 1 to 2
  // only the quantity changes. At the last level there is nothing to compare, so all three stand
  // with their present value. The burning bar shows the part above 100: 120 gives 20, while 100
  // gives 5 rather than an empty bar.
  const std::vector<Comparison> byLevel[] = {
      {{kCookingTime, 80, 100, 100, "10>8"}, {kBurningTime, 5, 20, 100, "12.5>15"}},
      {{kQuantity, 1, 3, 3, "1>3"}},
      {{kQuantity, 3, 3, 3, "3"}, {kCookingTime, 80, 80, 100, "8"}, {kBurningTime, 20, 20, 100, "15"}},
  };
  for (const std::vector<Comparison>& bars : byLevel) {
    EXPECT_EQ(ComparisonsOf(stove), bars) << "at level " << stove.Level();
    // Raised after each check, so that the next list meets the next level.
    Progress().UpgradeMachineUpgradeLevel(stove.Machine());
  }

  UpgradeDeseigner::Instance().AreaServiceData[kChawlArea].ServiceList[0].UpgradePer = {10, 20, 50};
  EXPECT_THAT(ComparisonsOf(SERVICE_ID::CHEF_SPEED_ID),
              ElementsAre(Comparison{kWalkSpeed, 10, 20, 50, "+10% > +20%"}));
  EXPECT_THAT(ComparisonsOf(SERVICE_ID::SERVING_TIME), IsEmpty());
}

TEST_F(Upgrades, EveryRowOfEveryAreaHasATitleAPictureAndSomethingToSell) {
  Progress().setGameUpgradeHelpCompleted(true);
  Arrive();
  for (int area = 0; area < kAreaCount; ++area) {
    if (area != kChawlArea) {
      // The other areas bring their content in a package, which has to be installed before the
      // area can open.
      ASSERT_TRUE(InstallBuiltPackage(area));
    }
    Manager().OnMapPlayPressedWithOutSound(area);
    for (const UpGradeScreenId tab : AllOf<UpGradeScreenId>()) {
      Manager().OpenFoodUpgradePanel(tab);
      Wait(2);
      const auto rows = Screen().GetNode().GetAllActive<UpgradeListItemInfo>();
      // Compared with the design, so a row that is missing or left over from the tab before would
      // be noticed.
      EXPECT_EQ(rows.size(), UpgradeItem::ListOf(area, tab).size());
      for (const UpgradeListItemInfo* row : rows) {
        SCOPED_TRACE(row->GetNode().Name());
        EXPECT_NE(row->Tittle->GetText(), "");
        // Empty bounds would mean that the picture loaded but draws nothing.
        EXPECT_FALSE(row->picture->GetNode().GetAllActive<Animator>().at(0)->RestBounds().Empty());
        // A premium item has no price to show, so only the other rows need one above zero.
        EXPECT_TRUE(row->item.IsPremium() || row->item.NextCost().price > 0);
      }
    }
  }
}

}  // namespace
}  // namespace zorvas
