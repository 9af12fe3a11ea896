#include "scenes/kit/dialog.h"

#include "engine/ui/grab_pass.h"
#include "scenes/kit/pictures.h"

namespace zorvas::kit {

Node& Dimmer(Node& parent, Backdrop backdrop) {
  Node& node = parent.AddChild("dimmer").Stretch();
  if (backdrop == Backdrop::kBlurred) node.Add<GrabPass>().color = kShade;
  if (backdrop == Backdrop::kDimmed) node.Add<Image>(kShade);
  node.Add<TapTarget>();
  return node;
}

Text& Ribbon(Node& parent, const Words& words, Vec2 at, float width) {
  constexpr float kTails = 152;
  Node& ribbon = Picture(parent, "ui/panels/ribbon", at, {width, 104}).GetNode();
  return Label(ribbon, words, {0, 11}, {width - kTails, 56}, kTitle);
}

DialogParts Dialog(Node& parent, const std::string& name, const DialogLook& look) {
  constexpr float kWidestRibbon = 620;
  const Vec2 corner = look.size / 2;

  Node& root = parent.AddChild(name).Stretch().SetActive(false);
  Popup& popup = root.Add<Popup>();
  popup.contentsWithBody = look.contentsWithBody;
  popup.backdrop = Dimmer(root, look.backdrop).SetAlpha(0);
  popup.body = root.AddChild("body", look.at).SetScale(0);

  Node& sized = popup.body->AddChild("sized").SetScale(1 / look.openScale);
  Node& panel = look.framed ? Frame(sized, {}, look.size) : sized.AddChild("panel", {}, look.size);
  const float ribbonWidth = std::min(look.size.x + 44, kWidestRibbon);
  Text* title = look.title ? &Ribbon(panel, *look.title, {0, corner.y}, ribbonWidth) : nullptr;
  Node& contents = sized.AddChild("contents", {}, look.size).SetActive(false);
  popup.contents = contents;

  Button* close = nullptr;
  if (look.onClose) {
    // It steps down from the corner where the ribbon's tail is in the way.
    const bool crowded = title && ribbonWidth / 2 > corner.x - 50;
    const Vec2 at = corner - (crowded ? Vec2{8, 78} : Vec2{16, 16});
    close = &RoundButton(contents, name + "-close", "close", at, look.onClose, Tone::kRose, 64).button;
  }
  return {root, popup, panel, contents, title, close};
}

}  // namespace zorvas::kit
