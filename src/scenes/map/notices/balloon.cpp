/*
 * Hangs a balloon picture on a wide strip of sky, scaled down, in the town layer and gives
 * AirBalloon the speeds and the amplitude of its drift.
 */
#include "menus/popups/air_balloon.h"
#include "scenes/kit/kit.h"
#include "scenes/map/notices/notices.h"

namespace zorvas {

void BuildBalloon(const MapScene& scene) {
  Node& sky = scene.Layer(MapLayer::kTown).AddChild("sky", {0, 236}, {2000, 60}).SetScale(0.6f);
  auto& drift = sky.Add<AirBalloon>();
  drift.Balloon = sky.AddChild("balloon", {300, 0}).SetAnchor(anchor::kBottomLeft);
  kit::Picture(*drift.Balloon, "shop/notices/balloon", {AirBalloon::ballonWidth / 2, 0});
  drift.HorizontalSpeed = 0.4f;
  drift.VerticalSpeed = 0.8f;
  drift.Amplitude = 0.3f;
}

}  // namespace zorvas
