/*
 * Plays one level in a loop of short glances until the result screen is active. Each glance first
 * notes whether a lesson has ended, and then does one of three things: dismisses a popup, follows
 * the lesson's ring, or cooks by what Eyes reports and NextVisit advises. Taps share one timer,
 * which runs on real time because the game's clock may stand still. The outcome builds up along
 * the way and is completed from the game's own counters at the end.
 */
#include "drive/bot/level_player.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "drive/bot/dismiss.h"
#include "drive/bot/plan.h"
#include "drive/bot/recipes.h"
#include "drive/driver.h"
#include "engine/ui/tap_target.h"
#include "kitchen/chef/chef.h"
#include "kitchen/customers/customer.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/lessons/help_generator.h"
#include "kitchen/screens/hud_menu.h"
#include "kitchen/screens/result_screen.h"
#include "model/constant.h"
#include "model/design/level_designer.h"

namespace zorvas::drive {
namespace {

// Counted in real time, so a level that hangs while paused is given up as well.
constexpr double kLongestLevelSeconds = 900;
constexpr float kGlanceSeconds = 0.05f;

// One player at one level: glances at the screen, and taps when there is something to do and the finger is
// free.
class LevelPlayer {
 public:
  LevelPlayer(Driver& driver, const Skill& skill)
      : driver_(driver), skill_(skill), eyes_(skill.reactionSeconds) {}

  std::optional<LevelOutcome> Play(const std::function<bool()>& walksAway);

 private:
  void Glance();
  void FollowLesson();
  void Cook(const Sight& sight);
  void NoteLesson();
  RECEIPE_ID Reserve(const Sight& sight);
  bool FingerFree() const { return Time::RealNow() >= nextTap_; }
  void Tap(const Node& node);

  Driver& driver_;
  const Skill& skill_;
  Eyes eyes_;
  LevelOutcome outcome_;
  double nextTap_ = 0;

  HELP_ID lesson_ = HELP_ID::NONE;
  const Node* ringed_ = nullptr;
  double ringedSince_ = 0;
  // How much each burner dish has been seen in the order bubbles.
  std::map<RECEIPE_ID, int> demand_;
};

// Gives no outcome when the result screen is missing at the start or its handle turns null during
// play.
std::optional<LevelOutcome> LevelPlayer::Play(const std::function<bool()>& walksAway) {
  const double giveUp = Time::RealNow() + kLongestLevelSeconds;
  const Handle<ResultScreen> result = ResultScreen::Instance();
  while (result && !result->GetNode().Active()) {
    if (Time::RealNow() > giveUp) throw std::runtime_error("stuck at " + NameOf(Constant::CurrentState()));
    if (walksAway && walksAway()) return std::nullopt;
    const double before = Time::Now();
    // Read before the glance, since a tap may change the state. The time that passes is credited
    // to the state in which it began.
    const bool playing = Constant::CurrentState() == Constant::GAMEPLAY;
    Glance();
    driver_.Wait(kGlanceSeconds);
    if (playing) outcome_.seconds += Time::Now() - before;
  }
  if (!result) return std::nullopt;
  outcome_.stars = HudMenu::Instance()->CurrentStarCount();
  outcome_.coins = Constant::CurrentLevelCoin;
  outcome_.turnedAway =
      CustomerManager::Instance()->MaxCustomer() - CustomerManager::Instance()->SpawnCount();
  return outcome_;
}

void LevelPlayer::Glance() {
  NoteLesson();
  if (Constant::CurrentState() != Constant::GAMEPLAY || Time::Scale() == 0) {
    if (!FingerFree()) return;
    // A dismissed popup adds 1 and a miss adds 0, but the finger rests after either.
    outcome_.taps += DismissPopup(driver_);
    nextTap_ = Time::RealNow() + 1 / skill_.tapsPerSecond;
  } else if (lesson_ != HELP_ID::NONE) {
    FollowLesson();
  } else if (skill_.cooks) {
    // No look is taken during a lesson or a popup, so the times of first sight from the last look
    // still hold afterwards.
    Cook(eyes_.Look());
  }
}

void LevelPlayer::NoteLesson() {
  // Afterwards `ended` is the lesson of the previous glance and lesson_ the one running now, which
  // may be the same.
  const HELP_ID ended = std::exchange(lesson_, HelpGenerator::RunningHelp());
  if (ended == HELP_ID::NONE || ended == lesson_) return;
  // Only a completed lesson starts the next of its chain.
  const HelpDeiseigner lessons = HelpDeiseigner::Load(LevelDesigner::Instance().AreaIndex());
  if (lesson_ != HELP_ID::NONE ||
      HelpGenerator::Instance()->stepCount == std::ssize(lessons.Find(ended)->HelpSteps)) {
    outcome_.lessons.push_back(ToInt(ended));
  }
}

void LevelPlayer::FollowLesson() {
  const Node* asked = HelpGenerator::Instance()->AskedTap();
  // A ring that moves to another node, or goes out, starts the reaction time again.
  if (std::exchange(ringed_, asked) != asked) ringedSince_ = Time::Now();
  if (asked && Time::Now() - ringedSince_ >= skill_.reactionSeconds && FingerFree()) Tap(*asked);
}

void LevelPlayer::Cook(const Sight& sight) {
  // Comes before the check of the finger so that demand is counted on every look, not just on
  // those that may tap.
  const RECEIPE_ID reserve = Reserve(sight);
  if (!FingerFree()) return;
  // A bill is paid without the chef, so it can be tapped while she walks.
  if (!sight.paying.empty()) return Tap(sight.paying.front()->collider->GetNode());
  // The plan goes by what she holds now, which a visit still to come could change.
  if (Chef::Instance()->PendingVisits() > 0) return;

  const ChefTarget* target = NextVisit(sight, skill_, reserve);
  if (const auto* customer = dynamic_cast<const Customer*>(target)) return Tap(customer->collider->GetNode());
  if (target) Tap(target->GetNode());
}

RECEIPE_ID LevelPlayer::Reserve(const Sight& sight) {
  for (const Customer* customer : sight.ordering) {
    for (const RECEIPE_ID dish : customer->RecipeList()) {
      // Toppings are traced back to what is loaded on the burner, so an order for OMLET_CHEESE
      // counts towards OMLET. It counts again on each look: an order seen in 40 looks weighs 40,
      // and long waits weigh more.
      if (const Recipe& first = FirstStepOf(dish); first.way == Recipe::Way::kLoadBurner)
        ++demand_[first.dish];
    }
  }
  // The closed banner is up once the last customer has come.
  if (demand_.empty() || !CustomerManager::Instance()->AlowCustomerGeneration()) return RECEIPE_ID::NONE;
  // On a tie the dish with the lowest id wins, as the map is sorted by id.
  return std::ranges::max_element(demand_, {}, [](const auto& entry) { return entry.second; })->first;
}

void LevelPlayer::Tap(const Node& node) {
  nextTap_ = Time::RealNow() + 1 / skill_.tapsPerSecond;
  // When the node cannot be tapped, a popup may be covering it, so that is tried instead. The
  // pause set above applies even if both fail.
  if (driver_.TryTap(std::string(node.Name())) || DismissPopup(driver_)) ++outcome_.taps;
}

}  // namespace

std::optional<LevelOutcome> PlayLevel(Driver& driver, const Skill& skill,
                                      const std::function<bool()>& walksAway) {
  return LevelPlayer(driver, skill).Play(walksAway);
}

}  // namespace zorvas::drive
