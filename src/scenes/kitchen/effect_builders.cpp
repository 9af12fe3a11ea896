#include "scenes/kitchen/effect_builders.h"

#include "engine/world.h"
#include "kitchen/effects/combo_script.h"
#include "kitchen/effects/dustbin_value.h"
#include "kitchen/effects/paper_effect.h"
#include "kitchen/sorting_layers.h"
#include "scenes/kit/kit.h"

namespace zorvas {

ComboScript& BuildComboPopUp(const Node& where) {
  const World& world = World::Current();
  Node& node = where.IsWithin(world.Stage())
                   ? world.Stage().AddChild("Combo").SetSortingLayer(layer::kPopUps)
                   : world.Canvas().AddChild("Combo").SetSortingLayer(layer::kCelebration);
  node.SetScreenPosition(where.ScreenPosition());
  kit::Animated(node, "kitchen/combo");
  kit::Icon(node, "coin", {-28, -24}, 34);

  auto& combo = node.Add<ComboScript>();
  combo.ComboValueText = kit::Label(node, "", {0, 19}, {132, 34}, kit::kOutlined.Sized(24));
  combo.ComboCoinValueText = kit::Label(node, "", {22, -24}, {62, 34}, kit::kOutlined.Left());
  node.Wake();
  return combo;
}

DustbinValue& BuildDustbinValue(Node& stage, Vec2 at) {
  Node& node = stage.AddChild("DustbinValue", at).SetSortingLayer(layer::kPopUps);
  auto& value = node.Add<DustbinValue>();
  value.ValueText = kit::Pill(node, "coin", {10, 0}, 96).value;
  value.ValueText->style.color = kit::kRed;
  node.Wake();
  return value;
}

PaperEffect& BuildPaperEffect(Node& parent) {
  Node& node = parent.AddChild("PaperEffect");
  auto& effect = node.Add<PaperEffect>();
  effect.middlePaperEffect = kit::Animated(node, "kitchen/paper");
  effect.leftPaperEffect = kit::Animated(node, "kitchen/paper", {-430, 0});
  effect.rightPaperEffect = kit::Animated(node, "kitchen/paper", {430, 0});
  effect.rightPaperEffect->GetNode().SetScale({-1, 1});
  return effect;
}

}  // namespace zorvas
