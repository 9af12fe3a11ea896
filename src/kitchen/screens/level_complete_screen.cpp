/*
 * Picks the figure and the text for a completed or failed level each time the banner is enabled.
 */
#include "kitchen/screens/level_complete_screen.h"

#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/text/string_constant.h"

namespace zorvas {

bool LevelCompleteScreen::FirstTargetReached() {
  // Reaching the target exactly counts; the target list must have a first entry.
  return Constant::CurrentLevelCoin >= LevelDesigner::Instance().LevelCoinsTargetList().front();
}

void LevelCompleteScreen::OnEnable() {
  const bool completed = FirstTargetReached();
  GirlObjects[0]->SetActive(completed);
  GirlObjects[1]->SetActive(!completed);
  gameOverText->SetText(completed ? StringConstant::Level_Completed : StringConstant::Level_Failed);
}

}  // namespace zorvas
