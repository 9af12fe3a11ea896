/*
 * Supplies the café's tables to KitchenBuilder and ties two assemblers to their raw ingredients: a
 * level that lists the raw samosa or wada gets the matching assembler without naming it.
 */
#include "machines/builders/machine_deseigner3.h"

namespace zorvas {
namespace {

using Kind = MACHINE_IDS;
using At = ALL_MACHINE_IDS;
using enum INGREDIENTS_IDS;

// Two fryers are open whatever the upgrade level.
constexpr KitchenBuilder::Burners kFryers{Kind::R3_DEEP_FRYER, At::R3_DEEP_FRYER_SLOT1,
                                          At::R3_DEEP_FRYER_SLOT4, 2};

constexpr KitchenBuilder::Appliance kAppliances[] = {
    {Kind::R3_JUICER, At::R3_JUICER},
    {Kind::R3_PAV_BHAJI_MACHINE, At::R3_PAV_BHAJI_MACHINE},
    {Kind::R3_IDLIMAKER, At::R3_IDLIMAKER},
};

// Neither assembler is in kAppliances, so naming its kind among a level's machines places nothing;
// loadIngredient is what brings it in.
constexpr KitchenBuilder::Appliance kSamosaAssembler{Kind::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE,
                                                     At::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE};
constexpr KitchenBuilder::Appliance kWadaAssembler{Kind::R3_UNFRIED_WADA_INGREDIENT_MACHINE,
                                                   At::R3_UNFRIED_WADA_INGREDIENT_MACHINE};

constexpr KitchenBuilder::Station kStations[] = {
    {R3_Raw_Samosa, Kind::R3_SAMOSA_INGREDIENT_MACHINE, At::R3_SAMOSA_INGREDIENT_MACHINE},
    {R3_Raw_Wada, Kind::R3_WADA_INGREDIENT_MACHINE, At::R3_WADA_INGREDIENT_MACHINE},
    {R3_Pav, Kind::R3_PAV_INGREDIENT_MACHINE, At::R3_PAV_INGREDIENT_MACHINE},
    {R3_Red_sauce, Kind::R3_RED_SAUCE_INGREDIENT_MACHINE, At::R3_RED_SAUCE_INGREDIENT_MACHINE},
    {R3_Onion, Kind::R3_ONION_INGREDIENT_MACHINE, At::R3_ONION_INGREDIENT_MACHINE},
    {R3_Green_Chatani, Kind::R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE,
     At::R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE},
    {R3_Sambhar, Kind::R3_SAMBHAR_INGREDIENT_MACHINE, At::R3_SAMBHAR_INGREDIENT_MACHINE},
};

}  // namespace

MachineDeseigner3::MachineDeseigner3() : KitchenBuilder(kFryers, kAppliances, kStations) {}

void MachineDeseigner3::loadIngredient(INGREDIENTS_IDS ingredient) {
  // The base places the ingredient's own station first, so in Placed the station comes before its
  // assembler.
  KitchenBuilder::loadIngredient(ingredient);
  // Load starts the assembler at the upgrade level of its machine kind, whereas the station above
  // uses the ingredient's level. Without a placement row it returns null, and that is what the
  // member then holds.
  if (ingredient == R3_Raw_Samosa) samosaAssembler_ = Load(kSamosaAssembler);
  if (ingredient == R3_Raw_Wada) wadaAssembler_ = Load(kWadaAssembler);
}

void MachineDeseigner3::LoadExtras() { LoadIfBought({Kind::R3_EXTRA_STORAGE, At::R3_EXTRA_STORAGE}); }

}  // namespace zorvas
