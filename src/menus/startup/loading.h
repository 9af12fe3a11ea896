#pragma once

#include "engine/component.h"

namespace zorvas {

class Animator;

// A loading screen. It sits on the screen's root, which is inactive until something loads.
class Loading : public Component {
 public:
  // The animation's hook.
  void PlaySound();
  // Shows the screen and then replaces the scene with the map. Later calls do nothing.
  void StartLoading();

  Handle<Animator> loadingAnimator;

 private:
  static void loadMapScreen();

  bool loadingMap_ = false;
};

}  // namespace zorvas
