/*
 * Runs the popup of a won daily bonus. Enabling it shows the amount, and one accepted OK press
 * starts the coin animation. Paying and closing then hang on the two animator events connected at
 * creation, not on the press itself.
 */
#include "menus/daily/congratulations.h"

#include "engine/animation/animator.h"
#include "menus/controller/game_manager.h"
#include "menus/daily/reward_manager.h"
#include "model/sound/sound_manager.h"

namespace zorvas {

void Congratulations::OnCreate() {
  coinAnimator->OnEvent("OnAnimGoingToOver", CoinBlastOver::OnAnimGoingToOver);
  coinAnimator->OnEvent("OnAnimOver", CoinBlastOver::OnAnimOver);
}

void Congratulations::OnEnable() {
  const RewardManager& rewards = RewardManager::Instance();
  OKPressed = false;
  valueText->SetNumber(rewards.PresentAmount());
  // After a video the animator gets 6, the last box, whatever the day is.
  coinAnimator->SetInteger("Day", RewardManager::REWARD_2X ? RewardManager::kBoxes : rewards.PresentDay());
}

void Congratulations::OkPressed() {
  if (OKPressed || !GameManager::Instance()->Press()) return;
  OKPressed = true;
  coinAnimator->SetTrigger("CoinBlast");
  PlaySound(SoundId::COIN_COLLECT_SOUND);
}

void Congratulations::AddReward() { RewardManager::Instance().CollectReward(*coinImage); }

void CoinBlastOver::OnAnimGoingToOver() { Congratulations::Instance()->AddReward(); }

void CoinBlastOver::OnAnimOver() { GameManager::Instance()->CloseCongratiuationPanel(); }

}  // namespace zorvas
