/*
 * Redraws the daily-bonus panel each time it is enabled, by comparing each box's number with the
 * day on offer.
 */
#include "menus/daily/reward_screen.h"

#include "menus/daily/reward_manager.h"
#include "model/text/string_constant.h"

namespace zorvas {

void RewardScreen::SetCurrentDay() {
  const RewardManager& rewards = RewardManager::Instance();
  for (int day = 1; day <= RewardManager::kBoxes; ++day) {
    // The scene must supply at least six boxes, or at() throws.
    const Box& box = boxes.at(day - 1);
    const bool today = day == rewards.PresentDay();
    const std::string label =
        fmt::format("{} {}{}", StringConstant::DAY, day, day == RewardManager::kBoxes ? "+" : "");

    box.card->SetSprite(today ? "ui/panels/card-gold" : "ui/panels/card");
    box.day->SetText(label);
    box.value->SetText(today ? std::to_string(rewards.RewardsDaily[day - 1]) : label);
    box.todayMarker->SetActive(today);
    box.otherMarker->GetNode().SetActive(!today);
    // With day 3 on offer, boxes 1 and 2 get the tick and 4 to 6 the lock.
    box.otherMarker->SetSprite(day < rewards.PresentDay() ? "ui/icons/tick" : "ui/icons/lock");
  }
}

}  // namespace zorvas
