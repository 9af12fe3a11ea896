#include "app/refusal_box.h"

#include "app/frame_pacer.h"
#include "app/refusal_notice.h"
#include "engine/content/content.h"
#include "engine/drawing/painter.h"
#include "engine/input.h"
#include "engine/world.h"
#include "model/text/languages.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

constexpr Vec2 kPanel{1000, 600};
// Of the window: about the panel's, so that little of the backdrop shows.
constexpr int kWidth = 1000;
constexpr int kHeight = 620;

// Runs the box until the player closes it; throws when its window or the game's pictures cannot be had.
void RunBox(const std::string& title, const RefusalWords& words, const std::string& contentDir) {
  platform::Window window({.title = title, .width = kWidth, .height = kHeight});
  World world(contentDir);
  bool closed = false;
  world.RegisterScene(
      0, [&](World& scene) { BuildRefusalBox(scene.Canvas(), title, words, [&closed] { closed = true; }); });
  world.LoadScene(0);
  world.Step();
  if (const auto icon = world.GetContent().TryRead("icon.png")) window.SetIcon(*icon);

  Painter painter(window.GetRenderer());
  FramePacer pacer;
  while (!closed) {
    const int steps = pacer.WaitForSteps();
    for (platform::InputEvent& event : window.PollEvents()) {
      using Kind = platform::InputEvent::Kind;
      closed |= event.kind == Kind::kQuit || event.kind == Kind::kBack;
      world.GetInput().Push(std::move(event));
    }
    world.SetScreenSize(window.Size());
    for (int step = 0; step < steps; ++step) world.Step();
    if (window.Minimised()) continue;
    painter.Paint(world);
    window.GetRenderer().Present();
  }
}

}  // namespace

const Text& BuildRefusalBox(Node& canvas, const std::string& title, const RefusalWords& words,
                            std::function<void()> onClose) {
  kit::Animated(canvas, "loading/scene");
  kit::Dimmer(canvas, kit::Backdrop::kBlurred);
  Node& panel = kit::Frame(canvas, {0, -14}, kPanel);
  kit::Ribbon(panel, kit::Words(title), {0, kPanel.y / 2}, 620);
  const Text& notice = kit::Label(panel, words.notice, {0, 22}, {kPanel.x - 110, kPanel.y - 230});
  kit::TextButton(panel, "RefusalClose", words.button, {0, -kPanel.y / 2 + 74}, std::move(onClose),
                  {.size = {240, 76}});
  return notice;
}

void ShowRefusal(const std::exception& error, const Options& options) {
  if (!platform::HasDisplay()) return;
  const std::string language = RefusalLanguage(options.host);
  try {
    const std::string content =
        options.host.contentDir.empty() ? platform::FindContent() : options.host.contentDir;
    RunBox(options.window.title, RefusalNotice(error, options.host, language), content);
  } catch (const std::exception&) {
    // The desktop's dialog draws each character by itself, from fonts that seldom hold Devanagari.
    const std::string plain = language == kHindi ? std::string(kEnglish) : language;
    platform::ShowRefusal(options.window.title, RefusalNotice(error, options.host, plain).notice);
  }
}

}  // namespace zorvas
