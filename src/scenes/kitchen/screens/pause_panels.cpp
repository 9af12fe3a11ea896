/*
 * Builds the pause menu and the question asked before leaving a level. Both send their buttons to
 * PlayAnimationManager, which the pause menu adds to the shared parent, so the second panel works
 * only where the first has been built too.
 */
#include "kitchen/screens/play_animation_manager.h"
#include "scenes/kitchen/screens/panels.h"
#include "scenes/kitchen/screens/pieces.h"

namespace zorvas {
namespace {

// Wraps a member function as a button action. The manager is found at the press, which lets the
// Resume button be made before the manager is added below, and lets BuildLeaveLevel do without a
// reference to it.
kit::Action Press(void (PlayAnimationManager::*handler)()) {
  return [handler] { (PlayAnimationManager::Instance()->*handler)(); };
}

}  // namespace

void BuildPauseMenu(const KitchenScene& kitchen, Node& parent) {
  using Menu = PlayAnimationManager;
  const auto panel = LevelPanel(parent, "Pause", {.size = {560, 400}, .title = kit::Key("Pause_Title")},
                                kit::Backdrop::kBlurred);
  ServingChef(kitchen, panel.panel, {-455, -226}, 1.5f, Chef::IDOL);
  kit::TextButton(panel.contents, "ResumeButton", kit::Key("Pause_Resume"), {0, 74},
                  Press(&Menu::PlayButtonPressed), {.size = {340, 92}, .icon = "play", .textSize = 34});

  Node& tray = kit::Inset(panel.contents, {0, -78}, {484, 164});
  int count = 0;
  // Adds the next button of the tray with its caption 68 below it. It captures locals by
  // reference, so it must not outlive this function.
  const auto addButton = [&](const char* name, const char* icon, const char* caption, kit::Tone tone,
                             void (Menu::*handler)()) -> Image& {
    // Each call takes the next of 4 places, so the order of the calls sets the order on screen:
    // Home is 0 and Music is 3. A fifth button needs the 4 changed too.
    const Vec2 at = kit::InRow(count++, 4, 116, {0, 20});
    kit::Label(tray, kit::Key(caption), at - Vec2{0, 68}, {112, 32}, kit::kCaption);
    return kit::RoundButton(tray, name, icon, at, Press(handler), tone, 88).icon;
  };
  auto& menu = parent.Add<Menu>();
  menu.panel = panel.popup;
  addButton("HomeButton", "home", "Pause_Home", kit::Tone::kRose, &Menu::HomeButtonPressed);
  addButton("ReplayButton", "replay", "Pause_Replay", kit::Tone::kOrange, &Menu::ReplayButtonPressed);
  // The sound and music icons are kept so that the menu can change their pictures; Home and Replay
  // ignore the returned image.
  menu.soundImage = addButton("SoundButton", "sound", "Sound", kit::Tone::kTeal, &Menu::SoundButtonPressed);
  menu.musicImage = addButton("MusicButton", "music", "Music", kit::Tone::kTeal, &Menu::MusicButtonPressed);
}

Popup& BuildLeaveLevel(Node& parent) {
  const auto panel = LevelPanel(parent, "LeaveLevel", {.size = {700, 440}, .title = kit::Key("Notice")});
  Node& inset = kit::Inset(panel.contents, {0, 42}, {610, 216});
  kit::Picture(inset, "screens/decor/signpost", {-200, 0}).GetNode().SetScale(0.82f);
  kit::Label(inset, kit::Key("Are_you_sure_you_want_to_quit_this_level_and_go_back_to_map"), {96, 0},
             {380, 180}, kit::kBody.Sized(29));
  // Cancel and Ok mirror each other at x = -135 and 135. The rose tone marks the one that gives up
  // the level, as it does for Home in the pause menu.
  kit::TextButton(panel.contents, "LeaveNo", kit::Key("Cancel"), {-135, -134},
                  Press(&PlayAnimationManager::LeaveLevelNoPressed),
                  {.size = kMainButtonSize, .textSize = 30});
  kit::TextButton(panel.contents, "LeaveYes", kit::Key("Ok"), {135, -134},
                  Press(&PlayAnimationManager::LeaveLevelYesPressed),
                  {.tone = kit::Tone::kRose, .size = kMainButtonSize, .textSize = 30});
  return panel.popup;
}

}  // namespace zorvas
