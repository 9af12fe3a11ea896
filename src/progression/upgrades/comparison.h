#pragma once

#include <string>
#include <vector>

#include "progression/upgrades/upgrade_item.h"

namespace zorvas {

// What a comparison bar measures.
enum class Measure { kQuantity, kCookingTime, kBurningTime, kFoodPrice, kWalkSpeed, kExtraTip, kWaitTime };

// One bar of the detail panel: the present level beside the next. The two widths count out of `max`.
struct Comparison {
  Measure measure;
  int current;
  int after;
  int max;
  std::string text;

  bool operator==(const Comparison&) const = default;
};

// What the item's next level improves or, at its last level, all that it has reached.
std::vector<Comparison> ComparisonsOf(const UpgradeItem& item);

// How many slots an ordinary machine has at that level.
int SlotCount(const UpgradeItem& machine, int level);

}  // namespace zorvas
