/*
 * Builds the hidden loading screen as one stretched node that carries the tap target, the Loading
 * component and its animations, and returns the component so that callers can show it and start
 * loading.
 */
#include "scenes/startup/loading_screen.h"

#include "scenes/kit/kit.h"

namespace zorvas {

Loading& BuildLoadingScreen(Node& parent, const std::string& name) {
  Node& root = parent.AddChild(name).Stretch().SetActive(false);
  root.Add<TapTarget>();
  Loading& loading = root.Add<Loading>();
  loading.loadingAnimator = kit::Animated(root, "loading/scene");
  loading.loadingAnimator->OnEvent("PlaySound", [&loading] { loading.PlaySound(); });

  kit::Label(root, kit::Key("Loading"), {0, -268}, {520, 56}, kit::kTitle);
  kit::Animated(root, "startup/simmer", {0, -326});
  return loading;
}

}  // namespace zorvas
