/*
 * Plays the game through its own controls, from the menus to a won level. No route is planned
 * ahead: each turn looks at the present screen, and NextTapOnMap names the one control that leads
 * on towards the goal. ReachLevel repeats such turns until a level runs, PlayLevel plays it, and
 * Win starts over until the level has a star. Limits on time and tries turn a dead end into an
 * exception.
 */
#include "drive/bot/campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "drive/bot/dismiss.h"
#include "drive/driver.h"
#include "engine/input.h"
#include "engine/ui/tap_target.h"
#include "kitchen/screens/result_screen.h"
#include "menus/controller/game_manager.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/design/upgrade_deseigner.h"
#include "model/progress/game_data.h"
#include "platform/host.h"
#include "progression/help/map_help_generator.h"
#include "progression/upgrades/upgrade_item.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas::drive {
namespace {

constexpr float kMenuTapSeconds = 0.5f;
// How long a control may be out of reach before its screen is closed and opened again.
constexpr double kPatienceSeconds = 4;
constexpr double kLongestMenuSeconds = 300;
constexpr double kSuppliesWaitSeconds = 1800;
constexpr int kMostTries = 10;

GameData& Progress() { return GameData::Instance(); }
int CurrentArea() { return LevelDesigner::Instance().AreaIndex(); }

// Indices count from 0. `wonBefore` is how many levels NextGoal passed over on its way, and stays
// 0 in the fallback goals of ReachableGoal.
struct Goal {
  int area = 0;
  int level = 0;
  int wonBefore = 0;

  bool IsCurrent() const { return area == CurrentArea() && level == Progress().UserCurrentLevel(); }
};

// The first level without a star. Its area is kAreaCount when there is none.
Goal NextGoal() {
  // If area 0 has 40 levels, all with stars, and area 1 has stars on its first two, this returns
  // area 1, level 2, with 42 won before.
  Goal goal;
  for (; goal.area < kAreaCount; ++goal.area) {
    for (goal.level = 0; goal.level < Progress().GetMaxLevels(goal.area); ++goal.level, ++goal.wonBefore) {
      if (Progress().GetStarCount(goal.area, goal.level) == 0) return goal;
    }
  }
  return goal;
}

bool CanEnter(int area) {
  const GameData& progress = Progress();
  // This area is always open, which also guarantees that the loop in ReachableGoal ends.
  if (area == kChawlArea) return true;
  // The bound is checked first because NextGoal returns kAreaCount when everything is won, and
  // that is no valid index for the lookups after it.
  return area < kAreaCount && progress.IsAreaUnlocked(area) &&
         (progress.IsAreaPurchased(area) || progress.COIN() >= progress.UnlockAreaPurchaseValue[area]) &&
         (Http().Online() || LoadAssetBundle::Instance().IsAssetBundleAvailable(area - 1));
}

Goal ReachableGoal() {
  // While the area cannot be entered, the goal falls back to the last level of the one before,
  // which already has a star. If area 2 is closed and area 1 has 40 levels, that is area 1, level
  // 39. A finished game steps back from kAreaCount in the same way.
  Goal goal = NextGoal();
  while (!CanEnter(goal.area)) goal = {goal.area - 1, Progress().GetMaxLevels(goal.area - 1) - 1};
  return goal;
}

std::optional<UpgradeItem> AffordableRecommendation() {
  const UpgradeDeseigner& design = UpgradeDeseigner::Instance();
  // The machine is tried before the food, so it wins when both can be paid for.
  for (const UpgradeItem item :
       {UpgradeItem(design.GetRecommendedMachine()), UpgradeItem(design.GetRecommendedFood())}) {
    const double purse = item.CostsCoins() ? Progress().COIN() : Progress().GEM();
    // A negative id stands for no recommendation and must be ruled out before the cost is asked
    // for.
    if (item.Id() >= 0 && item.NextCost().price <= purse) return item;
  }
  return std::nullopt;
}

// Buying takes up to three turns, one tap each. For machine 3 these are MachineTab if another tab
// is open, MachineRow3 if another row is selected, and then UpgradeButton.
std::string NextTapFor(const UpgradeItem& item) {
  const char* tab = item.CostsCoins() ? "Food" : "Machine";
  if (Constant::CurrentSelectedUpgradeSreen[CurrentArea()] != item.Tab()) return fmt::format("{}Tab", tab);
  return item.IsSelected() ? "UpgradeButton" : fmt::format("{}Row{}", tab, item.Id());
}

// The control that leads from the map scene's present screen towards that level.
std::string NextTapOnMap(const Goal& goal) {
  // Help comes before everything else: while it shows, the control it points at is tapped, or
  // IntroOk if it points at none.
  if (const MapHelpGenerator* help = MapHelpGenerator::Instance(); help && help->IsShowingHelp()) {
    return help->GetStep().helpPosition.empty() ? "IntroOk" : help->GetStep().helpPosition;
  }
  const bool inArea = CurrentArea() == goal.area;
  // Upgrades are considered only in the goal's own area. In another one the open screens are
  // closed first, to get back to the map.
  const std::optional<UpgradeItem> upgrade = inArea ? AffordableRecommendation() : std::nullopt;
  switch (Constant::CurrentState()) {
    case Constant::LEVEL_SCREEN:
      if (upgrade) return upgrade->CostsCoins() ? "FoodButton" : "MachinesButton";
      return inArea ? fmt::format("Level{}", goal.level + 1) : "LevelListClose";
    case Constant::UPGRADE_SCREEN: return upgrade ? NextTapFor(*upgrade) : "UpgradeClose";
    // Closes the popup if it is for another level, or if an upgrade can be paid for, which is then
    // bought before playing.
    case Constant::START_SCREEN: return goal.IsCurrent() && !upgrade ? "StartButton" : "StartClose";
    default: break;
  }
  const GameManager* map = GameManager::Instance();
  if (map && map->DownloadPopOpen) return "DownloadYes";
  if (map && map->PurchasePopOpen) return "PurchaseButton";
  return fmt::format("Area{}", goal.area);
}

// The result screen must exist but be inactive, so a level that is over and shows its result no
// longer counts.
bool InLevel() {
  const ResultScreen* result = ResultScreen::Instance();
  return result && IsLevelState(Constant::CurrentState()) && !result->GetNode().Active();
}

void AwaitStart(Driver& driver) {
  if (!driver.WaitUntil([] { return GameData::loadedGameData; }, kLongestMenuSeconds)) {
    throw std::runtime_error("the game has not started");
  }
}

// One player's way through the menus, from level to level.
class Campaign {
 public:
  Campaign(Driver& driver, const Skill& skill) : driver_(driver), skill_(skill) {}

