/*
 * Builds closed popups in layers: a backdrop over the whole parent, then a body holding the frame,
 * its ribbon and the contents. Dialog leaves the root inactive, the backdrop transparent and the
 * body at scale 0, and gives the Popup these parts to open. CloseButton works from the finished
 * parts, so it can run inside Dialog or later.
 */
#include "scenes/kit/dialog.h"

#include "engine/ui/grab_pass.h"
#include "scenes/kit/pictures.h"

namespace zorvas::kit {
namespace {

// A ribbon either overhangs a narrow frame or keeps well inside a wide one; in between, its tails would end
// on the corner studs.
bool RibbonOverhangs(Vec2 frame) { return frame.x <= 720; }

}  // namespace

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
  // The tails carry no words: a ribbon 544 wide leaves 392 for them.
  return Label(ribbon, words, {0, 11}, {width - kTails, 56}, kTitle);
}

DialogParts Dialog(Node& parent, const std::string& name, const DialogLook& look) {
  Node& root = parent.AddChild(name).Stretch().SetActive(false);
  Popup& popup = root.Add<Popup>();
  popup.contentsWithBody = look.contentsWithBody;
  popup.backdrop = Dimmer(root, look.backdrop).SetAlpha(0);
  popup.body = root.AddChild("body", look.at).SetScale(0);

  // Cancels the popup's opening scale: opened to 1.25, this node is at 0.8 and the art comes out
  // at 1. The scale must not be 0.
  Node& sized = popup.body->AddChild("sized").SetScale(1 / look.openScale);
  Node& panel = look.framed ? Frame(sized, {}, look.size) : sized.AddChild("panel", {}, look.size);
  // A frame 560 wide gets a ribbon of 604, 22 over on either side. Beyond 720 the ribbon stays at
  // 620, at least 50 inside.
  const float ribbonWidth = RibbonOverhangs(look.size) ? look.size.x + 44 : 620;
  // Only a missing title gives null; an empty one still builds its ribbon.
  Text* title = look.title ? &Ribbon(panel, *look.title, {0, look.size.y / 2}, ribbonWidth) : nullptr;
  Node& contents = sized.AddChild("contents", {}, look.size).SetActive(false);
  popup.contents = contents;

  DialogParts dialog{root, popup, panel, contents, title, nullptr};
  if (look.onClose) dialog.close = &CloseButton(dialog, look.onClose);
  return dialog;
}

Button& CloseButton(const DialogParts& dialog, Action onClose) {
  const Vec2 size = dialog.contents.Size();
  // It steps down from the corner where the ribbon's tail is in the way.
  const Vec2 inward = dialog.title && RibbonOverhangs(size) ? Vec2{8, 78} : Vec2{16, 16};
  const std::string name = dialog.root.Name() + "Close";
  // For a titled 560 by 440 dialog the centre lands at {272, 142}, without a title at {264, 204}.
  return RoundButton(dialog.contents, name, "close", size / 2 - inward, std::move(onClose), Tone::kRose, 64)
      .button;
}

}  // namespace zorvas::kit
