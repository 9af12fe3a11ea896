/*
 * Loads raw ingredients onto other machines, leaving the chef's hands alone. Burner stations turn
 * their placement and upgrade level into a recipe type and start a free burner; the fryer station
 * picks its assembler and loads a single or a double batch.
 */
#include "machines/stations/raw_stations.h"

#include "machines/builders/machine_deseigner.h"
#include "machines/builders/machine_deseigner2.h"
#include "machines/builders/machine_deseigner3.h"
#include "model/design/receipe_deseigner.h"

namespace zorvas {
namespace {

using enum MACHINE_RECEIPE_TYPE;

constexpr int kPremiumLevel = 2;

// Any placement not listed here counts as OMLET.
MACHINE_RECEIPE_TYPE PlainTypeAt(ALL_MACHINE_IDS placement) {
  switch (placement) {
    case ALL_MACHINE_IDS::STOVE_INGREDIENT_SLOT2: return NOODLES;
    case ALL_MACHINE_IDS::STOVE_INGREDIENT_SLOT3: return ALOOTIKKI;
    case ALL_MACHINE_IDS::DOSA_TAVA_INGREDIENT_SLOT1: return DOSA;
    case ALL_MACHINE_IDS::DOSA_TAVA_INGREDIENT_SLOT2: return PARATHA;
    default: return OMLET;
  }
}

}  // namespace

void BurnerStation::Trade(Chef& /*chef*/) {
  Machine* burner = GetAvailableMAchine(Burners());
  if (!burner) return;
  const MACHINE_RECEIPE_TYPE plain = PlainTypeAt(MachineId());
  // From level 2 on, the next enum value is cooked: DOSA is 6, so a dosa station at level 2 starts
  // 7, DOSA_PREMIUM, and at level 1 it starts 6.
  burner->StartCooking(MACHINE_STATE::START_COOKING,
                       UpgradeLevel() >= kPremiumLevel ? RicherFormOf(plain) : plain);
}

const MachineList& StoveIngrdientScript::Burners() const {
  return MachineDeseigner::Instance().StoveMachines();
}

const MachineList& TavaIngrdientScript::Burners() const {
  return MachineDeseigner2::Instance()->TavaMachines();
}

void R3_DeepFryerRawIngrdientScript::Trade(Chef& /*chef*/) {
  const bool wada = MachineId() == ALL_MACHINE_IDS::R3_WADA_INGREDIENT_MACHINE;
  const MachineDeseigner3& cafe = *MachineDeseigner3::Instance();
  Machine* assembler = wada ? cafe.WadaAssembler() : cafe.SamosaAssembler();
  if (!assembler) return;

  const MACHINE_RECEIPE_TYPE single = wada ? R3_SINGLE_WADA : R3_SINGLE_SAMOSA;
  // For wada, 12 becomes 13, and DishOf(13) is the R3_DOUBLE_WADA dish whose unlocking is checked
  // below. If that dish is locked, or the busy assembler holds anything but a single batch, the
  // visit changes nothing.
  const MACHINE_RECEIPE_TYPE twice = RicherFormOf(single);
  if (assembler->MachineState() == MACHINE_STATE::IDLE) {
    assembler->StartCooking(MACHINE_STATE::START_COOKING, single);
  } else if (assembler->RecipeType() == single &&
             ReceipeDeseigner::Instance().IsRecipeUnlocked(DishOf(twice))) {
    assembler->StartCooking(MACHINE_STATE::START_COOKING, twice);
  }
}

}  // namespace zorvas
