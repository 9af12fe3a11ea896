/*
 * Builds the popup shown before a level, along with two hidden nodes on the fly-in layer. A
 * StartScreen on the dialog root receives the title, chef, stars and coin targets to fill in.
 * Starting and closing go to the manager, which also keeps the supplies icon on the button, the
 * loose one above it and the shield.
 */
#include "menus/controller/start_screen.h"
#include "model/progress/game_data.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_parts.h"

namespace zorvas {
namespace {

void AddStars(Node& contents, StartScreen& screen) {
  for (int star = 0; star < kStarsPerLevel; ++star) {
    // Gives -1, 0 and 1 for left, middle and right, which holds for three stars. The x values are
    // -142, 0 and 142 and the rotations 10, 0 and -10, while the middle star is also higher and
    // larger.
    const int side = star - 1;
    const Vec2 at{side * 142.f, side == 0 ? 128.f : 112.f};
    screen.MainStars[star] = kit::Icon(contents, "star-off", at, side == 0 ? 144 : 112);
    screen.MainStars[star]->GetNode().SetRotation(side * -10.f);
    const auto target = kit::Amount(contents, "coin", {at.x + 8, 38}, 108, kit::kCaption);
    screen.starTargets[star] = target.value;
  }
}

void AddTarget(Node& contents, StartScreen& screen) {
  Node& inset = kit::Inset(contents, {0, -52}, {460, 116});
  kit::Picture(inset, "map/shortcuts/coins", {-164, 0});
  kit::Label(inset, kit::Key("Target"), {52, 30}, {320, 32}, kit::kCaption.Sized(23));
  screen.targetText = kit::Label(inset, "", {52, -14}, {320, 46}, kit::kHeading);
}

void AddStartButton(Node& contents, GameManager& manager) {
  Node& button = kit::Picture(contents, "ui/buttons/green", {0, -172}, {340, 88}).GetNode();
  kit::MakeButton(button, "StartButton", [&manager] { manager.Button_TargetPanel_Start(); });
  kit::Label(button, kit::Key("Start"), {-46, 4}, {200, 60}, kit::kTitle.Sized(36));
  manager.suppliesSlot = kit::Icon(button, "supplies", {120, 5}, 56).GetNode();
  // The energy cost is read once, when the popup is built, and not again on opening.
  kit::Number(button, {78, 4}, 36, kit::kOutlined).SetNumber(GameData::Instance().EnergyToPlayLevel());
}

}  // namespace

void BuildStartPopup(const MapScene& scene) {
  GameManager& manager = scene.manager;
  const auto dialog = kit::Dialog(scene.Layer(MapLayer::kStart), "Start",
                                  {.size = {560, 510}, .at = {0, -46}, .title = "", .onClose = [&manager] {
                                     manager.CloseTargetLevelPanel();
                                   }});
  auto& screen = dialog.root.Add<StartScreen>();
  // The dialog's own title serves as the level text, so there is no separate label for it.
  screen.levelText = dialog.title;
  screen.chef = dialog.panel.AddChild("chef", {-420, -250}).SetScale(1.7f);
  AddStars(dialog.contents, screen);
  AddTarget(dialog.contents, screen);
  AddStartButton(dialog.contents, manager);
  manager.Register(MapPanel::kStart, dialog.popup);

  Node& flights = scene.Layer(MapLayer::kFlyIns);
  manager.EnergyIcon = kit::Icon(flights, "supplies", {}, 64).GetNode().SetActive(false);
  // Stretched over the whole layer with a TapTarget, so while active it takes the taps meant for
  // what lies below. It has to start inactive, or the map couldn't be pressed.
  manager.startShield = flights.AddChild("shield").Stretch().SetActive(false);
  manager.startShield->Add<TapTarget>();
}

}  // namespace zorvas
