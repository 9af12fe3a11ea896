/*
 * Builds the kitchen's pop-ups and its paper effect. The combo and the dustbin value are placed
 * where something happened, get their texts and are woken last. The paper effect is returned
 * without that call.
 */
#include "scenes/kitchen/effect_builders.h"

#include "engine/world.h"
#include "kitchen/effects/combo_script.h"
#include "kitchen/effects/dustbin_value.h"
#include "kitchen/effects/paper_effect.h"
#include "kitchen/sorting_layers.h"
#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

// A combo must not hide the rest of the order.
constexpr Vec2 kBesideBubble{-150, 10};
// The dustbin stands at the very edge of a narrow screen.
constexpr float kFarthestValue = 555;

}  // namespace

ComboScript& BuildComboPopUp(const Node& where) {
  const World& world = World::Current();
  // A combo can start from a node on the stage or from one elsewhere. This picks the parent, the
  // layer and the offset to suit.
  const bool inLevel = where.IsWithin(world.Stage());
  Node& node = (inLevel ? world.Stage() : world.Canvas()).AddChild("Combo");
  // `where` may have another parent, so its place is carried over in screen coordinates and not as
  // a local position.
  node.SetSortingLayer(inLevel ? layer::kPopUps : layer::kCelebration)
      .SetScreenPosition(where.ScreenPosition());
  // Must follow SetScreenPosition, which would otherwise overwrite the offset.
  if (inLevel) node.SetPosition(node.Position() + kBesideBubble);
  kit::Animated(node, "kitchen/combo");
  kit::Icon(node, "coin", {-28, -24}, 34);

  auto& combo = node.Add<ComboScript>();
  combo.ComboValueText = kit::Label(node, "", {0, 19}, {132, 34}, kit::kOutlined.Sized(24));
  combo.ComboCoinValueText = kit::Label(node, "", {22, -24}, {62, 34}, kit::kOutlined.Left());
  // Comes last, when the component already has the texts it fills.
  node.Wake();
  return combo;
}

DustbinValue& BuildDustbinValue(Node& stage, Vec2 at) {
  // A dustbin at x 600 shows its value at 555, one at -600 at -555.
  at.x = std::clamp(at.x, -kFarthestValue, kFarthestValue);
  Node& node = stage.AddChild("DustbinValue", at).SetSortingLayer(layer::kPopUps);
  auto& value = node.Add<DustbinValue>();
  value.ValueText = kit::Pill(node, "coin", {10, 0}, 96).value;
  // Pill takes no colour, so the text is tinted after it is built.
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
  // The right side is the same rig mirrored, so the two sides match.
  effect.rightPaperEffect->GetNode().SetScale({-1, 1});
  return effect;
}

}  // namespace zorvas
