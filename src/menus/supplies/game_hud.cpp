/*
 * Redraws the status bar from the player's data at each update, but only once a game is loaded.
 * While supplies are unlimited, the clock follows the running period with the most time left and a
 * word replaces the count; otherwise both show ordinary supplies. Moving the XP bar aside is
 * separate and relies on a flag of its own.
 */
#include "menus/supplies/game_hud.h"

#include <optional>

#include "model/design/level_designer.h"
#include "model/progress/game_data.h"
#include "model/text/localization_manager.h"
#include "model/time/timer_rewards_engine.h"

namespace zorvas {
namespace {

constexpr float kXpBarRise = 84;

// The time left decides, not the period's length: 1H with 50 minutes left beats 3H with 20. A tie
// goes to the later one in the list, and the result is empty when none is in progress.
std::optional<Countdown> LongestUnlimitedPeriod(const TimerRewardsEngine& timers) {
  using enum Countdown;
  std::optional<Countdown> longest;
  for (const Countdown period : {UNLIMITED_SUPPLY_1H, UNLIMITED_SUPPLY_2H, UNLIMITED_SUPPLY_3H}) {
    if (timers.getStatus(period) != CountdownStatus::STATUS_PROGRESS) continue;
    if (!longest || timers.getRemainingTime(period) >= timers.getRemainingTime(*longest)) longest = period;
  }
  return longest;
}

}  // namespace

void GameHud::OnUpdate() {
  if (!GameData::loadedGameData) return;
  const GameData& data = GameData::Instance();
  const int needed = LevelDesigner::Instance().GetXpPointsForXpLevel(data.XpLevel());
  CurrentXpLevel->SetNumber(data.XpLevel());
  CurrentXpPoints->SetText(fmt::format("{}/{}", data.XpLevelPoints(), needed));
  XpBar->SetValue(static_cast<float>(data.XpLevelPoints()) / needed);
  CurrentGems->SetText(fmt::format("{}", data.GEM()));
  CurrentCoins->SetText(fmt::format("{}", data.COIN()));
  ShowSupplies();
}

void GameHud::ShowSupplies() {
  const GameData& data = GameData::Instance();
  TimerRewardsEngine& timers = TimerRewardsEngine::Instance();
  const bool unlimited = data.IsUnlimitedSupplyAvailable();
  // When this is empty, the time label keeps its last text.
  const std::optional<Countdown> shown = unlimited ? LongestUnlimitedPeriod(timers) : Countdown::ENERGY;
  // Asking for the time is what makes a due refill, so it comes before the count.
  if (shown) {
    const std::string time = timers.getCurrentTimeText(*shown);
    SupplyTime->SetText(time == "Full" ? Tr("Status_Full") : time);
  }
  CurrentEnergy->SetText(unlimited ? Tr("Status_Infinite") : fmt::format("{}", data.ENERGY()));
}

void GameHud::RaiseXpBar(bool raised) {
  // The move below is relative, so a repeated call must stop here or the bar would shift by
  // another 84.
  if (std::exchange(xpBarRaised_, raised) == raised) return;
  XpBarTransform->SetPosition(XpBarTransform->Position() + Vec2{0, raised ? kXpBarRise : -kXpBarRise});
}

}  // namespace zorvas
