/*
 * Builds the popup that asks whether to quit: a QuitMenu on the dialog root takes both answers, a
 * cross-promotion panel hangs below the buttons, and the manager gets the popup as kQuit.
 */
#include "progression/map/quit_menu.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_parts.h"
#include "scenes/promo/cross_promotion.h"

namespace zorvas {

void BuildQuitPopup(const MapScene& scene) {
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kTopBarPanels), "Quit",
                                  {.size = {680, 400}, .at = {0, 16}, .title = kit::Key("Exit")});
  auto& menu = dialog.root.Add<QuitMenu>();
  Node& inset = kit::Inset(dialog.contents, {0, 34}, {590, 196});
  kit::Picture(inset, "map/shortcuts/shutter", {-186, 0});
  kit::Label(inset, kit::Key("Do_you_want_to_quit_the_game"), {100, 0}, {350, 160}, kit::kHeading);
  kit::TextButton(dialog.contents, "QuitYes", kit::Key("Yes"), {135, -120}, [&menu] { menu.OnYesPressed(); },
                  {.tone = kit::Tone::kRose, .size = {230, 76}, .textSize = 30});
  kit::TextButton(dialog.contents, "QuitNo", kit::Key("No"), {-135, -120}, [&menu] { menu.OnNoPressed(); },
                  {.size = {230, 76}, .textSize = 30});
  // The last number is the panel's width, the same 680 as the dialog's, so the two need changing
  // together.
  BuildCrossPromotionPanel(dialog.contents, {0, -280}, 680);
  scene.manager.Register(MapPanel::kQuit, dialog.popup);
}

}  // namespace zorvas
