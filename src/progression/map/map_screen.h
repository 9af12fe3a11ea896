#pragma once

#include <array>

#include "engine/singleton.h"
#include "model/ids/kitchen_ids.h"

namespace zorvas {

class Animator;
class ProgressBar;
class Text;

// The town: each restaurant with its stars, lock or download, and the buttons around it. It also runs the
// steps of the first arrival after start-up.
class MapScreen : public SceneSingleton<MapScreen> {
 public:
  struct Site {
    Handle<Animator> restaurant;
    Handle<Node> lockMark;
    Handle<Node> playMark;
    Handle<Node> starBar;
    Handle<Text> starValue;
    Handle<ProgressBar> downloadBar;
    Handle<Text> PercentValue;
  };

  // Asks an open settings panel to close itself.
  void CheckSettingPanelOpened() { CloseSettingPanel = CloseSettingPanel || SettingPanelOpened; }
  bool IsRewardedVideoAdAvailable() const;

  void OnClickAboutUs();
  void OnMoreGames();
  void OnWatchVideo();
  void OnGPSButton();
  void OnQuit();

  std::array<Site, kAreaCount> sites;
  Handle<Node> videoButton;
  // On the avatar shop's button, until an avatar has been chosen.
  Handle<Node> newItemBadge;

  // Shared with the settings panel, which sets the first and clears both.
  bool SettingPanelOpened = false;
  bool CloseSettingPanel = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Routine WatchPackages();
  void RefreshSite(int area);
  void OpenGiftIfDue();

  std::array<bool, kAreaCount> installed_{true};
};

}  // namespace zorvas
