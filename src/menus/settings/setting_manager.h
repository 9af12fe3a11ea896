#pragma once

#include "engine/node.h"
#include "engine/ui/image.h"

namespace zorvas {

// The drop-down under the map's settings button. It only mirrors the switches, which live with the sound and
// notification managers, and it closes when the map screen asks.
class SettingManager : public Component {
 public:
  // A round button that shows whether its switch is on.
  struct Switch {
    Handle<Image> face;
    Handle<Image> icon;
  };

  void OpenNCloseSettingPanel();
  void SoundButtonPressed();
  void MusicButtonPressed();
  void NotificationButtonPressed();
  void LanguagePressed();
  void PrivacyPolicyPressed();

  Handle<Node> SettingPanel;  // unfolds from its own origin
  Switch soundImage;
  Switch musicImage;
  Switch notificationImage;

 private:
  void OnUpdate() override;
  void Open();
  Routine disableObje();
  void ShowSwitches();

  Routine closing_;
};

}  // namespace zorvas
