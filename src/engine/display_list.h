#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"

namespace zorvas {

// The nodes that show at this moment and carry components, from the bottom of the picture to its top. Drawing
// and the hit test both go by it, so a tap lands on what the player sees.
class DisplayList {
 public:
  struct Entry {
    const Node* node;
    Affine toScreen;
    Color tint;
    std::optional<Rect> clip;
    int layer;
  };

  // Lists the current world.
  DisplayList();

  // Calls visit(component, entry) for each running T.
  template <class T, class Visit>
  void ForEach(Visit visit) const {
    for (const Entry& entry : entries_) {
      for (const auto& component : entry.node->components_) {
        auto* match = dynamic_cast<T*>(component.get());
        if (match && match->Running()) visit(*match, entry);
      }
    }
  }

 private:
  void Add(const Node& node, Entry inherited);

  std::vector<Entry> entries_;
};

}  // namespace zorvas
