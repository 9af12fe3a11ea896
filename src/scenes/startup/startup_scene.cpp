/*
 * Builds the first scene and wires its steps together, leaving the pace to animation events. The
 * title picture's events call SplashLoader for its sound and for the story, and the language
 * picker reports its end to the same loader. The story's animation then calls StoryBoard to say
 * its lines, accept a touch and start loading. Loader and story board share one loading screen.
 */
#include "scenes/startup/startup_scene.h"

#include "engine/world.h"
#include "menus/daily/reward_manager.h"
#include "menus/startup/splash_loader.h"
#include "menus/startup/story_board.h"
#include "model/start_model.h"
#include "model/text/localise.h"
#include "model/view/camera_scripts.h"
#include "scenes/common/language_picker.h"
#include "scenes/kit/kit.h"
#include "scenes/startup/loading_screen.h"
#include "services/start_services.h"

namespace zorvas {
namespace {

struct StoryLine {
  const char* key;
  int panel;        // of LogoCameraScript: even is left, odd is right
  float tailShift;  // towards the speaker's feet
};

// Rows are in speaking order, while `panel` names the column, so the first line appears in column
// 1 and the second in column 0. The four rows use the panels 0 to 3 once each, which fills each
// slot of PopupObject exactly once.
constexpr StoryLine kStoryLines[StoryBoard::kLines] = {
    {"Meet_Pelna_she_will_be_staying_with_us_from_here_onwards", 1, -30},
    {"Lets_go_Zorvas_Dadrov_has_cheated_on_us", 0, 55},
    {"For_now_you_can_rent_my_vacant_apartment_and_find_something_for_living", 3, 25},
    {"Idea_zorvas_lets_begin_with_a_small_restaurant_for_living", 2, 95},
};

void BuildTitle(Node& stage, SplashLoader& loader) {
  constexpr Color kDeepRose = Color::Hex(0x6e1030);
  constexpr kit::Style kName{{.size = 82, .color = kit::kCream, .outline = 6, .outlineColor = kDeepRose}};

  Animator& picture = kit::Animated(stage, "startup/splash");
  picture.OnEvent("PlaySound", [&loader] { loader.PlaySound(); });
  picture.OnEvent("ShowStory", [&loader] { loader.ShowStory(); });

  Node& sign = picture.AddSocket("title").SetRotation(2);
  const auto word = [&](const char* text, Vec2 at, Color color) {
    // The same word goes in twice: first a dark copy 5 units off, then the coloured one, which
    // makes the first a shadow.
    kit::Label(sign, kit::Verbatim(text), at - Vec2{0, 5}, {}, kName.Tinted(kDeepRose));
    kit::Label(sign, kit::Verbatim(text), at, {}, kName.Tinted(color));
  };
  word("Dorvana", {-44, 40}, kit::kCream);
  word("Zorvas", {62, -33}, kit::kGold);
}

void BuildSpeech(Node& root, StoryBoard& story) {
  // Offset and scale that put LogoCameraScript's two columns evenly about the middle.
  constexpr float kColumnScale = 0.7f;
  Node& row = root.AddChild("speech", {-90, -258}).SetScale(kColumnScale);
  LogoCameraScript& columns = row.Add<LogoCameraScript>();

  for (int line = 0; line < StoryBoard::kLines; ++line) {
    const auto& [key, panel, tailShift] = kStoryLines[line];
    // The inverse scale cancels the row's: 0.7 times 1/0.7 is 1. The row thus narrows the spacing
    // of the columns but leaves bubbles and text at full size.
    columns.PopupObject[panel] = row.AddChild("column").SetScale(1 / kColumnScale);
    Node& bubble = kit::Bubble(*columns.PopupObject[panel], {}, {550, 104}, anchor::kTop, tailShift);
    kit::Label(bubble, kit::Key(key), {0, 1}, {500, 78}, kit::kBody.Sized(25));
    // Bubbles are stored by line although columns are stored by panel, because Say is called with
    // the line's number. They stay hidden until then.
    story.StoryText[line] = bubble.SetActive(false);
    story.storboardAnimator->OnEvent("StoryText" + std::to_string(line + 1),
                                     [&story, line] { story.Say(line); });
  }
}

StoryBoard& BuildStory(Node& canvas) {
  Node& root = canvas.AddChild("story").Stretch().SetActive(false);
  StoryBoard& story = root.Add<StoryBoard>();
  story.storboardAnimator = kit::Animated(root, "startup/story");
  story.storboardAnimator->OnEvent("EnableTouch", [&story] { story.EnableTouch(); });
  story.storboardAnimator->OnEvent("StartLoading", [&story] { story.StartLoading(); });
  // Must follow the assignment of storboardAnimator, because BuildSpeech hooks the lines' events
  // to it.
  BuildSpeech(root, story);

  Animator& invite = kit::Animated(root, "startup/invite", {0, 25});
  kit::Label(invite.AddSocket("words"), kit::Key("Touch_To_Continue"), {}, {700, 36},
             kit::kOutlined.Sized(22));
  story.TouchToContinue = invite.GetNode().SetAnchor(anchor::kBottom).SetActive(false);

  root.AddChild("StoryPage").Stretch().Add<TapArea>([&story] { story.OnTochToContinue(); });
  kit::TextButton(root, "SkipButton", kit::Key("Skip"), {-122, -48}, [&story] { story.SkipStory(); },
                  {.tone = kit::Tone::kOrange, .size = {216, 64}, .icon = "arrow", .textSize = 24})
      .node.SetAnchor(anchor::kTopRight);
  return story;
}

}  // namespace

void BuildStartupScene(World& world) {
  StartModel();
  StartServices();
  RewardManager::Instance();
  // Localise is woken before the first label with a kit::Key is built further down.
  Localise::Instance().CustomAwake();

  Node& canvas = world.Canvas();
  SplashLoader& loader = canvas.AddChild("SplashLoader").Add<SplashLoader>();
  BuildTitle(world.Stage(), loader);
  const LanguagePicker picker = BuildLanguagePicker(canvas, /*firstStart=*/true);
  picker.handler.finished.Connect([&loader] { loader.OnLangSelection(); });
  loader.LangUi = picker.popup;
  StoryBoard& story = BuildStory(canvas);
  loader.StoryObject = story.GetNode();
  // One screen serves both owners, since loading can begin from the loader or from the story. It
  // is built last, which puts it after the picker and the story among the canvas's children that
  // it has to cover.
  loader.Splash = story.Splash = BuildLoadingScreen(canvas, "loading");
}

}  // namespace zorvas
