/*
 * Builds the settings button in the corner and the drop-down that it opens and closes, both wired
 * to the SettingManager on the corner node. AddSwitch makes the three round switches and returns
 * the face and icon of each, which the manager keeps. The language and privacy buttons only call
 * it.
 */
#include "menus/settings/setting_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/menu_panels.h"

namespace zorvas {
namespace {

constexpr Vec2 kPanelSize{470, 380};

SettingManager::Switch AddSwitch(Node& panel, int index, const char* name, const char* key, const char* icon,
                                 kit::Action onClick) {
  const Vec2 at = kit::InRow(index, 3, 132, {0, 104});
  const kit::RoundButtonParts button =
      kit::RoundButton(panel, name, icon, at, std::move(onClick), kit::Tone::kTeal, 82);
  // The button reaches 41 below its centre and the caption's top is 44 below, so 3 remain between
  // them.
  kit::Label(panel, kit::Key(key), at - Vec2{0, 59}, {128, 30}, kit::kCaption);
  return {button.face, button.icon};
}

}  // namespace

void BuildSettingsPanel(Node& parent) {
  Node& corner = parent.AddChild("settings", {-48, -44}).SetAnchor(anchor::kTopRight);
  SettingManager& settings = corner.Add<SettingManager>();
  // Starts both inactive and at scale zero, so opening has to undo both.
  settings.SettingPanel = corner.AddChild("drop-down").SetScale(0).SetActive(false);
  kit::RoundButton(corner, "SettingsButton", "settings", {}, [&] { settings.OpenNCloseSettingPanel(); });

  // Half the size is taken off to place the frame by its top right corner, which lands at {36,
  // -42} from the button. Its centre is therefore {-199, -232}, and a larger panel grows to the
  // left and down.
  Node& panel = kit::Frame(*settings.SettingPanel, Vec2{36, -42} - kPanelSize / 2, kPanelSize);
  panel.Add<TapTarget>();
  kit::Inset(panel, {0, 90}, {412, 140});
  settings.soundImage =
      AddSwitch(panel, 0, "SoundButton", "Sound", "sound", [&] { settings.SoundButtonPressed(); });
  settings.musicImage =
      AddSwitch(panel, 1, "MusicButton", "Music", "music", [&] { settings.MusicButtonPressed(); });
  settings.notificationImage = AddSwitch(panel, 2, "RemindersButton", "Settings_Reminders", "bell",
                                         [&] { settings.NotificationButtonPressed(); });

  kit::TextButton(panel, "LanguageButton", kit::Key("Language"), {0, -32},
                  [&] { settings.LanguagePressed(); },
                  {.tone = kit::Tone::kTeal, .size = {400, 72}, .icon = "globe"});
  kit::TextButton(panel, "PrivacyButton", kit::Key("Privacy_Policy"), {0, -114},
                  [&] { settings.PrivacyPolicyPressed(); },
                  {.tone = kit::Tone::kBlue, .size = {400, 72}, .icon = "lock"});
}

}  // namespace zorvas
