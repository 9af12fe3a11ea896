/*
 * Works out the bars that show what an item's next level brings. ComparisonsOf picks a builder by
 * tab and service; the builder reads the present and next values from the design data and returns
 * widths and a text. A complete item has no next level to read, so its builder returns early with
 * the figures reached.
 */
#include "progression/upgrades/comparison.h"

#include <fmt/core.h>

#include "model/design/receipe_deseigner.h"
#include "model/design/upgrade_deseigner.h"

namespace zorvas {
namespace {

constexpr int kWhole = 100;
// A burning time that was never raised still shows a sliver.
constexpr int kLeastBurnWidth = 5;

struct MachineLevel {
  int slots;
  int cookPercent;
  float cookSeconds;
  int burnPercent = 0;
  float burnSeconds = 0;
};

// Brings burner rows and ordinary rows into one shape; an ordinary machine keeps zero in both burn
// fields. The level is an index from 0, and at() throws past the last row.
MachineLevel LevelOf(const UpgradeItem& machine, int level) {
  const UpgradeDeseigner& design = UpgradeDeseigner::Instance();
  if (machine.IsBurner()) {
    const STOVE_UPGRADE_DATA& row = design.GetBurnerUpgradeList(machine.Machine()).at(level);
    return {row.StoveQuantity, row.StoveCookingPer, row.StoveCookingTimeToDisplay, row.StoveBurnPer,
            row.StoveBurnTimeToDisplay};
  }
  const UPGRADE_DATA& row = design.GetUpgradeList(machine.Machine()).at(level);
  return {row.Quantity, row.CookingPer, row.CookingTimeToDisplay};
}

std::string Figure(double value) { return fmt::format("{:.7g}", value); }
std::string Change(double from, double to) { return Figure(from) + ">" + Figure(to); }

std::vector<Comparison> MachineBars(const UpgradeItem& machine) {
  const MachineLevel now = LevelOf(machine, machine.Level());
  const int mostSlots = SlotCount(machine, machine.MaxLevel());
  // Only the part above the whole is drawn, so 150 gives a width of 50. For an ordinary machine
  // this is -100, which never reaches a bar.
  const int burn = now.burnPercent - kWhole;
  std::vector<Comparison> bars;

  if (machine.IsComplete()) {
    bars.push_back({Measure::kQuantity, mostSlots, mostSlots, mostSlots, Figure(now.slots)});
    bars.push_back(
        {Measure::kCookingTime, now.cookPercent, now.cookPercent, kWhole, Figure(now.cookSeconds)});
    if (machine.IsBurner())
      bars.push_back({Measure::kBurningTime, burn, burn, kWhole, Figure(now.burnSeconds)});
    return bars;
  }

  const MachineLevel next = LevelOf(machine, machine.Level() + 1);
  if (next.slots > now.slots) {
    bars.push_back({Measure::kQuantity, now.slots, next.slots, mostSlots, Change(now.slots, next.slots)});
  }
  // Cooking gets faster as the percentage falls. From 100 to 80 the upper fill is 80 and the lower
  // 100, while the text still runs from the old time to the new.
  if (next.cookPercent < now.cookPercent) {
    // Swapped, so that the time saved is the part that sticks out.
    bars.push_back({Measure::kCookingTime, next.cookPercent, now.cookPercent, kWhole,
                    Change(now.cookSeconds, next.cookSeconds)});
  }
  // Never true for an ordinary machine, as both values are 0. A burner going from 100 to 125 gets
  // widths 5 and 25.
  if (next.burnPercent > now.burnPercent) {
    bars.push_back({Measure::kBurningTime, burn == 0 ? kLeastBurnWidth : burn, next.burnPercent - kWhole,
                    kWhole, Change(now.burnSeconds, next.burnSeconds)});
  }
  return bars;
}

Comparison FoodBar(const UpgradeItem& food) {
  const ReceipeDeseigner& catalogue = ReceipeDeseigner::Instance();
  const int price = catalogue.GetFoodPrice(food.Food(), food.Level());
  const int best = catalogue.GetFoodMaxPrice(food.Food());
  if (food.IsComplete()) return {Measure::kFoodPrice, price, price, best, Figure(best)};
  const int next = catalogue.GetFoodPrice(food.Food(), food.Level() + 1);
  return {Measure::kFoodPrice, price, next, best, Change(price, next)};
}

Comparison ServiceBar(const UpgradeItem& service, Measure measure) {
  // With percentages 0, 10 and 25, level 1 gives widths 10 and 25 out of 25 and the text "+10% >
  // +25%".
  const std::vector<int>& percent = UpgradeDeseigner::Instance().GetServiceData(service.Service()).UpgradePer;
  const int now = percent.at(service.Level());
  const int best = percent.back();
  if (service.IsComplete()) return {measure, best, best, best, fmt::format("+{}%", now)};
  const int next = percent.at(service.Level() + 1);
  return {measure, now, next, best, fmt::format("+{}% > +{}%", now, next)};
}

}  // namespace

std::vector<Comparison> ComparisonsOf(const UpgradeItem& item) {
  if (item.IsPremium()) return {};
  if (item.Tab() == UpGradeScreenId::MachineScreen) return MachineBars(item);
  if (item.Tab() == UpGradeScreenId::FoodScreen) return {FoodBar(item)};
  switch (item.Service()) {
    case SERVICE_ID::CHEF_SPEED_ID: return {ServiceBar(item, Measure::kWalkSpeed)};
    case SERVICE_ID::BONUS_ID: return {ServiceBar(item, Measure::kExtraTip)};
    case SERVICE_ID::CUSTOMER_PATIENCE_ID: return {ServiceBar(item, Measure::kWaitTime)};
    // A service without a measure gets no bar, only its description in the panel.
    default: return {};
  }
}

int SlotCount(const UpgradeItem& machine, int level) { return LevelOf(machine, level).slots; }

}  // namespace zorvas