  WonLevel Win(const Goal& goal);
  void ReachLevel(const Goal& goal);
  // Dismisses whatever lies over that control, and leaves the control itself alone.
  void Uncover(const std::string& name);

 private:
  void Tap(const std::string& name);

  Driver& driver_;
  const Skill& skill_;
  // When a tap last did something, or when the scene was last loading. Tap() measures its patience
  // from here.
  double lastTap_ = 0;
};

WonLevel Campaign::Win(const Goal& goal) {
  WonLevel won{goal.area, goal.level};
  std::vector<int> lessons;
  while (won.outcome.stars == 0) {
    // Checked before playing, so the tenth counted try is still played and the exception comes
    // only if it too earns no star.
    if (won.tries == kMostTries) {
      throw std::runtime_error(fmt::format("level {} of the {} was lost {} times", goal.level + 1,
                                           kAreaNames[goal.area], kMostTries));
    }
    ReachLevel(goal);
    // ReachLevel returns as soon as any level runs, which may not be the goal. This is read before
    // playing, while the selection still belongs to that level; a play of another level is not
    // counted as a try.
    const bool counts = goal.IsCurrent();
    const std::optional<LevelOutcome> outcome = PlayLevel(driver_, skill_);
    if (!outcome || !counts) continue;
    ++won.tries;
    won.outcome = *outcome;
    // Each try replaces the outcome, so the lessons of all tries are gathered apart and put back
    // at the end.
    lessons.insert(lessons.end(), outcome->lessons.begin(), outcome->lessons.end());
  }
  won.outcome.lessons = lessons;
  won.coins = static_cast<int>(Progress().COIN());
  won.gems = static_cast<int>(Progress().GEM());
  won.xpLevel = Progress().XpLevel();
  return won;
}

void Campaign::Uncover(const std::string& name) {
  const auto isIt = [&](const Input::Reachable& reachable) {
    return reachable.target->GetNode().Name() == name;
  };
  const double giveUp = Time::RealNow() + kLongestMenuSeconds;
  while (std::ranges::none_of(Input::ReachableTargets(), isIt)) {
    if (Time::RealNow() > giveUp) throw std::runtime_error(name + " never came into reach");
    DismissPopup(driver_);
    driver_.Wait(kMenuTapSeconds);
  }
}

void Campaign::ReachLevel(const Goal& goal) {
  const double giveUp = Time::RealNow() + kLongestMenuSeconds;
  // One action a turn, then half a second for the game to respond. The patience starts afresh
  // here, or time spent in the previous level would count against the first tap.
  for (lastTap_ = Time::RealNow(); !InLevel(); driver_.Wait(kMenuTapSeconds)) {
    const ScreenState state = Constant::CurrentState();
    if (Time::RealNow() > giveUp) {
      throw std::runtime_error(fmt::format("no way from {} to level {} of the {}", NameOf(state),
                                           goal.level + 1, kAreaNames[goal.area]));
    }
    if (state == Constant::LOGO_STATE) {
      if (!driver_.TryTap("LanguageUse")) Tap("SkipButton");
    } else if (!IsMapState(state)) {
      Tap("ResultNext");
    } else if (!GameManager::Instance() || GameManager::Instance()->IsLoading()) {
      // Loading does not use up the patience, so Tap() will not press Back just because a scene
      // took long to arrive.
      lastTap_ = Time::RealNow();
      DismissPopup(driver_);
    } else if (!Progress().IsEnergyFull() && Progress().ENERGY() < Progress().EnergyToPlayLevel()) {
      // Moves the game's clock on by half an hour instead of waiting, and does so again each turn
      // until there is energy enough for the level.
      WallClock().Advance(kSuppliesWaitSeconds);
    } else {
      Tap(NextTapOnMap(goal));
    }
  }
}

// Tries the control, then any popup in its way. If neither works it returns without touching
// `lastTap_`, so the fruitless time adds up over the turns; after four seconds Back() leaves the
// screen, and the next turn chooses a tap anew.
void Campaign::Tap(const std::string& name) {
  if (!driver_.TryTap(name) && !DismissPopup(driver_)) {
    if (Time::RealNow() - lastTap_ < kPatienceSeconds) return;
    driver_.Back();
  }
  lastTap_ = Time::RealNow();
}

}  // namespace

