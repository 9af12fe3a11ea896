/*
 * Judges a near miss from the value of spare orders. Check draws or moves on to a candidate, and
 * TakeCandidate hands over the one that checkCount_ points to, so it belongs after a Check.
 */
#include "kitchen/customers/so_close_check.h"

#include "engine/world.h"
#include "model/design/receipe_deseigner.h"

namespace zorvas {

bool SoCloseCheck::Check(int stars, int coins, const std::array<int, 3>& targets) {
  if (extraCustomerData_.empty()) return false;
  // A changed star count starts a new pair of offers.
  if (std::exchange(starCount_, stars) != stars) checkCount_ = 0;

  int potential = 0;
  if (checkCount_ == 0) {
    DrawCandidates();
    potential = OrderValue(customerIndex_) + OrderValue(nextIndex_);
  } else if (checkCount_ == 1 && nextIndex_ >= 0) {
    // The first candidate has left the list.
    if (nextIndex_ > customerIndex_) --nextIndex_;
    potential = OrderValue(nextIndex_);
  } else {
    return false;
  }
  ++checkCount_;

  const auto next = std::ranges::find_if(targets, [&](int target) { return coins < target; });
  // With 180 coins, targets 100, 200 and 300 and orders worth 25, the next target is 200 and 205
  // reaches it.
  return next != targets.end() && coins + potential >= *next;
}

std::optional<CUSTOMER_DATA> SoCloseCheck::TakeCandidate() {
  const int index = checkCount_ == 1 ? customerIndex_ : checkCount_ == 2 ? nextIndex_ : -1;
  if (index < 0 || index >= std::ssize(extraCustomerData_)) return std::nullopt;
  CUSTOMER_DATA row = extraCustomerData_[index];
  extraCustomerData_.erase(extraCustomerData_.begin() + index);
  return row;
}

void SoCloseCheck::DrawCandidates() {
  Random& chance = World::Current().Chance();
  const int count = static_cast<int>(extraCustomerData_.size());
  customerIndex_ = chance.Range(0, count);
  // The step is 1 to count - 1, so the two differ: first 3 of 5 and step 4 give 2.
  nextIndex_ = count < 2 ? -1 : (customerIndex_ + chance.Range(1, count)) % count;
}

int SoCloseCheck::OrderValue(int index) const {
  if (index < 0) return 0;
  int value = 0;
  for (const RECEIPE_ID dish : extraCustomerData_.at(index).recipeList) {
    value += ReceipeDeseigner::Instance().GetReceipePrice(dish);
  }
  return value;
}

}  // namespace zorvas
