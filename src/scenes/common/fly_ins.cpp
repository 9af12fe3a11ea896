/*
 * Adds layers to a canvas for icons to fly on. A plain layer gets only FlyingIcon as its way to
 * make an icon; a reward layer is built on top of that, with a sorting layer of its own and a
 * landing animation for each type of reward.
 */
#include "scenes/common/fly_ins.h"

#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

// Rewards fly over the popups that hand them out.
constexpr int kRewardLayer = 50;
// Indexed by the value of EFFECT_TYPE, so a new or moved enum value needs the same change here.
constexpr const char* kIcons[] = {"coin", "gem", "xp", "supplies"};

Node& FlyingIcon(Node& parent, EFFECT_TYPE type, const std::string& label) {
  Node& icon = parent.AddChild("flight");
  kit::Picture(icon, "ui/shapes/glow", {}, {110, 110}).color = kit::kGold;
  kit::Icon(icon, kIcons[static_cast<int>(type)], {}, 58);
  kit::Number(icon, {102, 0}, 140, kit::kOutlined.Sized(28).Left()).SetText(label);
  return icon;
}

template <class Effect>
Effect& AddLayer(Node& canvas) {
  Effect& effect = canvas.AddChild("fly-ins").Add<Effect>();
  effect.HudEffectObj = FlyingIcon;
  return effect;
}

template <class Effect>
Effect& AddRewardLayer(Node& canvas) {
  using enum EFFECT_TYPE;
  Effect& effect = AddLayer<Effect>(canvas);
  effect.GetNode().SetSortingLayer(kRewardLayer);
  // Each type has its own animation, so two kinds of reward can land at the same time.
  for (const EFFECT_TYPE type : {COINS, GEMS, XP, ENERGY}) {
    effect.sparkles[type] = kit::Animated(effect.GetNode(), "ui/landing");
  }
  return effect;
}

}  // namespace

GameHudEffect& BuildGameHudEffect(Node& canvas) { return AddRewardLayer<GameHudEffect>(canvas); }

IngameGameHudEffect& BuildIngameGameHudEffect(Node& canvas) {
  return AddRewardLayer<IngameGameHudEffect>(canvas);
}

HudEffect& BuildHudEffect(Node& canvas) { return AddLayer<HudEffect>(canvas); }

}  // namespace zorvas
