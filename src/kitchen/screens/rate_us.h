#pragma once

namespace zorvas {

// The two answers to the popup that asks for a rating over the result screen.
class RateUs {
 public:
  static void OnClosePressed();
  // Opens the game's store page; the player is never asked again.
  static void OnRateUsPressed();
};

}  // namespace zorvas
