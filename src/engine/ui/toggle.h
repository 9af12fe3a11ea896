#pragma once

#include <functional>

#include "engine/ui/tap_target.h"

namespace zorvas {

// A control with two states, each shown by its own node. A tap flips it.
class Toggle : public TapTarget {
 public:
  Toggle(Node& onLook, Node& offLook);

  bool IsOn() const { return on_; }
  // Does not call `onChange`.
  void SetOn(bool on);

  bool Responds() const override { return true; }

  std::function<void(bool on)> onChange;

 protected:
  void OnRelease(bool tapped) override;

 private:
  Handle<Node> onLook_;
  Handle<Node> offLook_;
  bool on_ = false;
};

}  // namespace zorvas
