#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/affine.h"
#include "engine/component.h"

namespace zorvas {

// Art pixels in one world unit.
inline constexpr float kWorldUnit = 100;

// Points of the parent's rectangle that a position can count from.
namespace anchor {
inline constexpr Vec2 kCentre{0, 0};
inline constexpr Vec2 kTop{0, 0.5f};
inline constexpr Vec2 kBottom{0, -0.5f};
inline constexpr Vec2 kLeft{-0.5f, 0};
inline constexpr Vec2 kRight{0.5f, 0};
inline constexpr Vec2 kTopLeft{-0.5f, 0.5f};
inline constexpr Vec2 kTopRight{0.5f, 0.5f};
inline constexpr Vec2 kBottomLeft{-0.5f, -0.5f};
inline constexpr Vec2 kBottomRight{0.5f, -0.5f};
}  // namespace anchor

// A moving place that a node can ride on, such as a puppet's hand.
class Carrier {
 public:
  struct Pose {
    Affine transform;
    Color tint;
    bool shown = true;
  };

  virtual Pose PoseOf(int place) const = 0;

 protected:
  ~Carrier() = default;
};

// One object of a scene: a name, a place, a rectangle centred on that place, children and components.
// Lengths are art pixels and y points up, on the stage and on the canvas alike. Setters return the node, to
// chain.
class Node : public Object {
 public:
  ~Node() override;

  const std::string& Name() const { return name_; }
  Node& SetName(std::string name);

  // Tree.
  Node& AddChild(std::string name = {}, Vec2 position = {}, Vec2 size = {});
  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  // The first node of that name below this one, or null.
  Node* Find(std::string_view name) const;
  bool IsWithin(const Node& ancestor) const;
  // Becomes the last child of `parent`, keeping its local place.
  void SetParent(Node& parent);
  // Both take effect at the end of the step.
  void Destroy();
  void DestroyChildren();

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  // Every T on this node and the active nodes below it, in tree order.
  template <class T>
  std::vector<T*> GetAllActive() const {
    std::vector<T*> all;
    for (Component* component : Components(true)) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  // Creates and enables the new components here and below now. Otherwise that happens when the scene's
  // builder returns, or before the next phase of the step.
  void Wake();

  // Showing or hiding runs the hooks of the components here and below at once.
  Node& SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  // This node and all its parents are active.
  bool Active() const { return active_; }

  // Place, counted from the anchor in the parent's rectangle.
  Vec2 Position() const { return position_; }
  Node& SetPosition(Vec2 position) { return Set(position_, position); }
  Node& SetAnchor(Vec2 anchor) { return Set(anchor_, anchor); }
  float Rotation() const { return rotation_; }
  Node& SetRotation(float degrees) { return Set(rotation_, degrees); }
  // Includes a running punch.
  Vec2 Scale() const { return scale_ + punch_; }
  Node& SetScale(Vec2 scale) { return Set(scale_, scale); }
  Node& SetScale(float scale) { return SetScale({scale, scale}); }

  Vec2 Size() const;
  Node& SetSize(Vec2 size) { return Set(size_, size); }
  // Adds that share of the parent's size to the own size, per axis; by default the node fills its parent.
  Node& Stretch(Vec2 share = {1, 1}) { return Set(stretch_, share); }
  Rect Bounds() const { return Rect::Around({}, Size()); }

  // Multiplies the colours of everything here and below.
  Color Tint() const { return tint_; }
  Node& SetTint(Color tint) { return Set(tint_, tint); }
  float Alpha() const { return tint_.a; }
  Node& SetAlpha(float alpha) { return Set(tint_.a, alpha); }
  // Higher layers are drawn later and tapped first; within a layer, tree order holds. Children inherit it.
  Node& SetSortingLayer(int layer) { return Set(layer_, std::optional(layer)); }
  // Hides whatever here and below lies outside the rectangle, from the eye and from taps.
  Node& SetClipping(bool clipping) { return Set(clipping_, clipping); }
  // The carrier must be a component of the parent.
  void RideOn(const Carrier& carrier, int place);

  // Screen points are window pixels from the top left: the common ground of the stage and the canvas.
  Affine ToScreen() const;
  Vec2 ScreenPosition() const { return ToScreen().origin; }
  Rect ScreenBounds() const { return ToScreen().Bounds(Bounds()); }
  Node& SetScreenPosition(Vec2 point);
  // Where another node, on the stage or the canvas, appears in this node's own coordinates.
  Vec2 PositionOf(const Node& other) const { return ToScreen().Undo(other.ScreenPosition()); }

 private:
  friend class Component;
  friend class DisplayList;
  friend class Tweens;
  friend class World;

  explicit Node(std::string name) : name_(std::move(name)) {}

  template <class T>
  Node& Set(T& field, T value) {
    field = value;
    return *this;
  }

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Component*> Components(bool activeOnly) const;
  void CollectComponents(bool activeOnly, std::vector<Component*>& into) const;
  void SpreadActive();
  void RefreshActive();
  std::unique_ptr<Node> Detach();
  void Retire();
  void ExpireAll();
  Vec2 AnchorPoint() const;
  Affine LocalTransform() const;
  Affine ParentToScreen() const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  const Carrier* carrier_ = nullptr;
  int place_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  Vec2 size_;
  Vec2 stretch_;
  Vec2 scale_{1, 1};
  Vec2 punch_;
  float squash_ = 1;
  float rotation_ = 0;
  Color tint_;
  std::optional<int> layer_;
  bool clipping_ = false;
  bool activeSelf_ = true;
  bool active_ = true;
};

}  // namespace zorvas
