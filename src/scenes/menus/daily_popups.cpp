/*
 * Builds the daily bonus popup and the congratulation popup, and returns each for the caller to
 * register. In both, a component on the dialog's root keeps the parts that change: RewardScreen
 * holds one Box for each day, and Congratulations the coin animation and the amount.
 */
#include "menus/controller/game_manager.h"
#include "menus/daily/congratulations.h"
#include "menus/daily/reward_manager.h"
#include "menus/daily/reward_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/menu_panels.h"

namespace zorvas {
namespace {

RewardScreen::Box AddBox(Node& parent, int index) {
  // At a pitch of 168, cards 156 wide stand 12 apart.
  constexpr Vec2 kSize{156, 214};
  Node& card = kit::Card(parent, kit::InRow(index, RewardManager::kBoxes, 168), kSize);
  // Groups the rays, the sparkles and the banner with its day label, so that one node switches
  // them all. The lock sits where the banner does and serves as the marker for the other days.
  Node& today = card.AddChild("today");
  kit::Animated(today, "ui/sunburst", {0, 12}, 0.45f);
  kit::Animated(today, "ui/sparkles", {0, 12}, 0.7f);
  Node& banner = kit::Picture(today, "ui/buttons/rose", {0, 104}, {164, 56}).GetNode();
  // Pictures count from one: index 0 shows day-1. Each box up to kBoxes needs its picture.
  kit::Picture(card, "menus/bonus/day-" + std::to_string(index + 1), {0, 14});
  return {.card = card.Get<Image>(),
          .value = kit::Label(card, "", {0, -72}, {132, 40}, kit::kHeading.Sized(27)),
          .todayMarker = today,
          .day = kit::Label(banner, "", {0, 4}, {136, 36}, kit::kOutlined.Sized(24)),
          .otherMarker = kit::Icon(card, "lock", {0, 103}, 44)};
}

}  // namespace

Popup& BuildDailyBonusPopup(Node& parent) {
  const kit::DialogParts dialog = kit::Dialog(
      parent, "daily bonus", {.size = {1110, 500}, .at = {0, -30}, .title = kit::Key("DAILY_BONUS")});
  RewardScreen& screen = dialog.root.Add<RewardScreen>();
  kit::Label(dialog.contents, kit::Key("Login_every_day_to_get_bigger_rewards"), {0, 172}, {940, 40});
  kit::Inset(dialog.contents, {0, 4}, {1044, 272});
  // Boxes are added in order, so boxes[0] is the first day.
  for (int index = 0; index < RewardManager::kBoxes; ++index)
    screen.boxes.push_back(AddBox(dialog.contents, index));
  // The claim goes to the GameManager, looked up at the press, and not to the RewardScreen.
  kit::TextButton(dialog.contents, "DailyClaim", kit::Key("CLAIM"), {0, -180},
                  [] { GameManager::Instance()->OpenExtraRewardPanel(); },
                  {.size = {300, 80}, .icon = "gift", .textSize = 31});
  return dialog.popup;
}

Popup& BuildCongratulationPopup(Node& parent) {
  const kit::DialogParts dialog = kit::Dialog(
      parent, "congratulations", {.size = {580, 490}, .at = {0, -30}, .title = kit::Key("CONGRATULATIONS")});
  Congratulations& screen = dialog.root.Add<Congratulations>();
  kit::Animated(dialog.contents, "people/guide", {-436, -255});
  screen.coinAnimator = kit::Animated(dialog.contents, "menus/coin-blast", {0, 62});
  const kit::AmountParts amount =
      kit::Amount(dialog.contents, "coin", {10, -78}, 190, kit::kHeading.Sized(42));
  screen.coinImage = amount.icon.GetNode();
  screen.valueText = amount.value;
  // `screen` is itself a reference, so the capture means the component on the dialog and still
  // holds once this function has returned.
  kit::TextButton(dialog.contents, "CongratulationsOk", kit::Key("Ok"), {0, -170},
                  [&] { screen.OkPressed(); }, {.size = {250, 78}, .textSize = 31});
  return dialog.popup;
}

}  // namespace zorvas
