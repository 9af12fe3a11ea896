#pragma once

#include "engine/singleton.h"

namespace zorvas {

class Animator;

// Starts the level when its kitchen scene opens, and holds the two loading panels that cover the way in and
// the way out.
class GameLoader : public SceneSingleton<GameLoader> {
 public:
  Handle<Node> loadingGamePanel;
  Handle<Animator> loadingGameAnimator;
  Handle<Node> loadingMapPanel;
  Handle<Animator> loadingMapAnimator;

  // The area's super cooker is owned, or lent for this level.
  static bool HasSuperStove();

  // Covers the kitchen while the map is about to load.
  void ShowMap();

 protected:
  void OnStart() override { LoadLevel(); }

 private:
  void LoadLevel();
};

}  // namespace zorvas
