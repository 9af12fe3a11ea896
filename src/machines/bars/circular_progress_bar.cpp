/*
 * Drives the ring through two fill images, of which only the one of the current type is active.
 * SetProgressBarType shows the ring with a first fill, and setCurrentWidth moves it on.
 */
#include "machines/bars/circular_progress_bar.h"

#include "engine/node.h"
#include "engine/ui/image.h"

namespace zorvas {
namespace {

// By type. The red eats into the green that cooking has left behind.
constexpr Color kProgressBarBgColors[] = {Color::Hex(0xfffaf0), Color::Hex(0x9fe070)};

}  // namespace

void CircularProgressBar::SetProgressBarType(Type type, float currentTime, float maxTime) {
  barType_ = type;
  GetNode().SetActive(true);
  greenProgressBar->GetNode().SetActive(type == GREEN);
  redProgressBar->GetNode().SetActive(type == RED);
  progressBarBgImge->color = kProgressBarBgColors[type];
  setCurrentWidth(currentTime, maxTime);
}

void CircularProgressBar::setCurrentWidth(float currentTime, float maxTime) {
  // With 3 of 10 seconds left the ring is 0.7 full; a maximum of zero shows it full.
  greenProgressBar->fillAmount = redProgressBar->fillAmount = maxTime > 0 ? 1 - currentTime / maxTime : 1;
}

void CircularProgressBar::Hide() { GetNode().SetActive(false); }

}  // namespace zorvas
