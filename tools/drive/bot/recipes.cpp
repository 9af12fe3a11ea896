/*
 * Knows how each dish is made, as a table with one step per dish and a few functions that walk it.
 * A row names the final step and the dish it builds on, so following the bases leads back to the
 * first step, whose base is NONE. The planner uses this to tell where to begin an order and what a
 * held dish needs next. The walks end only because the bases form no circle, and a dish without a
 * row makes them throw.
 */
#include "drive/bot/recipes.h"

#include <algorithm>
#include <stdexcept>

namespace zorvas::drive {
namespace {

using At = ALL_MACHINE_IDS;
using enum RECEIPE_ID;
using enum Recipe::Way;

constexpr At kRawSamosas = At::R3_SAMOSA_INGREDIENT_MACHINE;
constexpr At kRawWadas = At::R3_WADA_INGREDIENT_MACHINE;
// The samosa and wada rows name two machines: the raw ingredient is the station to visit, and the
// batch gathers in the assembler.
constexpr At kSamosaAssembler = At::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE;
constexpr At kWadaAssembler = At::R3_UNFRIED_WADA_INGREDIENT_MACHINE;

// RecipeOf takes the first match, so a dish has one way of being made: the three fruits go
// WATER_MELLON, KIVI, PINE_APPLE in that order. The double samosa and wada have no base and name
// the single in the last field instead. To the walks below they are therefore dishes of their own,
// and StepsBetween a single and its double is -1.
constexpr Recipe kRecipes[] = {
    {TEA, kTake, At::KETALI},
    {OMLET, kLoadBurner, At::STOVE_INGREDIENT_SLOT1},
    {OMLET_CHEESE, kTop, At::CHEESE_INGRDIENT, OMLET},
    {OMLET_TOMATO, kTop, At::TOMATO_INGRDIENT, OMLET},
    {NOODLES, kLoadBurner, At::STOVE_INGREDIENT_SLOT2},
    {NOODLES_CHEESE, kTop, At::CHEESE_INGRDIENT, NOODLES},
    {NOODLES_TOMATO, kTop, At::TOMATO_INGRDIENT, NOODLES},
    {ALOOTIKKI, kLoadBurner, At::STOVE_INGREDIENT_SLOT3},
    {ALOOTIKKI_CHEESE, kTop, At::CHEESE_INGRDIENT, ALOOTIKKI},
    {ALOOTIKKI_TOMATO, kTop, At::TOMATO_INGRDIENT, ALOOTIKKI},
    {PANEER_TIKKA, kStartEach, At::GRILLER},
    {PASTA, kTake, At::PASTA_INGREDIENT},
    {RED_SAUCE_PASTA, kFinish, At::PASTA_MAKER, PASTA},
    {OLIVE_RED_SAUCE_PASTA, kTop, At::OLIVE_INGREDIENT, RED_SAUCE_PASTA},
    {RED_SAUCE_PASTA_WITH_GARLIC_BREAD, kFinish, At::OVEN, RED_SAUCE_PASTA},
    {OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD, kFinish, At::OVEN, OLIVE_RED_SAUCE_PASTA},

    {JUICE, kTake, At::JUICER},
    {JALEBI, kStartBatch, At::JALEBI_MAKER},
    {BURGER, kTake, At::BURGER},
    {BURGER_WITH_TIKKI, kFinish, At::BURGER_GRILL, BURGER},
    {BURGER_WITH_LETTUCE, kTop, At::LETTUCE, BURGER_WITH_TIKKI},
    {WATER_MELLON, kTake, At::SALAD_SLOT1},
    {KIVI, kTake, At::SALAD_SLOT2},
    {PINE_APPLE, kTake, At::SALAD_SLOT3},
    {WATER_MELLON_KIVI, kTop, At::SALAD_SLOT2, WATER_MELLON},
    {WATER_MELLON_PINE_APPLE, kTop, At::SALAD_SLOT3, WATER_MELLON},
    {KIVI_PINE_APPLE, kTop, At::SALAD_SLOT3, KIVI},
    {WATER_MELLON_KIVI_PINE_APPLE, kTop, At::SALAD_SLOT3, WATER_MELLON_KIVI},
    {DOSA, kLoadBurner, At::DOSA_TAVA_INGREDIENT_SLOT1},
    {DOSA_WITH_GREEN_CHATENI, kTop, At::GREEN_CHATNEE_INGRDIENT, DOSA},
    {DOSA_WITH_RED_CHATENI, kTop, At::RED_CHATNEE_INGRDIENT, DOSA},
    {PARATHA, kLoadBurner, At::DOSA_TAVA_INGREDIENT_SLOT2},
    {PARATHA_WITH_GREEN_CHATENI, kTop, At::GREEN_CHATNEE_INGRDIENT, PARATHA},
    {PARATHA_WITH_RED_CHATENI, kTop, At::RED_CHATNEE_INGRDIENT, PARATHA},

    {R3_JUICE, kTake, At::R3_JUICER},
    {R3_SINGLE_SAMOSA, kLoadBurner, kRawSamosas, NONE, kSamosaAssembler},
    {R3_DOUBLE_SAMOSA, kLoadBurner, kRawSamosas, NONE, kSamosaAssembler, R3_SINGLE_SAMOSA},
    {R3_SINGLE_SAMOSA_SAUCE, kTop, At::R3_RED_SAUCE_INGREDIENT_MACHINE, R3_SINGLE_SAMOSA},
    {R3_DOUBLE_SAMOSA_SAUCE, kTop, At::R3_RED_SAUCE_INGREDIENT_MACHINE, R3_DOUBLE_SAMOSA},
    {R3_SINGLE_WADA, kLoadBurner, kRawWadas, NONE, kWadaAssembler},
    {R3_DOUBLE_WADA, kLoadBurner, kRawWadas, NONE, kWadaAssembler, R3_SINGLE_WADA},
    {R3_SINGLE_WADA_PAV, kTop, At::R3_PAV_INGREDIENT_MACHINE, R3_SINGLE_WADA},
    {R3_DOUBLE_WADA_PAV, kTop, At::R3_PAV_INGREDIENT_MACHINE, R3_DOUBLE_WADA},
    {R3_BHAJI, kTake, At::R3_PAV_BHAJI_MACHINE},
    {R3_PAV_BAHAJI, kTop, At::R3_PAV_INGREDIENT_MACHINE, R3_BHAJI},
    {R3_PAV_BHAJI_ONION, kTop, At::R3_ONION_INGREDIENT_MACHINE, R3_PAV_BAHAJI},
    {R3_IDLI, kStartBatch, At::R3_IDLIMAKER},
    {R3_IDLI_CHATANI, kTop, At::R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE, R3_IDLI},
    {R3_IDLI_SAMBHAR, kTop, At::R3_SAMBHAR_INGREDIENT_MACHINE, R3_IDLI},
};

}  // namespace

const Recipe& RecipeOf(RECEIPE_ID dish) {
  const Recipe* recipe = std::ranges::find(kRecipes, dish, &Recipe::dish);
  // NONE has no row either, so callers must test for it first, as the walks below do.
  if (recipe == std::end(kRecipes)) throw std::logic_error("the bot has no recipe for " + NameOf(dish));
  return *recipe;
}

// Goes down the bases: OLIVE_RED_SAUCE_PASTA leads to RED_SAUCE_PASTA and then to PASTA, whose row
// is returned.
const Recipe& FirstStepOf(RECEIPE_ID dish) {
  const Recipe& recipe = RecipeOf(dish);
  return recipe.base == NONE ? recipe : FirstStepOf(recipe.base);
}

// Gives 0 for the dish itself and -1 when the held one is not on its way. From R3_BHAJI to
// R3_PAV_BHAJI_ONION it is 2.
int StepsBetween(RECEIPE_ID held, RECEIPE_ID dish) {
  for (int steps = 0; dish != NONE; dish = RecipeOf(dish).base, ++steps) {
    if (dish == held) return steps;
  }
  return -1;
}

// Null means either that the dish is done or that the held one cannot become it, so a caller who
// takes null for done must know that the two are related.
const Recipe* NextStep(RECEIPE_ID held, RECEIPE_ID dish) {
  if (dish == NONE || dish == held) return nullptr;
  const Recipe& recipe = RecipeOf(dish);
  // Holding PASTA for OLIVE_RED_SAUCE_PASTA, the first row has another base, so the search moves
  // on to RED_SAUCE_PASTA and returns its step at the PASTA_MAKER.
  return recipe.base == held ? &recipe : NextStep(held, recipe.base);
}

}  // namespace zorvas::drive
