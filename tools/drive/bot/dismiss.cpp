/*
 * Taps at most one button per call, found among the reachable targets by how its node's name ends,
 * so stacked popups take repeated calls.
 */
#include "drive/bot/dismiss.h"

#include <algorithm>
#include <string_view>

#include "drive/driver.h"
#include "engine/input.h"
#include "engine/ui/tap_target.h"

namespace zorvas::drive {
namespace {

// How the names of such buttons end, in the order of preference.
constexpr std::string_view kEndings[] = {"Collect", "Claim", "Close",        "No",           "Cancel",
                                         "Later",   "Ok",    "ResumeButton", "NewGameButton"};
// These end in "Close" as well, so they have to be exempted by their full names.
constexpr std::string_view kScreenClosers[] = {"LevelListClose", "UpgradeClose", "StartClose", "ResultClose"};

}  // namespace

bool DismissPopup(Driver& driver) {
  const std::vector<Input::Reachable> targets = Input::ReachableTargets();
  // With the endings outermost, a "Collect" wins over a "Close" that comes earlier among the
  // targets.
  for (const std::string_view ending : kEndings) {
    for (const Input::Reachable& reachable : targets) {
      const std::string& name = reachable.target->GetNode().Name();
      if (!name.ends_with(ending) || std::ranges::count(kScreenClosers, name) > 0) continue;
      driver.Tap(reachable.point);
      return true;
    }
  }
  return false;
}

}  // namespace zorvas::drive
