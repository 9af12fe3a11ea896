#include "model/view/toaster.h"

#include "engine/animation/tween.h"

namespace zorvas {
namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kShownSeconds = 4;
constexpr float kCloseSeconds = 0.1f;

}  // namespace

Routine Toaster::ShowToastMessage(std::string message) {
  Messages->SetText(std::move(message));
  ScaleTo(ToastPanel->Child(0), 1, kOpenSeconds);
  co_await Seconds{kShownSeconds};
  ScaleTo(ToastPanel->Child(0), 0, kCloseSeconds);
}

}  // namespace zorvas
