#pragma once

#include "engine/singleton.h"

namespace zorvas {

// Tells the player, once in a run, that their progress could not be written. The toast waits for the toaster,
// which is not there yet when the first save fails at start-up, and for the map to have loaded.
class SaveFailureNotice : public Singleton<SaveFailureNotice> {
 public:
  void Raise() { due_ = !told_; }
  void OnUpdate() override;

 private:
  bool due_ = false;
  bool told_ = false;
};

}  // namespace zorvas
