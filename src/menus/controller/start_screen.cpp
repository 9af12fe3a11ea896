/*
 * Refreshes the start popup whenever it is enabled, reading the level that was chosen before it
 * opened.
 */
#include "menus/controller/start_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"
#include "model/text/string_constant.h"

namespace zorvas {

void StartScreen::OnEnable() {
  // Enabling happens repeatedly, so the previous chef has to go or the figures would pile up.
  chef->DestroyChildren();
  chef->AddChild().Add<Animator>(fmt::format("people/chef-{}", Constant::ChefId));

  ShowTexts();
  const auto& targets = LevelDesigner::Instance().LevelCoinsTargetList();
  for (int star = 0; star < kStarsPerLevel; ++star) {
    // With a StarCount of 2, stars 0 and 1 are lit and star 2 is off.
    const bool earned = star < GameData::Instance().StarCount();
    MainStars[star]->SetSprite(earned ? "ui/icons/star-large" : "ui/icons/star-off-large");
    starTargets[star]->SetNumber(targets[star]);
  }
}

void StartScreen::ShowTexts() {
  const LevelDesigner& levels = LevelDesigner::Instance();
  // The text names the first star's target; the list must not be empty.
  const int target = levels.LevelCoinsTargetList().front();
  levelText->SetText(fmt::format("{} {}", StringConstant::Level, levels.UserCurrentLevel() + 1));
  targetText->SetText(fmt::format("{} {} {}", StringConstant::Earn, target, StringConstant::Coins));
}

}  // namespace zorvas
