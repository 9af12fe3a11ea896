/*
 * Keeps the tree of nodes, their active state and their transforms. A parent owns its children,
 * which point back to it. active_ stores whether a node and all its parents are active; SetActive
 * and SetParent refresh it and run the hooks when it changes. Destroy only queues the node with
 * the World. Sizes and transforms are not stored but worked out through the parents on each call.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/world.h"

namespace zorvas {

Node::~Node() = default;

Node& Node::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Node& Node::AddChild(std::string name, Vec2 position, Vec2 size) {
  Node& child = *children_.emplace_back(new Node(std::move(name)));
  child.parent_ = this;
  child.active_ = active_;
  return child.SetPosition(position).SetSize(size);
}

// Searches depth first, so a match deep below the first child comes before a direct child further
// on.
Node* Node::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Node& parent) {
  // Detach looks in the old parent's list, so it must run before parent_ changes. A root, which
  // has no parent, cannot be moved.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  // The carrier belonged to the old parent.
  carrier_ = nullptr;
  RefreshActive();
}

void Node::Destroy() { World::Current().doomed_.push_back(this); }

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  World::Current().sleeping_.push_back(component.get());
  return *components_.emplace_back(std::move(component));
}

std::vector<Component*> Node::Components(bool activeOnly) const {
  std::vector<Component*> all;
  CollectComponents(activeOnly, all);
  return all;
}

void Node::CollectComponents(bool activeOnly, std::vector<Component*>& into) const {
  if (activeOnly && !active_) return;
  for (const auto& component : components_) into.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(activeOnly, into);
}

void Node::Wake() {
  // The list is taken once, so hooks may attach components during the loops. All are created
  // before the first is enabled, which lets an enable hook rely on its neighbours.
  const auto components = Components(true);
  for (Component* component : components) component->CreateIfDue();
  for (Component* component : components) component->EnableIfDue();
}

Node& Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
  return *this;
}

void Node::RefreshActive() {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  // Under a hidden parent, SetActive changes only activeSelf_, and the hooks wait until the parent
  // is shown.
  if (active == active_) return;
  if (active) {
    SpreadActive();
    Wake();
    return;
  }
  // Collected before the flags change, because Components(true) skips inactive nodes and would
  // find nothing afterwards. Waking needs the opposite order.
  const auto components = Components(true);
  SpreadActive();
  for (Component* component : components) component->StopAllRoutines();
  for (Component* component : components) component->DisableIfDue();
}

void Node::SpreadActive() {
  active_ = activeSelf_ && (!parent_ || parent_->active_);
  for (const auto& child : children_) {
    // A child that is off by itself is already inactive with everything below it, whatever its
    // parents do.
    if (child->activeSelf_) child->SpreadActive();
  }
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

// Runs the last hooks while everything around still exists.
void Node::Retire() {
  SetActive(false);
  // Includes inactive nodes, but a component that was never created gets no OnDestroy.
  for (Component* component : Components(false)) {
    if (component->created_) component->OnDestroy();
  }
}

// Destructors must not find half-destroyed neighbours through their handles.
void Node::ExpireAll() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireAll();
}

Vec2 Node::Size() const {
  // With a size of -20, a stretch of 1 and a parent 300 wide, the width is 280.
  return stretch_ == Vec2{} || !parent_ ? size_ : size_ + parent_->Size() * stretch_;
}

void Node::RideOn(const Carrier& carrier, int place) {
  carrier_ = &carrier;
  place_ = place;
}

// Any anchor but the centre needs a parent. In a parent of 200 by 100, the top left is (-100, 50).
Vec2 Node::AnchorPoint() const { return anchor_ == Vec2{} ? Vec2{} : parent_->Size() * anchor_; }

Affine Node::LocalTransform() const {
  return Affine::Of(AnchorPoint() + position_, rotation_, Scale() * squash_);
}

Affine Node::ParentToScreen() const {
  if (!parent_) return World::Current().RootToScreen(*this);
  // The carrier's pose comes between parent and node, so the node's own position counts from the
  // moving place.
  return carrier_ ? parent_->ToScreen() * carrier_->PoseOf(place_).transform : parent_->ToScreen();
}

Affine Node::ToScreen() const { return ParentToScreen() * LocalTransform(); }

Node& Node::SetScreenPosition(Vec2 point) {
  // Takes off the anchor that LocalTransform will add again.
  return SetPosition(ParentToScreen().Undo(point) - AnchorPoint());
}

}  // namespace zorvas
