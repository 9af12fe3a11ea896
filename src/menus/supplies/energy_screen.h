#pragma once

#include <array>
#include <deque>

#include "engine/singleton.h"
#include "engine/ui/text.h"
#include "kitchen/fly_ins/effect_listner.h"

namespace zorvas {

// The supplies popup: one supply or a refill for gems, and a video that pays gems. Supplies that are still
// flying to the status bar count as owned, so a quick second press cannot pay for what will not fit.
class EnergyScreen : public SceneSingleton<EnergyScreen>, public IEffectListner {
 public:
  // Shows the offers, or that supplies are full.
  void Reset();

  void GetOneSupply();
  void OnRefillEnergy();
  void OnWatchVideoForEnergy();
  static bool IsRewardedVideoAdAvailable();

  void EffectOver(EFFECT_TYPE landed) override;

  Handle<Node> ennergyTramsform;  // where flights start
  Handle<Node> VideoButton;
  // The offer, then the supplies-full note.
  std::array<Handle<Node>, 2> SingleTexts;
  std::array<Handle<Node>, 2> RefillTexts;
  Handle<Text> SingleGemValueText;
  Handle<Text> RefillGemValueText;
  Handle<Text> Single_Refill;
  Handle<Text> Watch;
  Handle<Text> Video;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void Relabel();
  // How many more supplies fit.
  double Room() const;
  // False when nothing was bought.
  bool Buy(int supplies, int price);

  std::deque<int> flying_;
};

}  // namespace zorvas
