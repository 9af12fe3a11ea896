/*
 * Builds the two popup screens of the local games service. Each Show function has OpenView make
 * the dialog and then fills the contents node that it returns: one with a grid of achievement
 * cards, the other with a podium beside the best score. A component on the holder node opens the
 * popup and, once it has closed, destroys the holder.
 */
#include "standin/games/service_views.h"

#include <fmt/core.h>

#include "engine/ui/interruption.h"
#include "model/constant.h"
#include "model/text/localization_manager.h"
#include "scenes/kit/kit.h"

namespace zorvas {
namespace {

// Opens its popup, and destroys it after the close button or the back key.
class ServiceView : public Component {
 public:
  Routine Close() {
    // The node must outlive the popup's closing, so it is destroyed only after the wait and only
    // if the popup reports that it closed. On false the view stays.
    const bool closed = co_await popup->Close();
    if (closed) GetNode().Destroy();
  }

  Handle<Popup> popup;

 private:
  void OnCreate() override { popup->Open(); }
};

Node& OpenView(const std::string& key, Vec2 size) {
  Node& holder = Interruption::AddCover(key, {});
  auto& view = holder.Add<ServiceView>();
  // The close button and the back key share this one path, so either way the popup closes before
  // its node goes.
  const auto close = [&view] { view.Close(); };
  holder.Get<Interruption>()->onBack = close;
  const auto dialog =
      kit::Dialog(holder, key, {.size = size, .title = kit::Key(key), .contentsWithBody = true});
  kit::CloseButton(dialog, close);
  // OnCreate opens the popup through this handle, so it is set before the holder is activated.
  view.popup = dialog.popup;
  holder.SetActive(true);
  return dialog.contents;
}

void AddAchievement(Node& parent, Vec2 at, const LocalGamesService::Achievement& achievement) {
  constexpr Color kUnearned = Color::Hex(0xb9a9a0, 0.6f);
  // Bound by position: the names must follow the order of the struct's fields. Swapping the two
  // counts there would still compile and would show them the wrong way round here.
  const auto& [needed, served, unlocked] = achievement;
  Node& card = kit::Card(parent, at, {450, 136}, unlocked ? kit::CardLook::kGold : kit::CardLook::kPlain);
  Image& trophy = kit::Icon(card, "trophy", {-158, 2}, 96);
  if (!unlocked) trophy.color = kUnearned;
  // One achievement is awarded per result, so others that were reached wait their turn.
  kit::Icon(card, unlocked ? "tick" : served >= needed ? "clock" : "lock", {-124, -30}, 40);
  kit::Label(card, Tr("Games_Serve", needed), {56, 28}, {290, 40}, kit::kBody.Sized(25).Left());
  ProgressBar& bar = kit::Bar(card, {56, -22}, {290, 34}, unlocked ? kit::Tone::kGreen : kit::Tone::kOrange);
  // The cast prevents integer division: 30 of 40 gives 0.75, where two integers would give 0.
  bar.SetValue(static_cast<float>(served) / needed);
  kit::Number(bar.GetNode(), {}, 200, kit::kOutlined.Sized(20)).SetText(fmt::format("{}/{}", served, needed));
}

}  // namespace

void ShowAchievementsView(const std::vector<LocalGamesService::Achievement>& achievements) {
  Node& contents = OpenView("Achievements", {1000, 550});
  for (int index = 0; const auto& achievement : achievements) {
    AddAchievement(contents, kit::InGrid(index++, achievements.size(), 2, {462, 146}, {0, -14}), achievement);
  }
}

void ShowLeaderboardView(std::int64_t score) {
  constexpr float kWinnerX = -230;
  constexpr float kColumnX = 196;
  Node& contents = OpenView("LeaderBoard", {900, 520});
  kit::Animated(contents, "ui/sunburst", {kWinnerX, 10}, 0.95f).realTime = true;
  kit::Animated(contents, "ui/sparkles", {kWinnerX, 40}, 1.4f).realTime = true;
  Node& podium = kit::Picture(contents, "shop/stall/winners", {kWinnerX, -150}).GetNode();
  // The place is the constant 1, since the score is this device's own and is compared with no
  // other.
  kit::Number(podium, {0, -4}, 80, kit::kTitle.Sized(52)).SetNumber(1);
  kit::Animated(contents, fmt::format("people/chef-{}", Constant::ChefId), {kWinnerX, -92}, 1.1f).realTime =
      true;

  kit::Icon(contents, "crown", {kColumnX, 140}, 96);
  kit::Label(contents, kit::Key("Games_RichestChef"), {kColumnX, 66}, {400, 48},
             kit::kHeading.Sized(36).Tinted(kit::kRose));
  Node& card = kit::Card(contents, {kColumnX, -66}, {400, 170}, kit::CardLook::kGold);
  kit::Label(card, kit::Key("Games_Score"), {0, 46}, {350, 46}, kit::kCaption);
  const auto coins = kit::Pill(card, "coin", {10, -22}, 210);
  coins.node.SetScale(1.4f);
  coins.value.SetNumber(score);
  kit::Label(contents, kit::Key("Games_ThisDevice"), {kColumnX, -182}, {380, 32}, kit::kCaption);
}

}  // namespace zorvas
