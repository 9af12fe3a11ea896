#pragma once

#include <array>
#include <string>

#include "engine/singleton.h"
#include "engine/ui/text.h"
#include "model/ids/kitchen_ids.h"

// The map's small popups that only tell the player something. The map's controller opens and closes them.
namespace zorvas {

// Any short message, with the maker's other games under it when asked.
class AlertMenu : public SceneSingleton<AlertMenu> {
 public:
  void setMessage(const std::string& message, const Font& font, bool showAd);
  void OkPressed();

  Handle<Text> Tittle;
  Handle<Text> Message;
  Handle<Text> Ok;
  // One of the two shows: the strip of games, or a picture in its place.
  Handle<Node> AdObject;
  Handle<Node> picture;
};

// An area that the player's XP level does not open yet.
class CommingUnlockPopUp : public SceneSingleton<CommingUnlockPopUp> {
 public:
  void SetAreaIndex(int area);
  void OnOkPressed();

  Handle<Text> TittleText;
  Handle<Text> CommingSoonText;
  Handle<Text> UnlockValueText;
};

// Asks before an area's content package is fetched.
class DownloadMenu : public SceneSingleton<DownloadMenu> {
 public:
  // The package's index: the area minus 1.
  void SetAreaIndex(int index);
  void OnYesPressed();
  void OnNoPressed();

  Handle<Text> Tittle;
  // By package.
  std::array<Handle<Node>, kAreaCount - 1> posters;

 private:
  int areaIndex = 0;
};

// The server knows a newer version. Nothing closes this popup.
class ForceUpdateMenu : public SceneSingleton<ForceUpdateMenu> {
 public:
  void UpdatePressed();
};

}  // namespace zorvas
