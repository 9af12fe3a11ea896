/*
 * Supplies the canteen's tables to KitchenBuilder, which does the placing, and adds what no level
 * lists: the fruit crate and the extra storage.
 */
#include "machines/builders/machine_deseigner2.h"

#include <algorithm>

namespace zorvas {
namespace {

using Kind = MACHINE_IDS;
using At = ALL_MACHINE_IDS;
using enum INGREDIENTS_IDS;

// Two tavas are open whatever the upgrade level.
constexpr KitchenBuilder::Burners kTavas{Kind::DOSA_TAVA, At::DOSA_TAVA_1, At::DOSA_TAVA_4, 2};

constexpr KitchenBuilder::Appliance kAppliances[] = {
    {Kind::JUICER, At::JUICER},
    {Kind::JALEBI_MAKER, At::JALEBI_MAKER},
    {Kind::BURGER_GRILL, At::BURGER_GRILL},
};

// The three fruits share the kind SALAD_MAKER but not the placement, so each gets a station of its
// own, and the shared kind is what marks a fruit station below.
constexpr KitchenBuilder::Station kStations[] = {
    {Dosa_Batter, Kind::DOSA_INGREDIENT_MACHINE, At::DOSA_TAVA_INGREDIENT_SLOT1},
    {Paratha_Batter, Kind::DOSA_INGREDIENT_MACHINE, At::DOSA_TAVA_INGREDIENT_SLOT2},
    {Green_Chatani, Kind::GREEN_CHATENI_INGREDIENT_MACHINE, At::GREEN_CHATNEE_INGRDIENT},
    {Red_Chatani, Kind::RED_CHATENI_INGREDIENT_MACHINE, At::RED_CHATNEE_INGRDIENT},
    {WaterMellon, Kind::SALAD_MAKER, At::SALAD_SLOT1},
    {Kivi, Kind::SALAD_MAKER, At::SALAD_SLOT2},
    {PineApple, Kind::SALAD_MAKER, At::SALAD_SLOT3},
    {Lettuce, Kind::LETTUCE_INGREDIENT_MACHINE, At::LETTUCE},
    {Burger, Kind::BURGER_INGREDIENT_MACHINE, At::BURGER},
};

}  // namespace

MachineDeseigner2::MachineDeseigner2() : KitchenBuilder(kTavas, kAppliances, kStations) {}

void MachineDeseigner2::LoadExtras() {
  LoadFruitConatiner();
  // Placed only once the player has bought it.
  LoadIfBought({Kind::R2_EXTRA_STORAGE, At::R2_EXTRA_STORAGE});
}

void MachineDeseigner2::LoadFruitConatiner() {
  const auto isFruit = [](const Handle<Machine>& machine) {
    return machine->MachineType() == Kind::SALAD_MAKER;
  };
  // Judged by the machines placed so far, so the ingredients must be loaded first. It also hides
  // the crate again when the level has no fruit.
  if (FruitContainer) FruitContainer->SetActive(std::ranges::any_of(Placed(), isFruit));
}

}  // namespace zorvas
