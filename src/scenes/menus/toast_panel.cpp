#include "model/view/toaster.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/menu_panels.h"

namespace zorvas {

void BuildToaster(Node& parent) {
  Node& root = parent.AddChild("toaster", {0, 42}).SetAnchor(anchor::kBottom);
  Node& panel = kit::Picture(root, "ui/buttons/orange", {}, {800, 68}).GetNode().SetScale(0);
  kit::Icon(panel, "warning", {-356, 4}, 44);
  Toaster& toaster = root.Add<Toaster>();
  toaster.ToastPanel = root;
  toaster.Messages = kit::Label(panel, "", {20, 4}, {690, 46}, kit::kOutlined.Sized(24));
}

}  // namespace zorvas
