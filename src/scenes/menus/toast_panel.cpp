/*
 * Builds the toaster on the canvas that outlives scenes, and gives the Toaster component its root
 * and text.
 */
#include "scenes/menus/toast_panel.h"

#include "engine/world.h"
#include "model/view/toaster.h"
#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

// Above an advertisement's cover, whose own layer is 1000.
constexpr int kAboveAll = 1001;

}  // namespace

void BuildToaster() {
  if (Toaster::Instance()) return;
  Node& root = World::Current()
                   .KeptCanvas()
                   .AddChild("toaster", {0, 42})
                   .SetAnchor(anchor::kBottom)
                   .SetSortingLayer(kAboveAll);
  // At scale zero the toast can't be seen until it is scaled up. The icon and the text are its
  // children, so they grow with it.
  Node& panel = kit::Picture(root, "ui/panels/toast", {}, {860, 64}).GetNode().SetScale(0);
  kit::Icon(panel, "warning", {-384, 1}, 42);
  Toaster& toaster = root.Add<Toaster>();
  toaster.ToastPanel = root;
  toaster.Messages = kit::Label(panel, "", {20, 0}, {740, 46}, kit::kBody.Sized(24).Tinted(kit::kCream));
}

}  // namespace zorvas
