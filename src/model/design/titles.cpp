/*
 * Turns ids into display titles through constant tables, one for each kind of id, plus one for
 * foods whose upgrade-screen title differs from their ingredient name. A shared lookup finds the
 * row, asks GameData for the upgrade level of the food that governs the title, and returns one of
 * two texts. The tables hold pointers to the StringConstant texts, not copies, so each call reads
 * the text as it is at that moment. An id without a row gives an empty title, except that foods
 * fall back on the ingredient name.
 */
#include "model/design/receipe_deseigner.h"
#include "model/progress/game_data.h"
#include "model/text/string_constant.h"

namespace zorvas {
namespace {

using S = StringConstant;

// One threshold serves all renamed foods. It is compared with >=, so levels above 2 keep the new
// title.
constexpr int kRenamingLevel = 2;

// A title, which becomes `premium` once the food `renamedBy` reaches kRenamingLevel.
template <class Id>
struct TitleRow {
  Id id;
  // Only the address is taken when the tables are built, so they don't depend on the texts being
  // filled in by then.
  const std::string* title;
  // Must be set in a row that names a food in renamedBy, because it is followed without a null
  // check once that food reaches the level.
  const std::string* premium = nullptr;
  // Need not be the row's own id: both olive pasta dishes are renamed by the Olives ingredient.
  INGREDIENTS_IDS renamedBy = INGREDIENTS_IDS::None;
};

// Five dishes change their title with an upgrade. RECEIPE_ID::KIVI, for example, reads Grapes
// while the Kivi ingredient is at level 0 or 1, and KIVI from level 2. The juices and salads that
// mix fruits keep a single title whatever the levels of their fruits.
const TitleRow<RECEIPE_ID> kDishTitles[] = {
    {RECEIPE_ID::TEA, &S::Tea},
    {RECEIPE_ID::OMLET, &S::Omlette},
    {RECEIPE_ID::OMLET_CHEESE, &S::Cheese_Omlette},
    {RECEIPE_ID::OMLET_TOMATO, &S::Tomato_Omlette},
    {RECEIPE_ID::NOODLES, &S::Noodles},
    {RECEIPE_ID::NOODLES_CHEESE, &S::Cheese_Noodles},
    {RECEIPE_ID::NOODLES_TOMATO, &S::Tomato_Noodles},
    {RECEIPE_ID::ALOOTIKKI, &S::Aloo_Tikki},
    {RECEIPE_ID::ALOOTIKKI_CHEESE, &S::Cheese_Aloo_Tikki},
    {RECEIPE_ID::ALOOTIKKI_TOMATO, &S::Tomato_Aloo_Tikki},
    {RECEIPE_ID::PANEER_TIKKA, &S::Paneer_Tikka},
    {RECEIPE_ID::RED_SAUCE_PASTA, &S::Red_Sauce_Pasta},
    {RECEIPE_ID::OLIVE_RED_SAUCE_PASTA, &S::Meat_Ball_Red_Sauce_Pasta, &S::Olive_Red_Sauce_Pasta,
     INGREDIENTS_IDS::Olives},
    {RECEIPE_ID::RED_SAUCE_PASTA_WITH_GARLIC_BREAD, &S::Garlic_Bread_Red_Sauce_Pasta},
    {RECEIPE_ID::OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD, &S::Meat_Ball_Garlic_Bread_Red_Sauce_Pasta,
     &S::Olive_Garlic_Bread_Red_Sauce_Pasta, INGREDIENTS_IDS::Olives},
    {RECEIPE_ID::JUICE, &S::JUICE},
    {RECEIPE_ID::BURGER_WITH_TIKKI, &S::BURGER_WITH_TIKKI},
    {RECEIPE_ID::BURGER_WITH_LETTUCE, &S::BURGER_WITH_LETTUCE},
    {RECEIPE_ID::WATER_MELLON, &S::Strawberry, &S::WATER_MELLON, INGREDIENTS_IDS::WaterMellon},
    {RECEIPE_ID::KIVI, &S::Grapes, &S::KIVI, INGREDIENTS_IDS::Kivi},
    {RECEIPE_ID::PINE_APPLE, &S::Orange, &S::PINE_APPLE, INGREDIENTS_IDS::PineApple},
    {RECEIPE_ID::WATER_MELLON_KIVI, &S::WATER_MELLON_KIVI},
    {RECEIPE_ID::WATER_MELLON_PINE_APPLE, &S::WATER_MELLON_PINE_APPLE},
    {RECEIPE_ID::KIVI_PINE_APPLE, &S::KIVI_PINE_APPLE},
    {RECEIPE_ID::WATER_MELLON_KIVI_PINE_APPLE, &S::WATER_MELLON_KIVI_PINE_APPLE},
    {RECEIPE_ID::DOSA, &S::DOSA},
    {RECEIPE_ID::DOSA_WITH_GREEN_CHATENI, &S::DOSA_WITH_GREEN_CHATENI},
    {RECEIPE_ID::DOSA_WITH_RED_CHATENI, &S::DOSA_WITH_RED_CHATENI},
    {RECEIPE_ID::PARATHA, &S::PARATHA},
    {RECEIPE_ID::PARATHA_WITH_GREEN_CHATENI, &S::PARATHA_WITH_GREEN_CHATENI},
    {RECEIPE_ID::PARATHA_WITH_RED_CHATENI, &S::PARATHA_WITH_RED_CHATENI},
    {RECEIPE_ID::JALEBI, &S::JALEBI},
    {RECEIPE_ID::BURGER, &S::BURGER},
    {RECEIPE_ID::R3_JUICE, &S::R3_JUICE},
    {RECEIPE_ID::R3_SINGLE_SAMOSA, &S::R3_SINGLE_SAMOSA},
    {RECEIPE_ID::R3_DOUBLE_SAMOSA, &S::R3_DOUBLE_SAMOSA},
    {RECEIPE_ID::R3_SINGLE_SAMOSA_SAUCE, &S::R3_SINGLE_SAMOSA_SAUCE},
    {RECEIPE_ID::R3_DOUBLE_SAMOSA_SAUCE, &S::R3_DOUBLE_SAMOSA_SAUCE},
    {RECEIPE_ID::R3_SINGLE_WADA, &S::R3_SINGLE_WADA},
    {RECEIPE_ID::R3_DOUBLE_WADA, &S::R3_DOUBLE_WADA},
    {RECEIPE_ID::R3_SINGLE_WADA_PAV, &S::R3_SINGLE_WADA_PAV},
    {RECEIPE_ID::R3_DOUBLE_WADA_PAV, &S::R3_DOUBLE_WADA_PAV},
    {RECEIPE_ID::R3_PAV_BAHAJI, &S::R3_PAV_BHAJI},
    {RECEIPE_ID::R3_PAV_BHAJI_ONION, &S::R3_PAV_BHAJI_ONION},
    {RECEIPE_ID::R3_IDLI_CHATANI, &S::R3_IDLI_CHATANI},
    {RECEIPE_ID::R3_IDLI_SAMBHAR, &S::R3_IDLI_SAMBHAR},
};

// Plain names that no upgrade changes, so Olives is called that here even while its food title is
// still Meat_Balls. This table is also the fallback for foods, so a new food needs a row in
// kFoodTitles only if its title there differs.
const TitleRow<INGREDIENTS_IDS> kIngredientNames[] = {
    {INGREDIENTS_IDS::Egg, &S::Egg},
    {INGREDIENTS_IDS::Noodles, &S::Noodles},
    {INGREDIENTS_IDS::AlooTikki, &S::Aloo_Tikki},
    {INGREDIENTS_IDS::Cheese, &S::Cheese},
    {INGREDIENTS_IDS::Tomato, &S::Tomato},
    {INGREDIENTS_IDS::Pasta, &S::Pasta},
    {INGREDIENTS_IDS::Olives, &S::Olives},
    {INGREDIENTS_IDS::GarlicBread, &S::Garlic_Bread},
    {INGREDIENTS_IDS::RedSauce, &S::Red_Sauce},
    {INGREDIENTS_IDS::PaneerTikka, &S::Paneer_Tikka},
    {INGREDIENTS_IDS::Dosa_Batter, &S::Dosa_Batter},
    {INGREDIENTS_IDS::Paratha_Batter, &S::Paratha_Batter},
    {INGREDIENTS_IDS::Green_Chatani, &S::Green_Chatani},
    {INGREDIENTS_IDS::Red_Chatani, &S::Red_Chatani},
    {INGREDIENTS_IDS::WaterMellon, &S::WATER_MELLON},
    {INGREDIENTS_IDS::Kivi, &S::KIVI},
    {INGREDIENTS_IDS::PineApple, &S::PINE_APPLE},
    {INGREDIENTS_IDS::Lettuce, &S::Lettuce},
    {INGREDIENTS_IDS::Burger, &S::BURGER},
    {INGREDIENTS_IDS::Jalebi, &S::JALEBI},
    {INGREDIENTS_IDS::Juice, &S::JUICE},
    {INGREDIENTS_IDS::R3_Raw_Samosa, &S::R3_Samosa},
    {INGREDIENTS_IDS::R3_Raw_Wada, &S::R3_Wada},
    {INGREDIENTS_IDS::R3_Red_sauce, &S::R3_Red_sauce},
    {INGREDIENTS_IDS::R3_Pav, &S::R3_Pav},
    {INGREDIENTS_IDS::R3_Onion, &S::R3_Onion},
    {INGREDIENTS_IDS::R3_Green_Chatani, &S::R3_Green_Chatani},
    {INGREDIENTS_IDS::R3_Sambhar, &S::R3_Sambhar},
    {INGREDIENTS_IDS::R3_Juice, &S::R3_Juice},
    {INGREDIENTS_IDS::R3_Bhaji, &S::R3_Bhaji},
};

// The foods whose title on the upgrade screen is not their plain name.
const TitleRow<INGREDIENTS_IDS> kFoodTitles[] = {
    {INGREDIENTS_IDS::Egg, &S::Omlette},
    {INGREDIENTS_IDS::Olives, &S::Meat_Balls, &S::Olives, INGREDIENTS_IDS::Olives},
    {INGREDIENTS_IDS::Dosa_Batter, &S::DOSA},
    {INGREDIENTS_IDS::Paratha_Batter, &S::PARATHA},
    {INGREDIENTS_IDS::WaterMellon, &S::Strawberry, &S::WATER_MELLON, INGREDIENTS_IDS::WaterMellon},
    {INGREDIENTS_IDS::Kivi, &S::Grapes, &S::KIVI, INGREDIENTS_IDS::Kivi},
    {INGREDIENTS_IDS::PineApple, &S::Orange, &S::PINE_APPLE, INGREDIENTS_IDS::PineApple},
    {INGREDIENTS_IDS::Lettuce, &S::Lettuce, &S::Lettuce_Tomato, INGREDIENTS_IDS::Lettuce},
};

// The extra storage of R1, R2 and R3 are separate ids that share one title, so a title can't be
// used to tell machines apart.
const TitleRow<MACHINE_IDS> kMachineTitles[] = {
    {MACHINE_IDS::KETALI, &S::Tea_Pot},
    {MACHINE_IDS::STOVE, &S::Stove},
    {MACHINE_IDS::PASTA_MAKER, &S::Sauce_Maker},
    {MACHINE_IDS::OVEN, &S::Oven},
    {MACHINE_IDS::GRILLER, &S::Grill},
    {MACHINE_IDS::SUPER_STOVE_FOR_DEVELOPER, &S::Mega_Stove},
    {MACHINE_IDS::JUICER, &S::JUICER},
    {MACHINE_IDS::DOSA_TAVA, &S::DOSA_TAVA},
    {MACHINE_IDS::SALAD_MAKER, &S::SALAD_MAKER},
    {MACHINE_IDS::JALEBI_MAKER, &S::JALEBI_MAKER},
    {MACHINE_IDS::BURGER_GRILL, &S::BURGER_GRILL},
    {MACHINE_IDS::SUPER_TAVA_FOR_DEVELOPER, &S::Mega_Tava},
    {MACHINE_IDS::R1_EXTRA_STORAGE, &S::Extra_Storage},
    {MACHINE_IDS::R2_EXTRA_STORAGE, &S::Extra_Storage},
    {MACHINE_IDS::R3_EXTRA_STORAGE, &S::Extra_Storage},
    {MACHINE_IDS::R3_JUICER, &S::R3_JUICER},
    {MACHINE_IDS::R3_DEEP_FRYER, &S::R3_DEEP_FRYER},
    {MACHINE_IDS::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, &S::R3_SAMOSA_ASSEMBLER},
    {MACHINE_IDS::R3_UNFRIED_WADA_INGREDIENT_MACHINE, &S::R3_WADA_ASSEMBLER},
    {MACHINE_IDS::R3_PAV_BHAJI_MACHINE, &S::R3_PAV_BHAJI_MACHINE},
    {MACHINE_IDS::R3_IDLIMAKER, &S::R3_IDLIMAKER},
    {MACHINE_IDS::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER, &S::Mega_DEEP_FRYER},
};

// Services have fixed titles: no row here names a governing food.
const TitleRow<SERVICE_ID> kServiceTitles[] = {
    {SERVICE_ID::CHEF_SPEED_ID, &S::Service_Speed},
    {SERVICE_ID::BONUS_ID, &S::Extra_Tips},
    {SERVICE_ID::CUSTOMER_PATIENCE_ID, &S::Customer_Patience},
    {SERVICE_ID::SERVING_TIME, &S::Serve_Time},
};

// The array is taken by reference so that its length is deduced, and a table can grow without a
// count to maintain. The result is a copy, so a caller's title doesn't change if the text behind
// it later does.
template <class Id, size_t Count>
std::string TitleOf(const TitleRow<Id> (&rows)[Count], Id id, std::string otherwise = {}) {
  for (const TitleRow<Id>& row : rows) {
    // The first matching row wins, so a second row for the same id would never be reached.
    if (row.id != id) continue;
    // For a row without a second title this asks about None, and the plain title depends on that
    // answer staying below 2. For Olives in kFoodTitles, level 1 gives Meat_Balls and level 2
    // gives Olives.
    const bool renamed = GameData::Instance().GetIngredientUpgradeLevel(row.renamedBy) >= kRenamingLevel;
    return renamed ? *row.premium : *row.title;
  }
  // Reached only when no row matched.
  return otherwise;
}

}  // namespace

std::string ReceipeDeseigner::GetReceipeTittle(RECEIPE_ID id) const { return TitleOf(kDishTitles, id); }

std::string ReceipeDeseigner::GetReceipeTittleFromIngId(INGREDIENTS_IDS id) const {
  // Egg has a row among the food titles and reads Omlette; Cheese has none and falls back on its
  // ingredient name. The fallback is an argument, so it is looked up on each call, even when a
  // food row then matches.
  return TitleOf(kFoodTitles, id, GetIngreDientTittle(id));
}

std::string ReceipeDeseigner::GetIngreDientTittle(INGREDIENTS_IDS id) const {
  return TitleOf(kIngredientNames, id);
}
std::string ReceipeDeseigner::GetMachineTittle(MACHINE_IDS id) const { return TitleOf(kMachineTitles, id); }
std::string ReceipeDeseigner::GetServiceTittle(SERVICE_ID id) const { return TitleOf(kServiceTitles, id); }

}  // namespace zorvas
