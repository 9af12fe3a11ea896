/*
 * Holds two fixed tables and a linear lookup for each. PartsOf goes from a sold dish to the
 * ingredients that make up its price, and FoodDishOf from a food to the dish whose row prices it.
 * No price is worked out here; the tables only say which rows and upgrade levels take part.
 */
#include "model/tables/dish_parts.h"

#include <algorithm>
#include <utility>

namespace zorvas {
namespace {

using enum RECEIPE_ID;
using enum INGREDIENTS_IDS;

// Each dish has one entry, and toppings left out default to None.
// OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD, for example, takes its own row's price at Pasta's
// upgrade level and adds GarlicBread and Olives. Single and double portions share the same parts,
// so only their own rows can set them apart. Names here may differ by case alone: Juice is an
// ingredient, JUICE a dish.
constexpr DishParts kSoldDishes[] = {
    {TEA, None},
    {OMLET, Egg},
    {OMLET_CHEESE, Egg, {Cheese, None}},
    {OMLET_TOMATO, Egg, {Tomato, None}},
    {NOODLES, Noodles},
    {NOODLES_CHEESE, Noodles, {Cheese, None}},
    {NOODLES_TOMATO, Noodles, {Tomato, None}},
    {ALOOTIKKI, AlooTikki},
    {ALOOTIKKI_CHEESE, AlooTikki, {Cheese, None}},
    {ALOOTIKKI_TOMATO, AlooTikki, {Tomato, None}},
    {PANEER_TIKKA, PaneerTikka},
    {RED_SAUCE_PASTA, Pasta},
    {OLIVE_RED_SAUCE_PASTA, Pasta, {Olives, None}},
    {RED_SAUCE_PASTA_WITH_GARLIC_BREAD, Pasta, {GarlicBread, None}},
    {OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD, Pasta, {GarlicBread, Olives}},

    {JUICE, Juice},
    {BURGER, Burger},
    {BURGER_WITH_TIKKI, Burger},
    {BURGER_WITH_LETTUCE, Burger, {Lettuce, None}},
    {WATER_MELLON, WaterMellon},
    {KIVI, Kivi},
    {PINE_APPLE, PineApple},
    {WATER_MELLON_KIVI, WaterMellon, {Kivi, None}},
    {WATER_MELLON_PINE_APPLE, WaterMellon, {PineApple, None}},
    {KIVI_PINE_APPLE, Kivi, {PineApple, None}},
    {WATER_MELLON_KIVI_PINE_APPLE, WaterMellon, {Kivi, PineApple}},
    {DOSA, Dosa_Batter},
    {DOSA_WITH_GREEN_CHATENI, Dosa_Batter, {Green_Chatani, None}},
    {DOSA_WITH_RED_CHATENI, Dosa_Batter, {Red_Chatani, None}},
    {PARATHA, Paratha_Batter},
    {PARATHA_WITH_GREEN_CHATENI, Paratha_Batter, {Green_Chatani, None}},
    {PARATHA_WITH_RED_CHATENI, Paratha_Batter, {Red_Chatani, None}},
    {JALEBI, Jalebi},

    {R3_JUICE, R3_Juice},
    {R3_SINGLE_SAMOSA, R3_Raw_Samosa},
    {R3_DOUBLE_SAMOSA, R3_Raw_Samosa},
    {R3_SINGLE_SAMOSA_SAUCE, R3_Raw_Samosa, {R3_Red_sauce, None}},
    {R3_DOUBLE_SAMOSA_SAUCE, R3_Raw_Samosa, {R3_Red_sauce, None}},
    {R3_SINGLE_WADA, R3_Raw_Wada},
    {R3_DOUBLE_WADA, R3_Raw_Wada},
    {R3_SINGLE_WADA_PAV, R3_Raw_Wada, {R3_Pav, None}},
    {R3_DOUBLE_WADA_PAV, R3_Raw_Wada, {R3_Pav, None}},
    {R3_PAV_BAHAJI, R3_Bhaji, {R3_Pav, None}},
    {R3_PAV_BHAJI_ONION, R3_Bhaji, {R3_Pav, R3_Onion}},
    {R3_IDLI_CHATANI, None, {R3_Green_Chatani, None}},
    {R3_IDLI_SAMBHAR, None, {R3_Sambhar, None}},
};

// Burger leads to BURGER_WITH_TIKKI, not to BURGER. Kivi and PineApple also serve as toppings of
// mixed dishes, and still lead to their own dishes here.
constexpr std::pair<INGREDIENTS_IDS, RECEIPE_ID> kFoodDishes[] = {
    {Egg, OMLET},
    {Noodles, NOODLES},
    {AlooTikki, ALOOTIKKI},
    {PaneerTikka, PANEER_TIKKA},
    {Pasta, RED_SAUCE_PASTA},
    {Dosa_Batter, DOSA},
    {Paratha_Batter, PARATHA},
    {WaterMellon, WATER_MELLON},
    {Kivi, KIVI},
    {PineApple, PINE_APPLE},
    {Burger, BURGER_WITH_TIKKI},
    {Jalebi, JALEBI},
    {Juice, JUICE},
    {R3_Juice, R3_JUICE},
};

}  // namespace

const DishParts* PartsOf(RECEIPE_ID dish) {
  const DishParts* found = std::ranges::find(kSoldDishes, dish, &DishParts::dish);
  // The result points into the constant table, so it stays valid throughout the run and is not the
  // caller's to free.
  return found == std::end(kSoldDishes) ? nullptr : found;
}

RECEIPE_ID FoodDishOf(INGREDIENTS_IDS food) {
  for (const auto& [ingredient, dish] : kFoodDishes) {
    if (ingredient == food) return dish;
  }
  // Reached by toppings such as Cheese and by bases such as R3_Raw_Samosa. This is the dish id
  // NONE, not the ingredient id None.
  return NONE;
}

}  // namespace zorvas
