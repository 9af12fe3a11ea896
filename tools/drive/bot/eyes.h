#pragma once

#include <map>
#include <vector>

#include "kitchen/chef/hand_object.h"

namespace zorvas {

class Customer;
class Machine;

namespace drive {

// What a player has noticed of the kitchen at one moment. It is good for one decision.
struct Sight {
  struct Object {
    const Machine* machine;
    int ready;    // portions that can be taken
    int cooking;  // including those that have only just become ready
  };

  std::vector<const Customer*> ordering;  // the least patient first
  std::vector<const Customer*> paying;
  std::vector<HandObject> held;  // the one held longer first
  std::vector<Object> objects;

  // Null when the level does not have it.
  const Object* Find(ALL_MACHINE_IDS placement) const;
};

// Watches a kitchen with a player's reaction time: an order, a bill or a ready dish counts only once it has
// been on the screen for that long. Nothing is known of customers who have yet to order.
class Eyes {
 public:
  explicit Eyes(float reactionSeconds) : reactionSeconds_(reactionSeconds) {}

  Sight Look();

 private:
  using Since = std::map<const void*, double>;

  bool Noticed(const void* thing);

  float reactionSeconds_;
  Since shown_;
  Since shownBefore_;
};

}  // namespace drive
}  // namespace zorvas
