#include "model/view/toaster.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/menu_panels.h"

namespace zorvas {

void BuildToaster(Node& parent) {
  Node& root = parent.AddChild("toaster", {0, 42}).SetAnchor(anchor::kBottom);
  Node& panel = kit::Picture(root, "ui/panels/toast", {}, {860, 64}).GetNode().SetScale(0);
  kit::Icon(panel, "warning", {-384, 1}, 42);
  Toaster& toaster = root.Add<Toaster>();
  toaster.ToastPanel = root;
  toaster.Messages = kit::Label(panel, "", {20, 0}, {740, 46}, kit::kBody.Sized(24).Tinted(kit::kCream));
}

}  // namespace zorvas
