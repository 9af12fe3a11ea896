/*
 * Builds the map's help in two hidden groups: an introduction with the guide and an Ok button, and
 * a pointer with a highlight, a message and a hand. MapHelpOverlay holds handles to the parts, and
 * MapHelpGenerator holds the overlay and takes the Ok press.
 */
#include "engine/ui/spotlight.h"
#include "progression/help/map_help_generator.h"
#include "progression/help/map_help_overlay.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_parts.h"

namespace zorvas {
namespace {

void AddIntro(Node& layer, MapHelpOverlay& overlay, MapHelpGenerator& help) {
  Node& intro = layer.AddChild("Intro").Stretch().SetActive(false);
  kit::Dimmer(intro);
  kit::Animated(intro, "ui/sunburst", {-360, 0}, 1.3f);
  kit::Animated(intro, "people/guide", {-360, -270}, 1.4f);
  Node& bubble = kit::Bubble(intro, {210, 70}, {620, 290}, anchor::kLeft, 10);
  overlay.IntroHelp = intro;
  overlay.IntroHelpMsg = kit::Label(bubble, "", {0, 22}, {550, 190}, kit::kHeading.Sized(34));
  kit::TextButton(bubble, "IntroOk", kit::Key("Ok"), {0, -140}, [&help] { help.OkPressed(); },
                  {.size = {230, 80}, .textSize = 32});
}

void AddPointer(Node& layer, MapHelpOverlay& overlay) {
  Node& pointer = layer.AddChild("Pointer").Stretch().SetActive(false);
  // The handle covers the whole group, so switching it also switches the highlight, the guide and
  // the hand.
  overlay.BlackAlpha = pointer;
  overlay.CircularObject = pointer.AddChild("highlight");
  overlay.CircularObject->Add<Spotlight>().cornerRadius = 28;
  // Stretched over its parent, so the picture follows the size the highlight is given.
  kit::Picture(*overlay.CircularObject, "map/signs/highlight", {}, {20, 20}).GetNode().Stretch();

  overlay.GirlObject = pointer.AddChild("guide");
  kit::Animated(*overlay.GirlObject, "people/guide");
  Node& bubble = kit::Bubble(*overlay.GirlObject, {338, 290}, {380, 164}, anchor::kLeft, -14);
  overlay.Message = kit::Label(bubble, "", {0, 2}, {330, 114}, kit::kHeading.Sized(30));
  overlay.HandAnimator = kit::Animated(pointer, "map/help-hand");
}

}  // namespace

void BuildMapHelp(const MapScene& scene) {
  Node& layer = scene.Layer(MapLayer::kHelp);
  auto& help = layer.Add<MapHelpGenerator>();
  // Must be set before the calls below, which dereference it. Both components sit on the layer,
  // outside the groups that start inactive.
  help.overlay = layer.Add<MapHelpOverlay>();
  AddIntro(layer, *help.overlay, help);
  AddPointer(layer, *help.overlay);
}

}  // namespace zorvas
