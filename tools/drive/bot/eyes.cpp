/*
 * Turns the live kitchen into a Sight, holding back what has not yet been visible for the reaction
 * time. Look rebuilds the list of visible things on each call, and Noticed carries over the time
 * when each was first seen.
 */
#include "drive/bot/eyes.h"

#include <algorithm>

#include "engine/game_time.h"
#include "kitchen/chef/chef.h"
#include "kitchen/customers/customer.h"
#include "kitchen/customers/customer_manager.h"
#include "machines/builders/machine_deseigner.h"
#include "machines/stations/station.h"

namespace zorvas::drive {

const Sight::Object* Sight::Find(ALL_MACHINE_IDS placement) const {
  const auto found =
      std::ranges::find(objects, placement, [](const Object& object) { return object.machine->MachineId(); });
  return found == objects.end() ? nullptr : &*found;
}

// Seen first at 10.0 with a reaction time of 0.3, a thing counts from 10.3. One that is missing
// from a single look starts afresh.
bool Eyes::Noticed(const void* thing) {
  const auto before = shownBefore_.find(thing);
  const double since = shown_[thing] = before == shownBefore_.end() ? Time::Now() : before->second;
  return Time::Now() - since >= reactionSeconds_;
}

Sight Eyes::Look() {
  shownBefore_ = std::exchange(shown_, {});
  Sight sight;

  for (const Handle<Customer>& customer : CustomerManager::Instance()->Customers()) {
    // The icon and the coin have addresses of their own, so a customer's order and bill are timed
    // separately.
    if (customer->IsWaitingForOrder() && Noticed(&customer->orderIcon))
      sight.ordering.push_back(customer.Get());
    if (customer->IsWaitingToPay() && Noticed(&customer->coin)) sight.paying.push_back(customer.Get());
  }
  std::ranges::stable_sort(sight.ordering, {}, &Customer::Patience);

  const Chef& chef = *Chef::Instance();
  sight.held = {chef.leftHandObject, chef.rightHandObject};
  if (chef.rightHandPriority == 1) std::ranges::reverse(sight.held);
  std::erase_if(sight.held, [](const HandObject& hand) { return hand.IsEmpty(); });

  for (const Machine* machine : MachineDeseigner::Instance().Machines()) {
    if (machine->IsLocked()) continue;
    Sight::Object object{machine, machine->SlotsIn(MACHINE_STATE::READY),
                         machine->SlotsIn(MACHINE_STATE::START_COOKING)};
    if (dynamic_cast<const Station*>(machine)) {
      object.ready = machine->ReadyDish() != RECEIPE_ID::NONE;
    } else if (object.ready > 0 && !Noticed(machine)) {
      // Two unnoticed ready portions beside one that is cooking are reported as 0 ready and 3
      // cooking.
      object.cooking += std::exchange(object.ready, 0);
    }
    sight.objects.push_back(object);
  }
  return sight;
}

}  // namespace zorvas::drive
