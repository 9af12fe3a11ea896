/*
 * Brings guests in by batches. delay1_ spaces the batches, delay2_ the guests within one, and
 * customersSpwanTaskCount_ holds how many the batch may still send. RunSpawning tries one guest
 * per update, by one of two ways to choose a stand, and both end in SpawnCustomerAtPosition, which
 * updates the lists and counters.
 */
#include "engine/world.h"
#include "kitchen/customers/customer.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/customers/lesson_rules.h"
#include "model/design/level_designer.h"

namespace zorvas {
namespace {

const LEVEL_DATA& Level() { return LevelDesigner::Instance().CurrentLevel(); }

Random& Chance() { return World::Current().Chance(); }

// The upper bound is left out, so the result is a valid index as long as the list is not empty.
int AnyIndexOf(const auto& list) { return Chance().Range(0, static_cast<int>(list.size())); }

}  // namespace

void CustomerManager::RunSpawning() {
  if (!AllowSpawn()) {
    if (delay2_ > 0) delay2_ -= Time::Delta();
  } else if (Level().AllowRandomCustomerLocID) {
    SpawnAtRandomStand();
  } else {
    SpawnAtOwnStand();
  }

  if (delay1_ > 0) {
    delay1_ -= Time::Delta();
  } else {
    // Replaces what is left of the old batch and does not add to it.
    DrawBatchSize();
    DrawLongDelay();
  }
}

bool CustomerManager::AllowSpawn() const {
  return delay2_ <= 0 && customersSpwanTaskCount_ >= 1 && LessonAllowsSpawn(spawnCount_);
}

void CustomerManager::SpawnAtRandomStand() {
  std::vector<int> vacant;
  for (int slot = 0; slot < maxSlotOpen_; ++slot) {
    if (IsVacantStandPositionId(slot)) vacant.push_back(slot);
  }
  // With no free stand nothing is used up, so the same guest is tried again on the next update.
  if (vacant.empty() || (customerData_.empty() && vipCustomerData_.empty())) return;
  SpawnCustomerAtPosition(vacant[AnyIndexOf(vacant)],
                          customerData_.empty() ? AnyIndexOf(vipCustomerData_) : 0);
}

void CustomerManager::SpawnAtOwnStand() {
  const std::vector<CUSTOMER_DATA>& rows = customerData_.empty() ? vipCustomerData_ : customerData_;
  for (int row = 0; row < std::ssize(rows); ++row) {
    const int slot = ToInt(rows[row].locId);
    // The first row whose stand is free goes, so a guest can overtake one whose stand is taken.
    if (IsVacantStandPositionId(slot)) return SpawnCustomerAtPosition(slot, row);
  }
}

// `row` is a regular's, or a VIP's once no regular is left. A VIP who is due takes the regular's turn.
void CustomerManager::SpawnCustomerAtPosition(int slot, int row) {
  const bool vip = !vipCustomerData_.empty() && (spawnCount_ == spwanPositionRank_ || customerData_.empty());
  // The row passed in belongs to the regulars here, so a VIP needs a draw of its own.
  if (vip && !customerData_.empty()) row = AnyIndexOf(vipCustomerData_);
  std::vector<CUSTOMER_DATA>& rows = vip ? vipCustomerData_ : customerData_;
  // A copy, because the row is erased before its data is used.
  const CUSTOMER_DATA guest = rows[row];
  rows.erase(rows.begin() + row);

  const CUSTOMER_IDS type = Level().AllowRandomCustomerId ? DrawLook() : guest.id;
  Customer& customer = CustomerTemplate(type);
  SetCutomerToStandPosition(slot);
  // Runs before spawnCount_ goes up, so the running number for the look starts at 0.
  customer.Init(type, slot, guest.fixRewardTime, guest.recipeList);
  customer.SetIsVip(vip);

  ++spawnCount_;
  // With 4 of 10 guests spawned this draws 4 to 9, where 4 means the very next one.
  if (vip && !vipCustomerData_.empty()) spwanPositionRank_ = Chance().Range(spawnCount_, maxCustomer_);
  --customersSpwanTaskCount_;
  delay2_ = Level().CustomerShorterDelay;
}

// Never the same twice in a row.
CUSTOMER_IDS CustomerManager::DrawLook() {
  // Starts at -1, which matches no type, so the first draw is accepted whatever it is.
  const int previous = prevuosCustomerId_;
  while (prevuosCustomerId_ == previous) prevuosCustomerId_ = Chance().Range(0, CountOf<CUSTOMER_IDS>());
  return static_cast<CUSTOMER_IDS>(prevuosCustomerId_);
}

// From 1 up to the number of open stands.
void CustomerManager::DrawBatchSize() { customersSpwanTaskCount_ = Chance().Range(1, maxSlotOpen_ + 1); }

void CustomerManager::DrawLongDelay() {
  delay1_ = Chance().Between(Level().CustomerMinLongerDelay, Level().CustomerMaxLongerDelay);
}

}  // namespace zorvas
