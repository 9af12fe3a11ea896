#pragma once

#include <array>

#include "engine/node.h"
#include "model/ids/screen_ids.h"

namespace zorvas {

// Fits a scene to the screen's aspect class, when enabled and whenever the window changes size.
class AspectFitter : public Component {
 public:
  static CameraType GetAspectRatio(Vec2 screenSize);

 protected:
  void OnCreate() override;
  void OnEnable() override { FitToScreen(); }
  virtual void Fit(CameraType type, float aspect) = 0;

 private:
  void FitToScreen();
};

// Sizes a kitchen's camera, and records the aspect class in Constant.
class CameraScript : public AspectFitter {
 public:
  explicit CameraScript(float defaultSize = 3.7f) : defaultSize_(defaultSize) {}

 protected:
  void Fit(CameraType type, float aspect) override;

 private:
  float defaultSize_;
};

class Resort3CameraScript : public CameraScript {
 public:
  Resort3CameraScript() : CameraScript(3.8f) {}
};

// Moves the start-up screen's four panels inwards on a 4:3 screen.
class LogoCameraScript : public AspectFitter {
 public:
  std::array<Handle<Node>, 4> PopupObject;  // left, right, left, right

 protected:
  void Fit(CameraType type, float aspect) override;
};

}  // namespace zorvas
