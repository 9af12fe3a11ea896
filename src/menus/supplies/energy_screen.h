#pragma once

#include <array>

#include "engine/singleton.h"
#include "engine/ui/text.h"

namespace zorvas {

// The supplies popup: one supply or a refill for gems, and a video that pays gems. What is bought is credited
// and saved with its price at the press, and its flight to the status bar only shows it.
class EnergyScreen : public SceneSingleton<EnergyScreen> {
 public:
  // Shows the offers, or that supplies are full.
  void Reset();

  void GetOneSupply();
  void OnRefillEnergy();
  void OnWatchVideoForEnergy();
  static bool IsRewardedVideoAdAvailable();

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
};

}  // namespace zorvas
