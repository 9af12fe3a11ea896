/*
 * Adds sprites, rigs and panel surfaces as child nodes. Picture, Icon and Animated return the
 * component, so that the art can be changed later, while the surfaces return the node that other
 * things are put on.
 */
#include "scenes/kit/pictures.h"

#include "engine/content/content.h"

namespace zorvas::kit {

Image& Picture(Node& parent, const std::string& sprite, Vec2 at, Vec2 size) {
  return parent.AddChild("picture", at, size).Add<Image>(sprite);
}

Image& Icon(Node& parent, const std::string& icon, Vec2 at, float size) {
  constexpr float kLargestSmallIcon = 84;
  // A slash marks a full name: "coin" becomes "ui/icons/coin", while "kitchen/orders/vip" stays as
  // it is.
  std::string sprite = icon.find('/') == std::string::npos ? "ui/icons/" + icon : icon;
  // The content is asked first, so an icon without a large cut keeps its ordinary sprite at any
  // size.
  if (size > kLargestSmallIcon && !Content::Current().SpritesStartingWith(sprite + "-large").empty()) {
    sprite += "-large";
  }
  return parent.AddChild("icon", at, {size, size}).Add<Image>(sprite);
}

Animator& Animated(Node& parent, const std::string& rig, Vec2 at, float scale) {
  return parent.AddChild(rig, at).SetScale(scale).Add<Animator>(rig);
}

Node& Frame(Node& parent, Vec2 at, Vec2 size) {
  // The sprite has room around the wood for its shadow.
  constexpr Vec2 kMargins{4, 20};
  Node& frame = parent.AddChild("frame", at, size);
  // Only the picture is larger by the margins. The frame node keeps `size`, so whatever is laid
  // out on it can ignore the shadow.
  Picture(frame, "ui/panels/frame", {}, kMargins).GetNode().Stretch();
  return frame;
}

Node& Inset(Node& parent, Vec2 at, Vec2 size) {
  return Picture(parent, "ui/panels/inset", at, size).GetNode();
}

Node& Card(Node& parent, Vec2 at, Vec2 size, CardLook look) {
  // Indexed by CardLook, so the order must match the enum.
  constexpr const char* kSprites[] = {"ui/panels/card", "ui/panels/card-gold", "ui/panels/card-dim"};
  return Picture(parent, kSprites[static_cast<int>(look)], at, size).GetNode();
}

Node& Bubble(Node& parent, Vec2 at, Vec2 size, Vec2 tailSide, float shift) {
  // `at` steps in from the sprite's edge to its outline.
  struct Tail {
    Vec2 at;
    float rotation;
  };
  // `shift` runs along the chosen side: x for top and bottom, y for left and right. An anchor that
  // is none of the first three is treated as the bottom, where the tail is drawn unturned.
  const Tail tail = tailSide == anchor::kTop     ? Tail{{shift, -2}, 180}
                    : tailSide == anchor::kLeft  ? Tail{{3, shift}, -90}
                    : tailSide == anchor::kRight ? Tail{{-3, shift}, 90}
                                                 : Tail{{shift, 6}, 0};
  Node& bubble = Picture(parent, "ui/panels/bubble", at, size).GetNode();
  Picture(bubble, "ui/panels/bubble-tail", tail.at).GetNode().SetAnchor(tailSide).SetRotation(tail.rotation);
  return bubble;
}

}  // namespace zorvas::kit
