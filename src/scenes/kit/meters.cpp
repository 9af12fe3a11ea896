/*
 * Builds small readouts from pictures and Number labels, and returns the parts whose value
 * changes.
 */
#include "scenes/kit/meters.h"

#include "scenes/kit/pictures.h"

namespace zorvas::kit {

AmountParts Pill(Node& parent, const std::string& icon, Vec2 at, float width) {
  Node& node = Picture(parent, "ui/controls/pill", at, {width, 44}).GetNode();
  // At width 140 the icon spans -88 to -32, so it sticks out 18 past the capsule's left end. The
  // figure's box starts at -29, clear of it.
  Image& image = Icon(node, icon, {10 - width / 2, 0}, 56);
  return {node, image, Number(node, {13, 0}, width - 56, kBody.Sized(23))};
}

AmountParts Amount(Node& parent, const std::string& icon, Vec2 at, float width, const Style& style) {
  constexpr float kGap = 8;
  const float iconSize = style.size * 1.8f;
  Node& node = parent.AddChild("amount", at, {width, iconSize});
  Image& image = Icon(node, icon, {(iconSize - width) / 2, 0}, iconSize);
  // The figure takes what the icon and gap leave. At width 140 and text size 26 the icon is 46.8
  // wide and the figure 85.2, ending at the right edge.
  return {node, image, Number(node, {(iconSize + kGap) / 2, 0}, width - iconSize - kGap, style.Left())};
}

Text& Badge(Node& parent, Vec2 at) {
  return Number(Picture(parent, "ui/controls/badge", at).GetNode(), {}, 28, kBody.Sized(19).Tinted(kWhite));
}

ProgressBar& Bar(Node& parent, Vec2 at, Vec2 size, Tone tone) {
  constexpr Vec2 kRim{7, 7};
  Node& track = Picture(parent, "ui/controls/bar-track", at, size).GetNode();
  // Leaves 3.5 of the track showing on each side: a 240 by 28 bar has a 233 by 21 fill.
  Node& fill = Picture(track, std::string("ui/controls/bar-") + NameOf(tone), {}, size - kRim).GetNode();
  ProgressBar& bar = track.Add<ProgressBar>(fill);
  bar.SetValue(0);
  return bar;
}

}  // namespace zorvas::kit
