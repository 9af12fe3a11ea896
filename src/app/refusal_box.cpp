#include "app/refusal_box.h"

#include <stdexcept>

#include "app/frame_pacer.h"
#include "app/refusal_notice.h"
#include "engine/content/content.h"
#include "engine/drawing/painter.h"
#include "engine/drawing/picture_cache.h"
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

}  // namespace

void RunRefusalBox(const platform::WindowOptions& options, const RefusalWords& words,
                   const std::string& contentDir) {
  platform::Window window(options);
  World world(contentDir);
  bool closed = false;
  world.RegisterScene(0, [&](World& scene) {
    BuildRefusalBox(scene.Canvas(), options.title, words, [&closed] { closed = true; });
  });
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
    // A panel without its frame or button would leave the words on the busy backdrop.
    if (painter.PictureFailures() > 0) throw std::runtime_error("the box's pictures cannot be drawn");
    window.GetRenderer().Present();
  }
}

namespace {

// A path may be longer than a line, and the words would shrink to fit it: it breaks after a "/" instead, or
// between any two characters when it must.
std::string WithLongWordsBroken(const std::string& text, float width, int size) {
  const auto fits = [&](std::string_view piece) { return TheFonts().Measure(piece, size).width <= width; };
  std::string broken;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
    std::string_view word = std::string_view(text).substr(at, end - at);
    while (!fits(word)) {
      // The longest start that fits, found by halving, since a path may be thousands of bytes long.
      std::size_t cut = 1;
      for (std::size_t tooLong = word.size(); tooLong - cut > 1;) {
        const std::size_t middle = (cut + tooLong) / 2;
        (fits(word.substr(0, middle)) ? cut : tooLong) = middle;
      }
      while (cut > 1 && (word[cut] & 0xc0) == 0x80) --cut;  // not within a character
      if (const std::size_t slash = word.rfind('/', cut - 1); slash != word.npos && slash > 0)
        cut = slash + 1;
      broken.append(word.substr(0, cut)) += '\n';
      word.remove_prefix(cut);
    }
    broken += word;
    if (end < text.size()) broken += text[end];
    at = end + 1;
  }
  return broken;
}

}  // namespace

const Text& BuildRefusalBox(Node& canvas, const std::string& title, const RefusalWords& words,
                            std::function<void()> onClose) {
  kit::Animated(canvas, "loading/scene");
  kit::Dimmer(canvas, kit::Backdrop::kBlurred);
  Node& panel = kit::Frame(canvas, {0, -14}, kPanel);
  kit::Ribbon(panel, kit::Words(title), {0, kPanel.y / 2}, 620);
  constexpr Vec2 kWords{kPanel.x - 110, kPanel.y - 230};
  const std::string notice = WithLongWordsBroken(words.notice, kWords.x, static_cast<int>(kit::kBody.size));
  const Text& text = kit::Label(panel, notice, {0, 22}, kWords);
  kit::TextButton(panel, "RefusalClose", words.button, {0, -kPanel.y / 2 + 74}, std::move(onClose),
                  {.size = {240, 76}});
  return text;
}

void ShowRefusal(const std::exception& error, const Options& options) {
  if (!platform::HasDisplay()) return;
  const std::string language = RefusalLanguage(options.host);
  try {
    const std::string content =
        options.host.contentDir.empty() ? platform::FindContent() : options.host.contentDir;
    RunRefusalBox({.title = options.window.title, .width = kWidth, .height = kHeight, .fitDesktop = true},
                  RefusalNotice(error, options.host, language), content);
  } catch (const std::exception&) {
    // The desktop's dialog draws each character by itself, from fonts that seldom hold Devanagari.
    const std::string plain = language == kHindi ? std::string(kEnglish) : language;
    platform::ShowRefusal(options.window.title, RefusalNotice(error, options.host, plain).notice);
  }
}

}  // namespace zorvas
