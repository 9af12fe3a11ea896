#pragma once

#include <functional>

#include "engine/component.h"

namespace zorvas {

// Takes the taps on its node's rectangle, so that nothing under it gets them. By itself it is just such a
// cover. The driver knows a target by its node's name.
class TapTarget : public Component {
 public:
  // A tap does something here.
  virtual bool Responds() const { return false; }

 protected:
  friend class Input;

  virtual void OnPress() {}
  // `tapped` is false when the press slid off or became a drag.
  virtual void OnRelease(bool /*tapped*/) {}
};

// Answers the moment it is pressed, as things in a kitchen do.
class TapArea : public TapTarget {
 public:
  explicit TapArea(std::function<void()> action = {}) : onTap(std::move(action)) {}

  bool Responds() const override { return static_cast<bool>(onTap); }

  std::function<void()> onTap;

 protected:
  void OnPress() override;
};

// Squashes while pressed and answers when released on it.
class Button : public TapTarget {
 public:
  explicit Button(std::function<void()> action = {}) : onClick(std::move(action)) {}

  bool Responds() const override { return interactable && onClick; }

  std::function<void()> onClick;
  // When false it still covers what is under it.
  bool interactable = true;
  bool squashes = true;

 protected:
  void OnPress() override;
  void OnRelease(bool tapped) override;
};

}  // namespace zorvas
