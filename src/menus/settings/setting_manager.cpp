/*
 * Folds and unfolds the settings panel and passes its switches on. The map's button and
 * MapScreen's CloseSettingPanel flag both lead to the closing_ routine, and SettingPanelOpened
 * tells the map the result. A switch press changes the manager first and then redraws from it.
 */
#include "menus/settings/setting_manager.h"

#include "engine/animation/tween.h"
#include "menus/controller/game_manager.h"
#include "model/sound/sound_manager.h"
#include "progression/map/map_screen.h"
#include "services/device/local_notification_manager.h"
#include "services/device/store_links.h"

namespace zorvas {
namespace {

constexpr float kOpenSeconds = 0.22f;
constexpr float kCloseSeconds = 0.15f;

bool Press() { return GameManager::Instance()->Press(); }

void Show(const SettingManager::Switch& control, const std::string& icon, bool on) {
  control.face->SetSprite(on ? "ui/buttons/round-teal" : "ui/buttons/round-grey");
  control.icon->SetSprite("ui/icons/" + icon + (on ? "" : "-off"));
}

}  // namespace

void SettingManager::OnUpdate() {
  MapScreen& map = *MapScreen::Instance();
  // The exchange stands first so that a request is used up even when the panel is shut; left
  // standing, it would close the panel at its next opening.
  if (std::exchange(map.CloseSettingPanel, false) && map.SettingPanelOpened && !closing_.Running()) {
    closing_ = disableObje();
  }
}

void SettingManager::OpenNCloseSettingPanel() {
  if (!Press()) return;
  // A panel that is still folding is active too, so a press during those 0.15 seconds opens it
  // again.
  if (SettingPanel->ActiveSelf() && !closing_.Running()) {
    closing_ = disableObje();
  } else {
    Open();
  }
}

void SettingManager::Open() {
  // Otherwise a close under way would still deactivate the panel after it reopened.
  closing_.Stop();
  ShowSwitches();
  ScaleTo(SettingPanel->SetActive(true), 1, kOpenSeconds, {.ease = Ease::kBack});
  MapScreen::Instance()->SettingPanelOpened = true;
}

Routine SettingManager::disableObje() {
  ScaleTo(*SettingPanel, 0, kCloseSeconds, {.ease = Ease::kIn});
  // The node must stay active until the shrink has been seen, so the wait has the tween's length.
  co_await Seconds{kCloseSeconds};
  SettingPanel->SetActive(false);
  MapScreen::Instance()->SettingPanelOpened = false;
}

void SettingManager::ShowSwitches() {
  Show(soundImage, "sound", SoundManager::Instance().SoundOn());
  Show(musicImage, "music", SoundManager::Instance().MusicOn());
  Show(notificationImage, "bell", LocalNotificationManager::Instance().Notification());
}

void SettingManager::SoundButtonPressed() {
  if (!Press()) return;
  SoundManager::Instance().SwitchSound();
  ShowSwitches();
}

void SettingManager::MusicButtonPressed() {
  if (!Press()) return;
  SoundManager::Instance().SwitchMusic();
  ShowSwitches();
}

void SettingManager::NotificationButtonPressed() {
  if (!Press()) return;
  LocalNotificationManager::Instance().toggleNotification();
  ShowSwitches();
}

void SettingManager::LanguagePressed() {
  if (Press()) GameManager::Instance()->OpenLanguagePanel();
}

void SettingManager::PrivacyPolicyPressed() {
  if (Press()) OpenPrivacyPolicy();
}

}  // namespace zorvas