std::vector<WonLevel> PlayCampaign(Driver& driver, const Skill& skill, int levels) {
  AwaitStart(driver);
  Campaign campaign(driver, skill);
  std::vector<WonLevel> won;
  Goal goal = NextGoal();
  // `levels` counts from the start of the game, not from this call: with 10 asked for and 7
  // already won, three are played.
  for (; goal.area < kAreaCount && goal.wonBefore < levels; goal = NextGoal())
    won.push_back(campaign.Win(goal));
  // Ends with the way out of the last result in reach but not tapped; once every level is won,
  // that control is AllDoneClose.
  if (!won.empty()) campaign.Uncover(goal.area == kAreaCount ? "AllDoneClose" : "ResultNext");
  return won;
}

WonLevel WinOneLevel(Driver& driver, const Skill& skill) {
  AwaitStart(driver);
  // A level already under way is played out first and its outcome dropped, so that Win sets out
  // from the menus.
  if (InLevel()) PlayLevel(driver, skill);
  return Campaign(driver, skill).Win(ReachableGoal());
}

void CookForAWhile(Driver& driver, const Skill& skill, float seconds) {
  AwaitStart(driver);
  Campaign(driver, skill).ReachLevel(ReachableGoal());
  // The time starts once the level is reached, so the way through the menus does not shorten the
  // cooking.
  const double end = Time::RealNow() + seconds;
  PlayLevel(driver, skill, [end] {
    const ScreenState state = Constant::CurrentState();
    return Time::RealNow() > end || state == Constant::SO_CLOSE_SCREEN || state == Constant::RESULT_SCREEN;
  });
}

}  // namespace zorvas::drive
