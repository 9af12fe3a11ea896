/*
 * Sorts the screen into an aspect class and fits a scene to it. FitToScreen measures the screen
 * and passes the class and the ratio to the subclass's Fit, which either sets the camera size or
 * moves the panels. The size is read anew each time, so nothing carries over from an earlier fit.
 */
#include "model/view/camera_scripts.h"

#include <cmath>

#include "engine/world.h"
#include "model/constant.h"
#include "platform/log.h"

namespace zorvas {
namespace {

constexpr float kSizeAt4By3 = 4.7f;
constexpr float kSizeAt3By2 = 4.3f;

using PanelColumns = std::array<float, 2>;
constexpr PanelColumns kPanelsAt4By3 = {-272, 530};
constexpr PanelColumns kPanelsByDefault = {-302.2001f, 559};

// Halves round to even.
long AspectInHundredths(Vec2 size) { return std::lrint(100.0 * size.x / size.y); }

}  // namespace

CameraType AspectFitter::GetAspectRatio(Vec2 screenSize) {
  // A 1024 x 768 screen gives 133.33, rounded to 133, and so Type_4_3; 960 x 640 gives 150. Width
  // comes first, so 768 x 1024 gives 75 and falls to Default.
  switch (AspectInHundredths(screenSize)) {
    case 150: return CameraType::Type_3_2;
    case 133: return CameraType::Type_4_3;
    default: return CameraType::Default;
  }
}

void AspectFitter::OnCreate() {
  World::Current().screenResized.Connect(*this, [this] {
    // A resize skipped here is made up for by OnEnable, which fits to the size of that moment.
    if (Running()) FitToScreen();
  });
}

void AspectFitter::FitToScreen() {
  const Vec2 size = World::Current().ScreenSize();
  Fit(GetAspectRatio(size), AspectInHundredths(size) / 100.f);
}

void CameraScript::Fit(CameraType type, float aspect) {
  Log("GamePlay ASpect Ratio = {}", aspect);
  // A reference, so the assignments below change the world's camera itself.
  float& size = World::Current().camera.orthographicSize;
  switch (type) {
    case CameraType::Type_4_3: size = kSizeAt4By3; break;
    case CameraType::Type_3_2: size = kSizeAt3By2; break;
    case CameraType::Default: size = defaultSize_; break;
  }
  Constant::CameraSizeChanged = type != CameraType::Default;
  Constant::CameraRatio = type;
}

void LogoCameraScript::Fit(CameraType type, float aspect) {
  Log("Logo ASpect Ratio = {}", aspect);
  const PanelColumns& columns = type == CameraType::Type_4_3 ? kPanelsAt4By3 : kPanelsByDefault;
  for (size_t index = 0; index < PopupObject.size(); ++index) {
    // Panels 0 and 2 take the first column and 1 and 3 the second, each keeping its height. A
    // handle without a node is skipped.
    if (Node* panel = PopupObject[index].Get()) panel->SetPosition({columns[index % 2], panel->Position().y});
  }
}

}  // namespace zorvas
