/*
 * Checks the tables and rules for dishes, upgrades, power-ups and products. Some tests replace
 * table rows or set levels by hand and compare prices, titles and recommendations with worked
 * results. The last two walk the loaded tables: one holds each dish that customers order against
 * the level's machines and ingredients, its unlock level and its price, the other counts through
 * the recommended upgrades up to each item's maximum. A new dish or upgrade therefore has to agree
 * across several tables.
 */
#include <gmock/gmock.h>

#include <map>

#include "model/design/level_designer.h"
#include "model/design/power_up_manager.h"
#include "model/design/purchaser.h"
#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"
#include "model/save/saved_fields.h"
#include "model/signals.h"
#include "model/tables/dish_parts.h"
#include "model/text/string_constant.h"
#include "support/model_fixture.h"

namespace zorvas {
namespace {

using enum RECEIPE_ID;
using enum INGREDIENTS_IDS;
using testing::Contains;
using testing::ElementsAre;

class DesignTest : public ModelFixture {
 protected:
  static ReceipeDeseigner& Dishes() { return ReceipeDeseigner::Instance(); }
  static UpgradeDeseigner& Upgrades() { return UpgradeDeseigner::Instance(); }
  // Writes the saved record directly, past the upgrade calls that earn XP and stop at a maximum;
  // the id must have a level field, since the result is dereferenced at once.
  static void SetLevel(auto id, int level) { *LevelField(Progress().Records(), id) = level; }
};

TEST_F(DesignTest, APriceIsItsBaseAtThatLevelPlusItsToppings) {
  Dishes().receipedata.clear();
  for (const auto dish :
       {TEA, OMLET_CHEESE, OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD, R3_IDLI_SAMBHAR, PASTA}) {
    Dishes().receipedata.push_back({.receipeId = dish, .receipePrice = {100, 200, 300}});
  }
  // Prices are indexed by level, 0 to 2. OMLET_CHEESE is 200 for its Egg at level 1 plus 1 for
  // Cheese at level 0; the olive pasta is 100, plus 2 for Olives and 10 for GarlicBread, and its
  // red sauce adds nothing despite the row here.
  Dishes().ingdata = {{Cheese, {1, 2, 3}},
                      {Olives, {1, 2, 3}},
                      {GarlicBread, {10, 20, 30}},
                      {R3_Sambhar, {1, 2, 3}},
                      {RedSauce, {1, 2, 3}}};
  SetLevel(TEA, 2);
  for (const auto food : {Egg, Olives, R3_Sambhar}) SetLevel(food, 1);

  for (const auto& [dish, price] : {std::pair{TEA, 300},
                                    {OMLET_CHEESE, 201},
                                    {OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD, 112},
                                    {R3_IDLI_SAMBHAR, 102},
                                    {PASTA, 0},
                                    {NOODLES_CHEESE, 0},
                                    {NONE, 0}}) {
    EXPECT_EQ(Dishes().GetReceipePrice(dish), price) << NameOf(dish);
  }
  EXPECT_EQ(Dishes().GetFoodPrice(RedSauce, 1), 0);
  EXPECT_ANY_THROW(Dishes().GetReceipePrice(TEA, 3));
}

TEST_F(DesignTest, SomeFoodsAreRenamedByTheirSecondUpgrade) {
  SetLevel(Kivi, 1);
  // At level 1 the dish title and the one found through its food both say Grapes, while the
  // ingredient title already says KIVI.
  EXPECT_EQ(Dishes().GetReceipeTittle(KIVI), StringConstant::Grapes);
  EXPECT_EQ(Dishes().GetReceipeTittleFromIngId(Kivi), StringConstant::Grapes);
  EXPECT_EQ(Dishes().GetIngreDientTittle(Kivi), StringConstant::KIVI);
  SetLevel(Kivi, 2);
  EXPECT_EQ(Dishes().GetReceipeTittle(KIVI), StringConstant::KIVI);
  for (const auto dish : AllOf<RECEIPE_ID>()) {
    EXPECT_EQ(Dishes().GetReceipeTittle(dish).empty(), !PartsOf(dish)) << NameOf(dish);
  }
}

TEST_F(DesignTest, AnUpgradeEarnsTheXpOfTheLevelItReachesUntilTheMaximum) {
  std::vector<int> earned;
  Signals().upgradeXpEarned.Connect([&](int xp) { earned.push_back(xp); });
  // Ten calls bring seven earnings: the third Egg attempt is past its maximum of 2, and NOODLES
  // and DUSTBIN yield nothing. An Egg upgrade pays the XP of OMLET.
  for (int attempt = 0; attempt < 3; ++attempt) Progress().upgradeIngredientUpgradeLevel(Egg);
  Progress().upgradeIngredientUpgradeLevel(Cheese);
  Progress().upgradeReceipeUpgradeLevel(NOODLES);
  Progress().upgradeReceipeUpgradeLevel(TEA);
  Progress().UpgradeMachineUpgradeLevel(MACHINE_IDS::DUSTBIN);
  Progress().UpgradeMachineUpgradeLevel(MACHINE_IDS::STOVE);
  Progress().UpgradeMachineUpgradeLevel(MACHINE_IDS::OVEN);
  Progress().UpgradeServiceUpgradeLevel(SERVICE_ID::BONUS_ID);

  const SERVICE_DATA& bonus = Upgrades().GetServiceData(SERVICE_ID::BONUS_ID);
  EXPECT_THAT(earned,
              ElementsAre(Dishes().GetReceipeXpOnUpgrade(OMLET, 1), Dishes().GetReceipeXpOnUpgrade(OMLET, 2),
                          Dishes().GetIngredientXpOnUpgrade(Cheese, 1),
                          Dishes().GetReceipeXpOnUpgrade(TEA, 1), Upgrades().GetStoveUpgradeList()[1].StoveXp,
                          Upgrades().GetUpgradeList(MACHINE_IDS::OVEN)[1].XpOnUpgrade, bonus.XpOnUpgrade[1]));
  EXPECT_EQ(Progress().GetReceipeUpgradeLevel(OMLET), 2);
  EXPECT_EQ(Progress().GetReceipeUpgradeLevel(OMLET_CHEESE), 0);
  EXPECT_EQ(Upgrades().GetServiceBaseBonus(), bonus.UpgradePer[1]);
  // The bonus level does not carry over: it reads 0 once another area is loaded.
  LevelDesigner::Instance().loadArea(kCanteenArea);
  EXPECT_EQ(Progress().GetServiceUpgradeLevel(SERVICE_ID::BONUS_ID), 0);
}

TEST_F(DesignTest, OnlyTheNextUpgradeIsRecommendedAndOnlyInItsTime) {
  // Each row names an item, the upgrade it recommends and the level from which it applies. At
  // first the stove's next upgrade is 1, not 2, and the oven waits for level 3. With the stove at
  // 1 both rows fit and the earlier one wins. Egg at 2 is already at its maximum, so its row for a
  // third upgrade is not offered.
  Upgrades().RecommendedList[0] = {{{MACHINE_IDS::STOVE, 2, 1}, {MACHINE_IDS::OVEN, 1, 3}}, {{Egg, 3, 1}}};
  EXPECT_EQ(Upgrades().GetRecommendedMachine(), MACHINE_IDS::NONE);
  Progress().SetUnlockedLevel(3);
  EXPECT_EQ(Upgrades().GetRecommendedMachine(), MACHINE_IDS::OVEN);
  SetLevel(MACHINE_IDS::STOVE, 1);
  EXPECT_EQ(Upgrades().GetRecommendedMachine(), MACHINE_IDS::STOVE);
  SetLevel(Egg, 2);
  EXPECT_EQ(Upgrades().GetRecommendedFood(), None);
}

TEST_F(DesignTest, APowerUpStaysOnUntilItIsUsedUp) {
  PowerUpManager& powerUps = PowerUpManager::Instance();
  powerUps.EnablePowerUp(POWERUP_ID::DISH_TIPS);
  powerUps.AddPowerUpCount(POWERUP_ID::DISH_TIPS, 5);
  // The reset after each use must leave the power-up on while uses remain; it goes off with the
  // third, although five were added to its count.
  for (const bool on : {true, true, false}) {
    powerUps.DecrementBUrningPowerUpCount(POWERUP_ID::DISH_TIPS);
    powerUps.ResetPowerUps();
    EXPECT_EQ(powerUps.IsPowerUpEnabled(POWERUP_ID::DISH_TIPS), on);
  }
}

TEST_F(DesignTest, TheServersGiftValueOutlivesARestart) {
  Purchaser::Instance().setProductGift(PURCHASE_ID::COIN_PACK_1, 777);
  Purchaser::Instance().setProductGift(PURCHASE_ID::NONE, 777);
  Restart();
  EXPECT_EQ(Purchaser::Instance().getProdcut(PURCHASE_ID::COIN_PACK_1).giftValue, 777);
  EXPECT_EQ(Purchaser::Instance().getProdcut(PURCHASE_ID::NONE).giftValue, 0);
  for (const auto id : AllOf<PURCHASE_ID>()) EXPECT_EQ(Purchaser::Instance().getProdcut(id).purchaseID, id);
}

// Checks that the level supplies what the dish needs. A food in kMadeBy needs only its machine;
// any other must be among the ingredients, and those in kCookedOn need a machine as well.
// OMLET_CHEESE, for example, takes Egg and Cheese, plus the STOVE for the Egg. A dish without
// parts fails and ends the check here, but the caller's walk goes on.
void ExpectMakeable(const LEVEL_DATA& level, RECEIPE_ID dish) {
  // These have no station; a machine makes them.
  static const std::map<INGREDIENTS_IDS, MACHINE_IDS> kMadeBy = {
      {GarlicBread, MACHINE_IDS::OVEN},    {PaneerTikka, MACHINE_IDS::GRILLER},
      {Jalebi, MACHINE_IDS::JALEBI_MAKER}, {Juice, MACHINE_IDS::JUICER},
      {R3_Juice, MACHINE_IDS::R3_JUICER},  {R3_Bhaji, MACHINE_IDS::R3_PAV_BHAJI_MACHINE}};
  // These have a station and need a machine too.
  static const std::map<INGREDIENTS_IDS, MACHINE_IDS> kCookedOn = {
      {Egg, MACHINE_IDS::STOVE},
      {Noodles, MACHINE_IDS::STOVE},
      {AlooTikki, MACHINE_IDS::STOVE},
      {Pasta, MACHINE_IDS::PASTA_MAKER},
      {Dosa_Batter, MACHINE_IDS::DOSA_TAVA},
      {Paratha_Batter, MACHINE_IDS::DOSA_TAVA},
      {Burger, MACHINE_IDS::BURGER_GRILL},
      {R3_Raw_Samosa, MACHINE_IDS::R3_DEEP_FRYER},
      {R3_Raw_Wada, MACHINE_IDS::R3_DEEP_FRYER},
      {R3_Green_Chatani, MACHINE_IDS::R3_IDLIMAKER},
      {R3_Sambhar, MACHINE_IDS::R3_IDLIMAKER}};
  const DishParts* parts = PartsOf(dish);
  ASSERT_TRUE(parts);
  if (dish == TEA) {
    EXPECT_THAT(level.currentMachines, Contains(MACHINE_IDS::KETALI));
  }
  for (const INGREDIENTS_IDS food : {parts->base, parts->toppings[0], parts->toppings[1]}) {
    if (kMadeBy.contains(food)) {
      EXPECT_THAT(level.currentMachines, Contains(kMadeBy.at(food)));
    } else if (food != None) {
      EXPECT_THAT(level.currentIngredients, Contains(food));
    }
    if (kCookedOn.contains(food)) {
      EXPECT_THAT(level.currentMachines, Contains(kCookedOn.at(food)));
    }
  }
}

TEST_F(DesignTest, EveryOrderCanBeCookedAndEveryDishArrivesWhenItUnlocks) {
  std::map<RECEIPE_ID, int> firstOrdered;
  for (int area = 0; area < kAreaCount; ++area) {
    ASSERT_EQ(LevelDesigner::Instance().LevelCount(area), 60);
    for (int index = 0; index < 60; ++index) {
      const LEVEL_DATA& level = LevelDesigner::Instance().Level(area, index);
      for (const auto* customers : {&level.currentCustomers, &level.currentVipCustomers}) {
        for (const CUSTOMER_DATA& customer : *customers) {
          for (const RECEIPE_ID dish : customer.recipeList) {
            SCOPED_TRACE(fmt::format("{} level {}: {}", kAreaNames[area], index + 1, NameOf(dish)));
            ExpectMakeable(level, dish);
            // Only the first insertion counts, so with areas and levels walked in ascending order
            // this keeps the number of the level, 1 to 60 within its area, where the dish first
            // appears.
            firstOrdered.try_emplace(dish, index + 1);
          }
        }
      }
    }
  }
  for (const auto& [dish, number] : firstOrdered) {
    EXPECT_EQ(Dishes().getRecipeUnlockedLevel(dish), number) << NameOf(dish);
    EXPECT_GT(Dishes().GetReceipeWaitTime(dish), 0) << NameOf(dish);
    EXPECT_GT(Dishes().GetReceipePrice(dish), 0) << NameOf(dish);
  }
  for (const RECEIPE_ID dish : AllOf<RECEIPE_ID>()) {
    // A bare bun has a price, but is only the start of a burger.
    EXPECT_EQ(firstOrdered.contains(dish), PartsOf(dish) && dish != BURGER) << NameOf(dish);
  }
}

TEST_F(DesignTest, RecommendationsLeadThroughEveryUpgradeOnceItIsOpen) {
  std::map<MACHINE_IDS, int> machines;
  std::map<INGREDIENTS_IDS, int> foods;
  for (const RECOMMENDED_DATA& area : Upgrades().RecommendedList) {
    for (const auto& [machine, upgrade, from] : area.MachinePriorityList) {
      // The counts run on across areas, so an item's upgrades must come as 1, 2, 3 in list order;
      // a gap, a repeat or a swap fails.
      EXPECT_EQ(upgrade, ++machines[machine]) << NameOf(machine);
      EXPECT_GE(from, Upgrades().GetMachineUnlockLevel(machine)) << NameOf(machine);
    }
    for (const auto& [food, upgrade, from] : area.DishPriorityList) {
      EXPECT_EQ(upgrade, ++foods[food]) << NameOf(food);
      EXPECT_GE(from, Upgrades().GetIngredientUnlockLevel(food)) << NameOf(food);
    }
  }
  // Red sauce has no price to raise.
  foods[RedSauce] = Upgrades().GetIngredientMaxUpgradeLevel(RedSauce);
  // An item that was never recommended counts 0 here and so fails unless its maximum is 0.
  for (const auto& row : Upgrades().machines) EXPECT_EQ(machines[row.id], row.maxUpgrade) << NameOf(row.id);
  for (const auto& row : Upgrades().foods) EXPECT_EQ(foods[row.id], row.maxUpgrade) << NameOf(row.id);
}

}  // namespace
}  // namespace zorvas
