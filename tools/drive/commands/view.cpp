/*
 * Lists what can be tapped and which texts are drawn, and saves a picture of the screen. None of
 * these commands steps the game, so their answers describe the same moment until another command
 * does. Only `shot` needs the offscreen window, which Driver::Paint opens.
 */
#include "drive/command.h"
#include "engine/display_list.h"
#include "engine/input.h"
#include "engine/ui/tap_target.h"
#include "engine/ui/text.h"
#include "platform/renderer.h"

namespace zorvas::drive {
namespace {

// [x, y, width, height] in screen pixels.
Answer Describe(const Rect& rect) {
  // The size is rounded apart from the corner: x 10.4 and width 20.4 give 10 and 20, though the
  // right edge at 30.8 would round to 31.
  return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x),
          std::lround(rect.Size().y)};
}

// Texts "Play" and "10" give "Play 10"; a node without active texts gives an empty caption.
std::string CaptionOf(const Node& node) {
  std::string caption;
  for (const Text* text : node.GetAllActive<Text>())
    caption += (caption.empty() ? "" : " ") + text->GetText();
  return caption;
}

void ListTargets(Driver&, Arguments&, Answer& answer) {
  answer["targets"] = Answer::array();
  // Driver::TryTap searches the same list, so a name shown here can be given to `tap`.
  for (const Input::Reachable& reachable : Input::ReachableTargets()) {
    const Node& node = reachable.target->GetNode();
    answer["targets"].push_back(
        {{"name", node.Name()}, {"text", CaptionOf(node)}, {"rect", Describe(reachable.bounds)}});
  }
}

void ListTexts(Driver& driver, Arguments&, Answer& answer) {
  const Rect screen{{}, driver.GetWorld().ScreenSize()};
  answer["texts"] = Answer::array();
  DisplayList().ForEach<Text>([&](const Text& text, const DisplayList::Entry& entry) {
    const Rect bounds = entry.toScreen.Bounds(text.InkBounds());
    // A list may show part of a row; what shows must be on the screen.
    const Rect shown = bounds.Intersection(entry.clip.value_or(bounds));
    if (entry.tint.a <= 0 || shown.Intersection(screen).Empty()) return;
    // For a text from y 80 to 120 in a list clipped at 100, only 80 to 100 has to be on the
    // screen. The answer still gives the whole bounds, 80 to 120.
    const bool fits = text.Fits() && shown.Intersection(screen) == shown;
    answer["texts"].push_back({{"text", text.GetText()}, {"rect", Describe(bounds)}, {"fits", fits}});
  });
}

void TakeShot(Driver& driver, Arguments& arguments, Answer&) {
  const std::string file = arguments.Rest();
  if (!driver.Paint().SaveScreenshot(file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace

void AddViewCommands(Commands& commands) {
  commands["targets"] = ListTargets;
  commands["texts"] = ListTexts;
  commands["shot"] = TakeShot;
}

}  // namespace zorvas::drive
