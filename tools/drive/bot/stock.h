#pragma once

#include <vector>

#include "drive/bot/eyes.h"

namespace zorvas::drive {

// The dishes in a kitchen, finished or on their way, shared out among the orders: the least patient customer
// chooses first.
struct Stock {
  // In the order of preference.
  enum class Place { kHand, kBurner, kShelf, kCooker, kAssembler };

  struct Portion {
    RECEIPE_ID dish;
    Place place;
    const Machine* machine;  // null in a hand
    bool ready;
    bool burned = false;
    bool promised = false;
  };

  // One dish of an order.
  struct Need {
    const Customer* customer;
    RECEIPE_ID dish;
    const Portion* portion = nullptr;  // null when nothing has been started for it
  };

  explicit Stock(const Sight& sight);
  Stock(const Stock&) = delete;

  // Those in the hands come first, as in the sight.
  std::vector<Portion> portions;
  std::vector<Need> needs;
  int freeBurners = 0;
  const Machine* freeShelf = nullptr;

 private:
  void Count(const Sight::Object& object);
  const Portion* Promise(RECEIPE_ID dish);
};

}  // namespace zorvas::drive
