/*
 * Builds the small marks that show a machine's or customer's state: a tick, a round timer and an
 * upright patience bar. The two timers hold one image per bar type, and the type's number picks
 * its sprite by colour name.
 */
#include "scenes/kitchen/machine_marks.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace zorvas {
namespace {

// By bar type.
constexpr std::array<const char*, 3> kColourNames = {"green", "red", "yellow"};
// Indexed by bar type like the names above, so the dial turns greenish for type 1, the red pie,
// and keeps one cream shade for types 0 and 2.
constexpr std::array<Color, 3> kDialColours = {Color::Hex(0xfffaf0), Color::Hex(0xd9f5b8),
                                               Color::Hex(0xfffaf0)};

constexpr float kBarWidth = 18;
constexpr float kBarRim = 3;

}  // namespace

Node& AddTickMark(Node& parent, Vec2 at) {
  Node& tick = parent.AddChild("Tick", at).SetActive(false);
  tick.Add<Animator>("ui/tick");
  return tick;
}

CircularProgressBar& AddTimerRing(Node& parent) {
  Node& node = parent.AddChild("Ring").SetActive(false);
  auto& ring = node.Add<CircularProgressBar>();
  ring.progressBarBgImge = node.AddChild().Add<Image>("ui/timers/dial");
  ring.progressBarBgColors = kDialColours;
  // The type indexes both `bars` and kColourNames, so a further bar type needs a name and a dial
  // colour as well.
  for (std::size_t type = 0; type < ring.bars.size(); ++type) {
    ring.bars[type] = node.AddChild().Add<Image>(std::string("ui/timers/pie-") + kColourNames[type]);
    ring.bars[type]->fill = Image::Fill::kRadial;
  }
  node.AddChild().Add<Image>("ui/timers/glass");
  return ring;
}

VerticalProgressBar& AddPatienceBar(Node& parent, Vec2 at, float height) {
  Node& node = parent.AddChild("Patience", at, {kBarWidth, height});
  node.Add<Image>("ui/timers/track");
  auto& bar = node.Add<VerticalProgressBar>();
  // The negative size shrinks the stretched node by the rim on both sides: a track 18 wide leaves
  // 18 - 2 * 3 = 12 for the bars.
  Node& inside = node.AddChild({}, {}, {-2 * kBarRim, -2 * kBarRim}).Stretch();
  for (std::size_t type = 0; type < bar.bars.size(); ++type) {
    bar.bars[type] = inside.AddChild().Add<Image>(std::string("ui/timers/bar-") + kColourNames[type]);
  }
  bar.SetBarType(TimerBar::GREEN);
  bar.Reset();
  return bar;
}

}  // namespace zorvas
