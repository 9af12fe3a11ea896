#include "model/view/toaster.h"

#include "engine/animation/tween.h"

namespace zorvas {
namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kShownSeconds = 4;
constexpr float kCloseSeconds = 0.1f;

}  // namespace

// In real time, so that it also comes and goes over an advertisement, which stops game time.
Routine Toaster::ShowToastMessage(std::string message) {
  Messages->SetText(std::move(message));
  ScaleTo(ToastPanel->Child(0), 1, kOpenSeconds, {.realTime = true});
  co_await RealSeconds{kShownSeconds};
  ScaleTo(ToastPanel->Child(0), 0, kCloseSeconds, {.realTime = true});
}

}  // namespace zorvas
