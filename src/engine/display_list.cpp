/*
 * Walks each root's tree from parent to child, handing down transform, tint, clip and layer, then
 * sorts that root's entries by layer, so a high layer does not lift a node above a later root.
 */
#include "engine/display_list.h"

#include <algorithm>

#include "engine/world.h"

namespace zorvas {

DisplayList::DisplayList() {
  const World& world = World::Current();
  for (const auto& root : world.Roots()) {
    const auto first = std::ssize(entries_);
    Add(*root, {.toScreen = world.RootToScreen(*root)});
    // Stable, so that within a layer children stay above their parents.
    std::ranges::stable_sort(entries_.begin() + first, entries_.end(), {}, &Entry::layer);
  }
}

void DisplayList::Add(const Node& node, Entry entry) {
  if (node.carrier_) {
    const Carrier::Pose pose = node.carrier_->PoseOf(node.place_);
    if (!pose.shown) return;
    entry.toScreen = entry.toScreen * pose.transform;
    entry.tint.a *= pose.tint.a;
  }
  entry.node = &node;
  entry.toScreen = entry.toScreen * node.LocalTransform();
  // Leaves out the whole subtree.
  if (entry.toScreen.Collapsed()) return;
  entry.tint = entry.tint * node.tint_;
  entry.layer = node.layer_.value_or(entry.layer);
  if (node.clipping_) {
    const Rect bounds = entry.toScreen.Bounds(node.Bounds());
    // A nested clip can only narrow the one around it.
    entry.clip = entry.clip ? entry.clip->Intersection(bounds) : bounds;
  }

  if (!node.components_.empty()) entries_.push_back(entry);
  for (const auto& child : node.children_) {
    if (child->active_) Add(*child, entry);
  }
}

}  // namespace zorvas
