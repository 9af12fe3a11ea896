/*
 * Finds the place in the player's progress where an id's upgrade level or bought flag is kept.
 * Constant tables pair ids with pointers to members of the three area records, Find applies the
 * matching pointer to the right record, and the type of the id chooses the table. The result
 * points into the GAME_DATA passed in, so callers read and write the saved value itself, and it is
 * null for an id with no row. Service levels are in the part that the areas share, so for them the
 * caller supplies the area instead.
 */
#include "model/save/saved_fields.h"

#include <variant>

namespace zorvas {
namespace {

// The type of the member pointer held in the variant also says which area's record the field is
// in, so a row needs no area number.
template <class Id, class Value>
struct FieldRow {
  Id id;
  // A member inherited from AREA_LEVEL_DATA cannot go in here: its pointer converts to all three
  // alternatives, and the choice between them would be ambiguous.
  std::variant<Value CHAWL_DATA::*, Value CANTEEN_DATA::*, Value ZORVAS_DATA::*> field;
};

// Covers ingredients of all three areas. An ingredient without a row has no level: it reads as 0
// and cannot be raised.
constexpr FieldRow<INGREDIENTS_IDS, int> kIngredientLevels[] = {
    {INGREDIENTS_IDS::Egg, &CHAWL_DATA::EggUpgradeLevel},
    {INGREDIENTS_IDS::Noodles, &CHAWL_DATA::NoodlesUpgradeLevel},
    {INGREDIENTS_IDS::AlooTikki, &CHAWL_DATA::AlooTikkiUpgradeLevel},
    {INGREDIENTS_IDS::Cheese, &CHAWL_DATA::CheeseUpgradeLevel},
    {INGREDIENTS_IDS::Tomato, &CHAWL_DATA::TomatoUpgradeLevel},
    {INGREDIENTS_IDS::Pasta, &CHAWL_DATA::PastaUpgradeLevel},
    {INGREDIENTS_IDS::Olives, &CHAWL_DATA::OliveUpgradeLevel},
    {INGREDIENTS_IDS::GarlicBread, &CHAWL_DATA::GarlicBreadUpgradeLevel},
    {INGREDIENTS_IDS::RedSauce, &CHAWL_DATA::RedSauceUpgradeLevel},
    {INGREDIENTS_IDS::PaneerTikka, &CHAWL_DATA::PaneerTikkaUpgradeLevel},
    {INGREDIENTS_IDS::Dosa_Batter, &CANTEEN_DATA::DosaBatterUpgradeLevel},
    {INGREDIENTS_IDS::Paratha_Batter, &CANTEEN_DATA::ParathaBatterUpgradeLevel},
    {INGREDIENTS_IDS::Green_Chatani, &CANTEEN_DATA::GreenChataniUpgradeLevel},
    {INGREDIENTS_IDS::Red_Chatani, &CANTEEN_DATA::RedChataniUpgradeLevel},
    {INGREDIENTS_IDS::WaterMellon, &CANTEEN_DATA::WaterMelonUpgradeLevel},
    {INGREDIENTS_IDS::Kivi, &CANTEEN_DATA::KiviUpgradeLevel},
    {INGREDIENTS_IDS::PineApple, &CANTEEN_DATA::PineAppleUpgradeLevel},
    {INGREDIENTS_IDS::Lettuce, &CANTEEN_DATA::LettuceUpgradeLevel},
    {INGREDIENTS_IDS::Burger, &CANTEEN_DATA::BurgerUpgradeLevel},
    {INGREDIENTS_IDS::Jalebi, &CANTEEN_DATA::JalebiUpgradeLevel},
    {INGREDIENTS_IDS::Juice, &CANTEEN_DATA::JuiceUpgradeLevel},
    {INGREDIENTS_IDS::R3_Raw_Samosa, &ZORVAS_DATA::R3_SamosaUpgradeLevel},
    {INGREDIENTS_IDS::R3_Raw_Wada, &ZORVAS_DATA::R3_WadaUpgradeLevel},
    {INGREDIENTS_IDS::R3_Red_sauce, &ZORVAS_DATA::R3_RedSauceUpgradeLevel},
    {INGREDIENTS_IDS::R3_Pav, &ZORVAS_DATA::R3_PavUpgradeLevel},
    {INGREDIENTS_IDS::R3_Onion, &ZORVAS_DATA::R3_OnionUpgradeLevel},
    {INGREDIENTS_IDS::R3_Green_Chatani, &ZORVAS_DATA::R3_GreenchatiniUpgradeLevel},
    {INGREDIENTS_IDS::R3_Sambhar, &ZORVAS_DATA::R3_SambharUpgradeLevel},
    {INGREDIENTS_IDS::R3_Juice, &ZORVAS_DATA::R3_JuiceUpgradeLevel},
    {INGREDIENTS_IDS::R3_Bhaji, &ZORVAS_DATA::R3_BhajiUpgradeLevel},
};

// Only tea has a level of its own; the others share their ingredient's.
constexpr FieldRow<RECEIPE_ID, int> kRecipeLevels[] = {
    {RECEIPE_ID::TEA, &CHAWL_DATA::TeaUpgradeLevel},
    {RECEIPE_ID::OMLET, &CHAWL_DATA::EggUpgradeLevel},
    {RECEIPE_ID::NOODLES, &CHAWL_DATA::NoodlesUpgradeLevel},
    {RECEIPE_ID::ALOOTIKKI, &CHAWL_DATA::AlooTikkiUpgradeLevel},
    {RECEIPE_ID::PANEER_TIKKA, &CHAWL_DATA::PaneerTikkaUpgradeLevel},
    {RECEIPE_ID::RED_SAUCE_PASTA, &CHAWL_DATA::PastaUpgradeLevel},
    {RECEIPE_ID::JUICE, &CANTEEN_DATA::JuiceUpgradeLevel},
    {RECEIPE_ID::BURGER_WITH_TIKKI, &CANTEEN_DATA::BurgerUpgradeLevel},
    {RECEIPE_ID::WATER_MELLON, &CANTEEN_DATA::WaterMelonUpgradeLevel},
    {RECEIPE_ID::KIVI, &CANTEEN_DATA::KiviUpgradeLevel},
    {RECEIPE_ID::PINE_APPLE, &CANTEEN_DATA::PineAppleUpgradeLevel},
    {RECEIPE_ID::DOSA, &CANTEEN_DATA::DosaBatterUpgradeLevel},
    {RECEIPE_ID::PARATHA, &CANTEEN_DATA::ParathaBatterUpgradeLevel},
    {RECEIPE_ID::JALEBI, &CANTEEN_DATA::JalebiUpgradeLevel},
    {RECEIPE_ID::R3_JUICE, &ZORVAS_DATA::R3_JuiceUpgradeLevel},
    {RECEIPE_ID::R3_SINGLE_SAMOSA, &ZORVAS_DATA::R3_SamosaUpgradeLevel},
    {RECEIPE_ID::R3_DOUBLE_SAMOSA, &ZORVAS_DATA::R3_SamosaUpgradeLevel},
    {RECEIPE_ID::R3_SINGLE_WADA, &ZORVAS_DATA::R3_WadaUpgradeLevel},
    {RECEIPE_ID::R3_DOUBLE_WADA, &ZORVAS_DATA::R3_WadaUpgradeLevel},
    {RECEIPE_ID::R3_BHAJI, &ZORVAS_DATA::R3_BhajiUpgradeLevel},
};

// Similar names are different levels: R3_JUICER has R3_JuiceMakerUpgradeLevel, while
// R3_JuiceUpgradeLevel belongs to the juice itself in the two tables above.
constexpr FieldRow<MACHINE_IDS, int> kMachineLevels[] = {
    {MACHINE_IDS::KETALI, &CHAWL_DATA::KetaliUpgradeLevel},
    {MACHINE_IDS::STOVE, &CHAWL_DATA::StoveUpgradeLevel},
    {MACHINE_IDS::PASTA_MAKER, &CHAWL_DATA::PastaMakerUpgradeLevel},
    {MACHINE_IDS::OVEN, &CHAWL_DATA::OvenUpgradeLevel},
    {MACHINE_IDS::GRILLER, &CHAWL_DATA::GrillUpgradeLevel},
    {MACHINE_IDS::JUICER, &CANTEEN_DATA::JuicerUpgradeLevel},
    {MACHINE_IDS::DOSA_TAVA, &CANTEEN_DATA::DosaTavaUpgradeLevel},
    {MACHINE_IDS::JALEBI_MAKER, &CANTEEN_DATA::JalebiMakerUpgradeLevel},
    {MACHINE_IDS::BURGER_GRILL, &CANTEEN_DATA::BurgerGrillUpgradeLevel},
    {MACHINE_IDS::R3_JUICER, &ZORVAS_DATA::R3_JuiceMakerUpgradeLevel},
    {MACHINE_IDS::R3_DEEP_FRYER, &ZORVAS_DATA::R3_DeefFryerUpgradeLevel},
    {MACHINE_IDS::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, &ZORVAS_DATA::R3_SamosaAssemblerUpgradeLevel},
    {MACHINE_IDS::R3_UNFRIED_WADA_INGREDIENT_MACHINE, &ZORVAS_DATA::R3_WadaAssemblerUpgradeLevel},
    {MACHINE_IDS::R3_PAV_BHAJI_MACHINE, &ZORVAS_DATA::R3_PavBhajiMachineUpgradeLevel},
    {MACHINE_IDS::R3_IDLIMAKER, &ZORVAS_DATA::R3_IdliMakerUpgradeLevel},
};

// These machines are bought instead of upgraded. None of them has a row in kMachineLevels, so
// LevelField answers null for them, as BoughtField does for the machines listed there.
constexpr FieldRow<MACHINE_IDS, bool> kBoughtFlags[] = {
    {MACHINE_IDS::SUPER_STOVE_FOR_DEVELOPER, &CHAWL_DATA::SuperStovePurchased},
    {MACHINE_IDS::R1_EXTRA_STORAGE, &CHAWL_DATA::R1ExtraStoragePurchased},
    {MACHINE_IDS::SUPER_TAVA_FOR_DEVELOPER, &CANTEEN_DATA::SuperTavaPurchased},
    {MACHINE_IDS::R2_EXTRA_STORAGE, &CANTEEN_DATA::R2ExtraStoragePurchased},
    {MACHINE_IDS::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER, &ZORVAS_DATA::SuperDeepFryerPurchased},
    {MACHINE_IDS::R3_EXTRA_STORAGE, &ZORVAS_DATA::R3ExtraStoragePurchased},
};

// A linear search in which the first row with the id wins, so a second row for the same id would
// never be reached. Count is deduced from the array, so a table can grow without a change here.
template <class Id, class Value, size_t Count>
Value* Find(GAME_DATA& data, const FieldRow<Id, Value> (&rows)[Count], Id id) {
  // Record is deduced from the member pointer and picks the element of the tuple, which works
  // because the three record types differ. The row for BURGER_WITH_TIKKI holds a pointer to a
  // member of CANTEEN_DATA, so it leads to BurgerUpgradeLevel in the canteen record.
  const auto addressIn = [&]<class Record>(Value Record::*field) {
    return &(std::get<Record>(data.areas).*field);
  };
  for (const auto& row : rows) {
    // std::visit needs one result type, and each alternative gives a Value*.
    if (row.id == id) return std::visit(addressIn, row.field);
  }
  return nullptr;
}

}  // namespace

int* LevelField(GAME_DATA& data, INGREDIENTS_IDS id) { return Find(data, kIngredientLevels, id); }
// Several recipes can answer the same pointer: the single and the double samosa both lead to
// R3_SamosaUpgradeLevel, which is also the level of the ingredient R3_Raw_Samosa, so raising one
// raises all three.
int* LevelField(GAME_DATA& data, RECEIPE_ID id) { return Find(data, kRecipeLevels, id); }
int* LevelField(GAME_DATA& data, MACHINE_IDS id) { return Find(data, kMachineLevels, id); }
bool* BoughtField(GAME_DATA& data, MACHINE_IDS id) { return Find(data, kBoughtFlags, id); }

int* LevelField(AREA_LEVEL_DATA& area, SERVICE_ID id) {
  switch (id) {
    case SERVICE_ID::CHEF_SPEED_ID: return &area.ChefSpeedUpgradeLevel;
    case SERVICE_ID::BONUS_ID: return &area.BonusUpgradeLevel;
    case SERVICE_ID::CUSTOMER_PATIENCE_ID: return &area.CustomerPatienceUpgradeLevel;
    case SERVICE_ID::SERVING_TIME: return &area.ServingTimeUpgradeLevel;
    // As with the tables, null stands for no level, which LevelIn reads as 0 and which Raise and
    // Limit leave alone.
    default: return nullptr;
  }
}

}  // namespace zorvas
