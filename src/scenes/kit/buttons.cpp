/*
 * Builds the tappable controls: buttons, tabs, switches and text fields. Apart from MakeButton,
 * which takes a node that already exists, the builders start with a tap node, lay pictures and
 * words on it and add the component that handles the input. TextButton and Tab share Labelled and
 * differ in sprite, look and lift. The caller gets references to the parts that it may want to
 * change later.
 */
#include "scenes/kit/buttons.h"

#include "scenes/kit/pictures.h"

namespace zorvas::kit {
namespace {

constexpr float kLeastTapSize = 64;

// A small control still gets a tap area that a finger can hit.
Node& TapNode(Node& parent, std::string name, Vec2 at, Vec2 size) {
  // The floor holds for each axis alone, so Switch's {108, 0} becomes 108 by 64. Pictures are
  // sized separately and do not grow with the tap area.
  return parent.AddChild(std::move(name), at,
                         {std::max(size.x, kLeastTapSize), std::max(size.y, kLeastTapSize)});
}

// Keeps a button's icon just left of its words, the two centred together, as the words change.
class IconBesideWords : public Component {
 public:
  explicit IconBesideWords(Text& label) : label_(label) {}

 private:
  // Places the icon on enabling as well, without waiting for an update.
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override {
    constexpr float kGap = 18;
    // Empty words have no ink to stand beside, so the icon keeps the place it was given last.
    if (label_->GetText().empty()) return;
    // With a 40 wide icon and 100 of ink, the icon's centre goes to -59 and its right edge to -39.
    // The words, centred on 20, begin at -30, which leaves a gap of 9. The cap, for words as wide
    // as their box, keeps the icon's left edge 11.5 inside the face.
    const float width = std::min(label_->InkBounds().Size().x + kGap, label_->GetNode().Size().x + kGap / 2);
    GetNode().SetPosition({-width / 2, GetNode().Position().y});
  }

  Handle<Text> label_;
};

// `lift` is how far the middle of the face lies above the middle of the sprite.
ButtonParts Labelled(Node& node, const std::string& sprite, const Words& words, Action onClick,
                     const ButtonLook& look, float lift) {
  constexpr float kPadding = 16;
  Image& face = Picture(node, sprite, {}, look.size);
  Image* icon = nullptr;
  float iconSize = 0;
  if (!look.icon.empty()) {
    // A 72 high button gets an icon of 41.76; from a height of about 90 on, it stays at 52.
    iconSize = std::min(look.size.y * 0.58f, 52.f);
    // The left edge starts 14 inside the face. This place lasts only while the label is empty.
    icon = &Icon(node, look.icon, {kPadding - 2 + (iconSize - look.size.x) / 2, lift}, iconSize);
  }
  // The box gives up the icon's width and moves right by half of it, so the right padding stays
  // 16. At 200 wide with an icon of 41.76 it runs from -42.24 to 84. Without an icon it is centred
  // and 168 wide.
  Text& label =
      Label(node, words, {iconSize / 2, lift}, {look.size.x - 2 * kPadding - iconSize, look.size.y - 20},
            kOutlined.Sized(look.textSize));
  if (icon) icon->GetNode().Add<IconBesideWords>(label);
  return {node, node.Add<Button>(std::move(onClick)), face, label, icon};
}

}  // namespace

ButtonParts TextButton(Node& parent, std::string name, const Words& words, Vec2 at, Action onClick,
                       const ButtonLook& look) {
  return Labelled(TapNode(parent, std::move(name), at, look.size),
                  std::string("ui/buttons/") + NameOf(look.tone), words, std::move(onClick), look, 4);
}

RoundButtonParts RoundButton(Node& parent, std::string name, const std::string& icon, Vec2 at, Action onClick,
                             Tone tone, float size) {
  Node& node = TapNode(parent, std::move(name), at, {size, size});
  Image& face = Picture(node, std::string("ui/buttons/round-") + NameOf(tone), {}, {size, size});
  // The sign is scaled and raised in proportion to the button: at size 72 it is 44.64 wide and
  // sits 2.88 above the middle.
  Image& sign = Icon(node, icon, {0, size * 0.04f}, size * 0.62f);
  return {node, node.Add<Button>(std::move(onClick)), face, sign};
}

Button& IconButton(Node& parent, std::string name, const std::string& icon, Vec2 at, Action onClick,
                   float size) {
  Node& node = TapNode(parent, std::move(name), at, {size, size});
  Icon(node, icon, {}, size);
  return node.Add<Button>(std::move(onClick));
}

Button& MakeButton(Node& node, std::string name, Action onClick) {
  // Renames the given node and adds no child, so the node's own size is the tap area, without the
  // minimum of 64.
  return node.SetName(std::move(name)).Add<Button>(std::move(onClick));
}

ButtonParts Tab(Node& parent, std::string name, const Words& words, Vec2 at, Action onClick, float width,
                const std::string& icon) {
  const ButtonLook look{.size = {width, 64}, .icon = icon, .textSize = 23};
  return Labelled(TapNode(parent, std::move(name), at, look.size), "ui/controls/tab-off", words,
                  std::move(onClick), look, -2);
}

Toggle& Switch(Node& parent, std::string name, Vec2 at, std::function<void(bool)> onChange) {
  constexpr float kThrow = 27;
  Node& node = TapNode(parent, std::move(name), at, {108, 0});
  // Each state's picture carries its own knob as a child, 27 to the right for on and 27 to the
  // left for off.
  Node& on = Picture(node, "ui/controls/switch-on").GetNode();
  Picture(on, "ui/controls/switch-knob", {kThrow, 0});
  Node& off = Picture(node, "ui/controls/switch-off").GetNode();
  Picture(off, "ui/controls/switch-knob", {-kThrow, 0});
  Toggle& toggle = node.Add<Toggle>(on, off);
  toggle.onChange = std::move(onChange);
  return toggle;
}

TextField& Field(Node& parent, std::string name, const Words& placeholder, Vec2 at, float width) {
  Node& node = TapNode(parent, std::move(name), at, {width, 0});
  // Uses the node's size and not `width` with a zero height, because TapNode has raised the height
  // to 64.
  Picture(node, "ui/controls/field", {}, node.Size());
  const Vec2 box{width - 40, 40};
  TextField& field = node.Add<TextField>();
  // The placeholder shares its box and alignment with the typed text, so the two begin at the same
  // spot.
  field.placeholder = Label(node, placeholder, {}, box, kBody.Tinted(kInk.WithAlpha(0.4f)).Left()).GetNode();
  field.label = Label(node, Verbatim(), {}, box, kBody.Left());
  return field;
}

}  // namespace zorvas::kit
