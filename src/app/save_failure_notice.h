#pragma once

#include "engine/singleton.h"

namespace zorvas {

// Tells the player, once in a run, that their progress could not be written. The toast waits for a screen
// that shows toasts, since a save may fail in a kitchen or at start-up.
class SaveFailureNotice : public Singleton<SaveFailureNotice> {
 public:
  void Raise() { due_ = !told_; }
  void OnUpdate() override;

 private:
  bool due_ = false;
  bool told_ = false;
};

}  // namespace zorvas
