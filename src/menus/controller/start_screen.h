#pragma once

#include <array>

#include "engine/singleton.h"
#include "model/save/area_records.h"

namespace zorvas {

class Image;
class Text;

// Fills the start popup with the current level's number, coin target and best stars each time it is shown.
class StartScreen : public SceneSingleton<StartScreen> {
 public:
  void ShowTexts();

  std::array<Handle<Image>, kStarsPerLevel> MainStars;
  // The coins that each star takes.
  std::array<Handle<Text>, kStarsPerLevel> starTargets;
  Handle<Text> levelText;
  Handle<Text> targetText;
  // Where the chosen avatar stands.
  Handle<Node> chef;

 private:
  void OnEnable() override;
};

}  // namespace zorvas
