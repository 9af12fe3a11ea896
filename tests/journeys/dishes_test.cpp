/*
 * Cooks and serves the dishes of three menus by tapping machines and customers. A test hands an
 * area and its menu to ServeWholeMenu, which opens levels from the last towards the first and
 * looks for an ordered dish that is still unserved. Cook makes that dish from its recipe, base
 * first, and Visit does each tap and waits for the chef's visits to run out. The hands in the
 * game's state steer it all: a change ends a step, and empty hands after the customer mean that
 * the dish was served.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include "journeys/journey.h"

namespace zorvas {
namespace {

// How a dish is made, starting with the dish it builds on. Each step is tapped again and again until the
// chef's hands change; "A+B" taps both. A step after "!" is tapped once.
struct Recipe {
  // Empty when the dish starts from empty hands. Otherwise it must be a key of the same menu,
  // since Cook looks it up there and `at` throws on an unknown name.
  std::string base;
  std::string steps;
};
using Menu = std::map<std::string, Recipe>;

// A chain of bases is followed down to its start: OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD taps
// PASTA_INGREDIENT and PASTA_MAKER, then OLIVE_INGREDIENT, then OVEN.
const Menu kChawlMenu = {
    {"TEA", {"", "KETALI"}},
    {"OMLET", {"", "!STOVE_INGREDIENT_SLOT1 STOVE1"}},
    {"OMLET_CHEESE", {"OMLET", "CHEESE_INGRDIENT"}},
    {"OMLET_TOMATO", {"OMLET", "TOMATO_INGRDIENT"}},
    {"NOODLES", {"", "!STOVE_INGREDIENT_SLOT2 STOVE1"}},
    {"NOODLES_CHEESE", {"NOODLES", "CHEESE_INGRDIENT"}},
    {"NOODLES_TOMATO", {"NOODLES", "TOMATO_INGRDIENT"}},
    {"ALOOTIKKI", {"", "!STOVE_INGREDIENT_SLOT3 STOVE1"}},
    {"ALOOTIKKI_CHEESE", {"ALOOTIKKI", "CHEESE_INGRDIENT"}},
    {"ALOOTIKKI_TOMATO", {"ALOOTIKKI", "TOMATO_INGRDIENT"}},
    {"PANEER_TIKKA", {"", "GRILLER"}},
    {"RED_SAUCE_PASTA", {"", "PASTA_INGREDIENT PASTA_MAKER"}},
    {"OLIVE_RED_SAUCE_PASTA", {"RED_SAUCE_PASTA", "OLIVE_INGREDIENT"}},
    {"RED_SAUCE_PASTA_WITH_GARLIC_BREAD", {"RED_SAUCE_PASTA", "OVEN"}},
    {"OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD", {"OLIVE_RED_SAUCE_PASTA", "OVEN"}},
};

const Menu kCanteenMenu = {
    {"JUICE", {"", "JUICER"}},
    {"JALEBI", {"", "JALEBI_MAKER"}},
    {"BURGER_WITH_TIKKI", {"", "BURGER BURGER_GRILL"}},
    {"BURGER_WITH_LETTUCE", {"BURGER_WITH_TIKKI", "LETTUCE"}},
    {"WATER_MELLON", {"", "SALAD_SLOT1"}},
    {"KIVI", {"", "SALAD_SLOT2"}},
    {"PINE_APPLE", {"", "SALAD_SLOT3"}},
    {"WATER_MELLON_KIVI", {"WATER_MELLON", "SALAD_SLOT2"}},
    {"WATER_MELLON_PINE_APPLE", {"PINE_APPLE", "SALAD_SLOT1"}},
    {"KIVI_PINE_APPLE", {"KIVI", "SALAD_SLOT3"}},
    {"WATER_MELLON_KIVI_PINE_APPLE", {"KIVI_PINE_APPLE", "SALAD_SLOT1"}},
    {"DOSA", {"", "!DOSA_TAVA_INGREDIENT_SLOT1 DOSA_TAVA_1"}},
    {"DOSA_WITH_GREEN_CHATENI", {"DOSA", "GREEN_CHATNEE_INGRDIENT"}},
    {"DOSA_WITH_RED_CHATENI", {"DOSA", "RED_CHATNEE_INGRDIENT"}},
    {"PARATHA", {"", "!DOSA_TAVA_INGREDIENT_SLOT2 DOSA_TAVA_1"}},
    {"PARATHA_WITH_GREEN_CHATENI", {"PARATHA", "GREEN_CHATNEE_INGRDIENT"}},
    {"PARATHA_WITH_RED_CHATENI", {"PARATHA", "RED_CHATNEE_INGRDIENT"}},
};

// The space at the end parts this step from the next when the strings are joined: a double samosa
// is two single taps and then the frying step.
const std::string kRawSamosa = "!R3_SAMOSA_INGREDIENT_MACHINE ";
const std::string kRawWada = "!R3_WADA_INGREDIENT_MACHINE ";
const std::string kFrySamosa = "R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE+R3_DEEP_FRYER_SLOT1";
const std::string kFryWada = "R3_UNFRIED_WADA_INGREDIENT_MACHINE+R3_DEEP_FRYER_SLOT1";

const Menu kCafeMenu = {
    {"R3_JUICE", {"", "R3_JUICER"}},
    {"R3_SINGLE_SAMOSA", {"", kRawSamosa + kFrySamosa}},
    {"R3_DOUBLE_SAMOSA", {"", kRawSamosa + kRawSamosa + kFrySamosa}},
    {"R3_SINGLE_SAMOSA_SAUCE", {"R3_SINGLE_SAMOSA", "R3_RED_SAUCE_INGREDIENT_MACHINE"}},
    {"R3_DOUBLE_SAMOSA_SAUCE", {"R3_DOUBLE_SAMOSA", "R3_RED_SAUCE_INGREDIENT_MACHINE"}},
    {"R3_SINGLE_WADA", {"", kRawWada + kFryWada}},
    {"R3_DOUBLE_WADA", {"", kRawWada + kRawWada + kFryWada}},
    {"R3_SINGLE_WADA_PAV", {"R3_SINGLE_WADA", "R3_PAV_INGREDIENT_MACHINE"}},
    {"R3_DOUBLE_WADA_PAV", {"R3_DOUBLE_WADA", "R3_PAV_INGREDIENT_MACHINE"}},
    {"R3_PAV_BAHAJI", {"", "R3_PAV_BHAJI_MACHINE R3_PAV_INGREDIENT_MACHINE"}},
    {"R3_PAV_BHAJI_ONION", {"R3_PAV_BAHAJI", "R3_ONION_INGREDIENT_MACHINE"}},
    {"R3_IDLI_CHATANI", {"", "R3_IDLIMAKER R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE"}},
    {"R3_IDLI_SAMBHAR", {"", "R3_IDLIMAKER R3_SAMBHAR_INGREDIENT_MACHINE"}},
};

class Dishes : public Journey {
 protected:
  // Goes back from the last level, cooking whatever is ordered for the first time, until the menu is through.
  void ServeWholeMenu(int area, const Menu& menu) {
    Start({"--offline"});
    // `menu_` stays whole, because a dish already served may still be the base of another; only
    // `unserved_` shrinks.
    menu_ = unserved_ = menu;
    // A level is left when it ends or when a lesson comes up, and the next pass opens the one
    // below.
    for (int level = kLastLevel; level >= 0 && !unserved_.empty(); --level) {
      Do("level " + std::to_string(area) + " " + std::to_string(level) + "; until GAMEPLAY; wait 2");
      while (Playing() && State()["lesson"] == -1 && !unserved_.empty()) ServeSomethingNew();
    }
    for (const auto& [dish, recipe] : unserved_) ADD_FAILURE() << dish << " was never served";
  }

 private:
  static constexpr int kLastLevel = 59;
  static constexpr int kMostTaps = 60;

  bool Playing() { return State()["screen"] == "GAMEPLAY"; }

  // Sorted, since the hands swap when the chef turns.
  std::vector<std::string> Held() {
    const Json hands = State()["hands"];
    std::vector<std::string> held;
    for (const Json& hand : hands) {
      if (hand["dish"] != "NONE") held.push_back(hand["dish"]);
    }
    std::ranges::sort(held);
    return held;
  }

  void Visit(const std::string& target) {
    if (!Playing()) return;
    // A refused tap is no failure here, so this is Try and not Do; Cook taps again until the hands
    // change.
    Try("tap " + target);
    do {
      Do("wait 0.4");
    } while (State()["visits"] > 0 && Playing());
  }

  void Cook(const std::string& dish) {
    const Recipe& recipe = menu_.at(dish);
    if (!recipe.base.empty()) Cook(recipe.base);
    std::istringstream steps(recipe.steps);
    for (std::string step; steps >> step;) {
      if (step.starts_with('!')) {
        Visit(step.substr(1));
        continue;
      }
      const auto before = Held();
      // The hands are compared with those before the step. After 60 rounds without a change the
      // step throws, so a wrong recipe cannot hang the test; a step with "+" makes two visits in
      // each round.
      for (int taps = 0; Playing() && Held() == before; ++taps) {
        if (taps == kMostTaps) throw std::runtime_error(step + " does nothing for " + dish);
        std::istringstream targets(step);
        for (std::string target; std::getline(targets, target, '+');) Visit(target);
      }
    }
  }

  void ServeSomethingNew() {
    // This is a snapshot. Cooking takes game time, so the method returns after one dish instead of
    // going on through a list that has grown old.
    const Json customers = State()["customers"];
    for (const Json& customer : customers) {
      for (const std::string dish : customer["order"]) {
        if (customer["phase"] != "ordering" || !unserved_.contains(dish)) continue;
        Cook(dish);
        if (!Playing()) return;
        if (Held() != std::vector{dish})
          throw std::runtime_error("made " + State()["hands"].dump() + ", not " + dish);
        Visit("Customer" + customer["stand"].dump());
        // She may have come too late.
        if (Playing() && Held().empty()) {
          unserved_.erase(dish);
        } else {
          // The hands must be empty before the next recipe starts. The dish stays in `unserved_`,
          // to be tried again when it is next ordered.
          Visit("DUSTBIN");
        }
        return;
      }
    }
    Do("wait 3");
  }

  Menu menu_;
  Menu unserved_;
};

TEST_F(Dishes, EveryChawlDishIsCookedAndServed) { ServeWholeMenu(0, kChawlMenu); }
TEST_F(Dishes, EveryCanteenDishIsCookedAndServed) { ServeWholeMenu(1, kCanteenMenu); }
TEST_F(Dishes, EveryCafeDishIsCookedAndServed) { ServeWholeMenu(2, kCafeMenu); }

}  // namespace
}  // namespace zorvas
