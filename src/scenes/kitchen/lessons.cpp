/*
 * Builds the lesson overlay on its own canvas layer and hands it to the generator that runs the
 * lessons. The darkness, ring, guide, caption and hand all start hidden, and the overlay keeps
 * hold of them so that a lesson can show the ones it needs.
 */
#include "scenes/kitchen/lessons.h"

#include "engine/ui/spotlight.h"
#include "kitchen/lessons/help_generator.h"
#include "kitchen/sorting_layers.h"
#include "model/design/level_designer.h"
#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

// Between the orders above and the front counter below, and clear of the screen's other half.
void BuildGuide(Node& root, HelpOverlay& overlay) {
  Node& guide = root.AddChild("guide").SetActive(false);
  kit::Animated(guide, "people/guide", {-512, -250}, 0.8f);
  Node& bubble = kit::Bubble(guide, {-222, -24}, {330, 116}, anchor::kLeft, -6);
  // The overlay keeps the whole guide node, so the figure and her bubble appear and vanish
  // together, while the text is replaced through Message.
  overlay.GirlObject = guide;
  overlay.Message = kit::Label(bubble, "", {0, 3}, {292, 90});
}

void BuildCaption(Node& root, HelpOverlay& overlay) {
  Node& caption = kit::Picture(root, "ui/panels/bubble", {}, {300, 80}).GetNode().SetActive(false);
  overlay.caption = caption;
  overlay.captionText = kit::Label(caption, "", {0, 3}, {340, 96}, kit::kBody.Sized(24));
}

}  // namespace

void BuildLessons(Node& canvas) {
  Node& root = canvas.AddChild("lessons").Stretch().SetSortingLayer(layer::kLesson);
  auto& overlay = root.Add<HelpOverlay>();

  overlay.BlackAlpha = root.AddChild("darkness").SetActive(false);
  overlay.BlackAlpha->Add<Spotlight>().cornerRadius = 34;
  overlay.CircularObject = kit::Picture(root, "ui/lesson/ring", {}, {120, 120}).GetNode().SetActive(false);
  BuildGuide(root, overlay);
  BuildCaption(root, overlay);
  overlay.HandAnimator = kit::Animated(root, "ui/lesson-hand", {}, 0.85f);
  overlay.HandAnimator->GetNode().SetActive(false);

  // The area comes from LevelDesigner and not from a parameter, so it must already be set to this
  // kitchen's area when the scene is built.
  auto& lessons = root.Add<HelpGenerator>(HelpDeiseigner::Load(LevelDesigner::Instance().AreaIndex()));
  lessons.overlay = overlay;
}

}  // namespace zorvas
