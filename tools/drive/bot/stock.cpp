/*
 * Turns a Sight into a list of portions and shares them out among the orders. The constructor
 * works in a fixed order: the hands, then the objects through Count, then one Promise for each
 * dish on an ordering customer's list. Needs point into `portions`, so the vector must be complete
 * before the first promise: a later push_back could move its elements.
 */
#include "drive/bot/stock.h"

#include <optional>
#include <tuple>

#include "drive/bot/recipes.h"
#include "kitchen/customers/customer.h"
#include "machines/cookers/assembler.h"
#include "machines/cookers/burners.h"
#include "machines/cookers/slot_cooker.h"
#include "machines/stations/storage_handler.h"

namespace zorvas::drive {
namespace {

using enum Stock::Place;

// What a cooker puts into an empty hand, which for the bhaji pot is not the dish that it is timed by.
RECEIPE_ID DishFrom(const Machine& cooker) {
  // NONE when the first step of this recipe belongs to another machine; Count then adds no
  // portions for the cooker.
  const Recipe& recipe = FirstStepOf(cooker.CurrentRecipeId());
  return recipe.station == cooker.MachineId() ? recipe.dish : RECEIPE_ID::NONE;
}

// How far the portion is from being served as that dish; none if it never can be.
std::optional<std::tuple<bool, bool, int, Stock::Place>> Distance(const Stock::Portion& portion,
                                                                  RECEIPE_ID dish) {
  int steps = StepsBetween(portion.dish, dish);
  // The half batch in an assembler counts as no steps away from the dish it is for, whatever
  // StepsBetween says.
  if (portion.place == kAssembler && FirstStepOf(dish).halfBatch == portion.dish) steps = 0;
  if (steps < 0 || portion.burned || portion.promised) return std::nullopt;
  // Tuples compare from the left and the smallest is nearest. A ready portion on a shelf, (true,
  // false, 0, kShelf), beats one still on a burner, (true, true, 0, kBurner), although kBurner
  // comes first in Place. Steps count only for a dish in a hand.
  return std::tuple(portion.place != kHand, !portion.ready || portion.place == kAssembler,
                    portion.place == kHand ? steps : 0, portion.place);
}

}  // namespace

Stock::Stock(const Sight& sight) {
  for (const HandObject& hand : sight.held)
    portions.push_back({hand.id, kHand, nullptr, true, hand.IsBurned()});
  for (const Sight::Object& object : sight.objects) Count(object);
  for (const Customer* customer : sight.ordering) {
    for (const RECEIPE_ID dish : customer->RecipeList()) needs.push_back({customer, dish, Promise(dish)});
  }
}

void Stock::Count(const Sight::Object& object) {
  const Machine* machine = object.machine;
  const bool idle = machine->MachineState() == MACHINE_STATE::IDLE;
  const bool ready = object.ready > 0;
  if (dynamic_cast<const Burner*>(machine)) {
    freeBurners += idle;
    const bool burned = machine->IsBurned();
    if (!idle) portions.push_back({machine->CurrentRecipeId(), kBurner, machine, ready || burned, burned});
  } else if (dynamic_cast<const R3_DeepFryerUnfriedIngrdientScript*>(machine)) {
    if (!idle) portions.push_back({DishOf(machine->RecipeType()), kAssembler, machine, ready});
  } else if (dynamic_cast<const StorageHandler*>(machine)) {
    if (ready) portions.push_back({machine->ReadyDish(), kShelf, machine, true});
    if (!ready) freeShelf = machine;
  } else if (dynamic_cast<const SlotCooker*>(machine) && machine->MachineType() != MACHINE_IDS::OVEN) {
    const RECEIPE_ID dish = DishFrom(*machine);
    // With 2 ready and 1 cooking, slots 0 and 1 become ready portions and slot 2 an unready one.
    for (int slot = 0; dish != RECEIPE_ID::NONE && slot < object.ready + object.cooking; ++slot) {
      portions.push_back({dish, kCooker, machine, slot < object.ready});
    }
  }
}

const Stock::Portion* Stock::Promise(RECEIPE_ID dish) {
  Portion* nearest = nullptr;
  for (Portion& portion : portions) {
    const auto distance = Distance(portion, dish);
    // On a tie the earlier portion stays, because the comparison is strict.
    if (distance && (!nearest || distance < Distance(*nearest, dish))) nearest = &portion;
  }
  // Distance gives none for a promised portion, so no later need can get the same one.
  if (nearest) nearest->promised = true;
  return nearest;
}

}  // namespace zorvas::drive
