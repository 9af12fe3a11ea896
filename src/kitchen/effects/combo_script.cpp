/*
 * Plays three timed pop-up sequences that share PopIn, each ending with the destruction of its own
 * node. Tweens run by themselves, so most are followed by a wait of the same length; change both
 * numbers together, or the next step cuts in early.
 */
#include "kitchen/effects/combo_script.h"

#include "engine/animation/tween.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "kitchen/screens/result_screen.h"
#include "model/text/string_constant.h"

namespace zorvas {
namespace {

// The Hindi font has a letter where the plus sign would be.
bool ShowsPlus() { return !LocalizationManager::IsHindi(); }

// A count of 3 gives the combo text followed by " +3", or " 3" in Hindi.
std::string ComboTitle(int count) {
  return StringConstant::Combo + (ShowsPlus() ? " +" : " ") + std::to_string(count);
}

}  // namespace

Routine ComboScript::Init(int ComboValue, int ComboCoinValue) {
  co_await PopIn(ComboTitle(ComboValue), ComboCoinValue);
  MoveTo(GetNode(), GetNode().Position() + Vec2{0, kWorldUnit}, 1.5f);
  co_await Seconds{1.5f};
  FadeTo(GetNode(), 0, 0.2f, {Ease::kLinear});
  co_await Seconds{0.2f};
  GetNode().Destroy();
}

Routine ComboScript::InitAtResult(int ComboValue, int ComboCoinValue) {
  co_await PopIn(ComboTitle(ComboValue), ComboCoinValue);
  co_await PopOut();
  ResultScreen::Instance()->AddCoins(ComboCoinValue);
  GetNode().Destroy();
}

Routine ComboScript::InitAtResultVideoCoin(int ComboCoinValue) {
  const auto pay = [ComboCoinValue] { ResultScreen::Instance()->AddReward(ComboCoinValue); };
  // The video has been watched, so quitting under the pop-up must not cost its coins.
  World::Current().sceneClosing.Connect(*this, pay);
  co_await PopIn(StringConstant::Reward, ComboCoinValue);
  co_await PopOut();
  // No wait may come between this and Destroy: a scene closing in that gap would pay the same
  // coins again.
  pay();
  GetNode().Destroy();
}

// Grows to 1.2 by 0.3 s and 1.4 by 0.5 s, then settles to 1. The last wait covers that 0.2 s
// shrink and 0.8 s at rest, so callers resume after 1.5 s.
Routine ComboScript::PopIn(std::string title, int coins) {
  ComboValueText->SetText(title);
  ComboCoinValueText->SetText((ShowsPlus() ? "+" : " ") + std::to_string(coins));
  ScaleTo(GetNode().SetScale(0), 1.2f, 0.3f);
  co_await Seconds{0.3f};
  ScaleTo(GetNode(), 1.4f, 0.2f);
  co_await Seconds{0.2f};
  ScaleTo(GetNode(), 1, 0.2f);
  co_await Seconds{1};
}

Routine ComboScript::PopOut() {
  ScaleTo(GetNode(), 0, 0.2f);
  co_await Seconds{0.2f};
}

}  // namespace zorvas
