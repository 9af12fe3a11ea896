/*
 * Chooses the chef's next visit by pricing each useful one in seconds and keeping the cheapest.
 * NextVisit builds a fresh Plan from one Sight, so nothing carries over to the next decision.
 * ServeOrders goes first, because it records whether a hand or a burner was lacking and Tidy acts
 * on that. Tidy also checks whether any visit has been offered so far, and CookAhead comes last
 * with the longest delays. All of them end in Offer, which adds the walking time and the place in
 * the queue.
 */
#include "drive/bot/plan.h"

#include <algorithm>
#include <limits>

#include "drive/bot/recipes.h"
#include "drive/bot/stock.h"
#include "kitchen/chef/chef.h"
#include "kitchen/customers/customer.h"
#include "machines/machine.h"
#include "machines/stations/toppings.h"

namespace zorvas::drive {
namespace {

using enum Stock::Place;
using enum Recipe::Way;
using Need = Stock::Need;
using Portion = Stock::Portion;

// How long a player puts each kind of visit off, in seconds of walking. The nearest by that measure is made.
struct Habits {
  // Only the differences matter, so a negative delay is fine: it puts a visit ahead of others that
  // are nearer.
  float rescue, start, fetch, top, serve, tidy, ahead;
  float perEarlierNeed;
};

// The kinds are whole seconds apart, so this is nearly a fixed ranking: a gap of 5 takes 5000
// pixels of walking to outweigh.
constexpr Habits kOneHanded{.rescue = 10,
                            .start = 20,
                            .fetch = 30,
                            .top = 0,
                            .serve = 0,
                            .tidy = 15,
                            .ahead = 50,
                            .perEarlierNeed = 1};
// Here the delays differ by fractions of a second, so distance often decides. Serving loses to
// fetching by 0.2, which 200 pixels make up for.
constexpr Habits kTwoHanded{.rescue = -0.5f,
                            .start = 0,
                            .fetch = 0.3f,
                            .top = 0.3f,
                            .serve = 0.5f,
                            .tidy = 0.6f,
                            .ahead = 5,
                            .perEarlierNeed = 0.08f};

constexpr float kWalkPixelsPerSecond = 1000;
// The warning flames of a burner are up.
constexpr int kScorching = 55;
constexpr size_t kHands = 2;

// Offers every visit that would do some good now, and keeps the best.
class Plan {
 public:
  Plan(const Sight& sight, const Skill& skill)
      : sight_(sight), stock_(sight), habits_(skill.usesBothHands ? kTwoHanded : kOneHanded) {}

  void ServeOrders();
  void Tidy();
  void CookAhead(RECEIPE_ID reserve);
  const ChefTarget* Best() const { return best_; }

 private:
  void Offer(const ChefTarget& target, float delay);
  void CarryOn(const Need& need);
  void Collect(const Need& need);
  void Start(const Recipe& recipe, float delay);
  void MoveBatch(const Portion& batch, RECEIPE_ID wanted, float delay);
  bool HasFreeHandFor(const Machine& machine);
  bool CanBeFinished(RECEIPE_ID held, RECEIPE_ID dish) const;
  const HandObject* ToppedAt(const Machine& machine) const;

  const Sight& sight_;
  const Stock stock_;
  const Habits& habits_;
  float queueDelay_ = 0;
  bool needsHand_ = false;
  bool needsBurner_ = false;
  const ChefTarget* best_ = nullptr;
  float bestCost_ = std::numeric_limits<float>::max();
};

void Plan::Offer(const ChefTarget& target, float delay) {
  const float walk = Distance(Chef::Instance()->GetNode().Position(), target.ChefStandPosition);
  const float cost = delay + queueDelay_ + walk / kWalkPixelsPerSecond;
  if (cost >= bestCost_) return;
  best_ = &target;
  bestCost_ = cost;
}

// The held dish that a visit there would change, or null.
const HandObject* Plan::ToppedAt(const Machine& machine) const {
  for (const HandObject& hand : sight_.held) {
    if (!hand.IsBurned() && machine.IsValidReceipe(hand.id)) return &hand;
  }
  return nullptr;
}

bool Plan::HasFreeHandFor(const Machine& machine) {
  // An empty hand is not enough: if the machine would change a dish already held, the visit brings
  // no new one.
  const bool free = sight_.held.size() < kHands && !ToppedAt(machine);
  // Once set, this stays set for the whole plan, and lets Tidy throw a spare dish away.
  needsHand_ |= !free;
  return free;
}

// Picking up a bun before its patty is ready would only tie up a hand.
bool Plan::CanBeFinished(RECEIPE_ID held, RECEIPE_ID dish) const {
  const Recipe* step = NextStep(held, dish);
  if (!step || step->way != kFinish) return true;
  // Each such dish already in hand has a claim on one ready portion. With one bun held and one
  // patty ready, 1 > 1 fails and no second bun is fetched.
  return sight_.Find(step->station)->ready > std::ranges::count(sight_.held, held, &HandObject::id);
}

void Plan::ServeOrders() {
  for (const Need& need : stock_.needs) {
    if (need.portion && need.portion->place == kHand) {
      CarryOn(need);
    } else if (need.portion) {
      Collect(need);
    } else if (const Recipe& recipe = FirstStepOf(need.dish); CanBeFinished(recipe.dish, need.dish)) {
      Start(recipe, recipe.way == kTake ? habits_.fetch : habits_.start);
    }
    // Added even when the need led to no offer, so a need's delay depends on its place in the list
    // alone.
    queueDelay_ += habits_.perEarlierNeed;
  }
  // Tidying and cooking ahead belong to no order and must not inherit the delay of the queue.
  queueDelay_ = 0;
}

void Plan::CarryOn(const Need& need) {
  const Recipe* step = NextStep(need.portion->dish, need.dish);
  // No step left means that the dish is what was ordered.
  if (!step) return Offer(*need.customer, habits_.serve);
  const Sight::Object& station = *sight_.Find(step->station);
  const HandObject* topped = ToppedAt(*station.machine);
  // The machine would work on the first held dish that fits. If that is not this need's dish, a
  // visit would change the wrong one, so a hand has to be cleared first.
  if (!topped || topped->id != need.portion->dish) {
    needsHand_ = true;
  } else if (step->way == kTop || station.ready > 0) {
    Offer(*station.machine, habits_.top);
  }
}

void Plan::Collect(const Need& need) {
  const Portion& portion = *need.portion;
  if (portion.place == kAssembler) return MoveBatch(portion, FirstStepOf(need.dish).dish, habits_.start);
  // Readiness is tested first, so that a portion still cooking does not report a lack of hands.
  if (!portion.ready || !HasFreeHandFor(*portion.machine)) return;
  const bool scorching = portion.place == kBurner && portion.machine->CurrentRecipeQuality() <= kScorching;
  // Offer adds queueDelay_ again, so subtracting it here makes a rescue equally urgent for every
  // need in the queue.
  Offer(*portion.machine, scorching ? habits_.rescue - queueDelay_ : habits_.fetch);
}

void Plan::MoveBatch(const Portion& batch, RECEIPE_ID wanted, float delay) {
  // The batch is not yet the dish wanted, so the raw ingredient is visited once more: a single
  // samosa waits and a double is needed.
  if (batch.dish != wanted) return Offer(*sight_.Find(RecipeOf(wanted).station)->machine, delay);
  needsBurner_ |= stock_.freeBurners == 0;
  if (batch.ready && stock_.freeBurners > 0) Offer(*batch.machine, delay);
}

void Plan::Start(const Recipe& recipe, float delay) {
  const Sight::Object& station = *sight_.Find(recipe.station);
  bool possible = false;
  if (recipe.assembler != ALL_MACHINE_IDS::NONE) {
    const Machine* assembler = sight_.Find(recipe.assembler)->machine;
    const auto batch = std::ranges::find(stock_.portions, assembler, &Portion::machine);
    // An assembler holds one batch at a time. If the one inside is promised to nobody, it is sent
    // on to a burner as it is, to make room.
    possible = batch == stock_.portions.end();
    // The only way to clear an assembler is through a fryer.
    if (!possible && !batch->promised) MoveBatch(*batch, batch->dish, delay);
  } else if (recipe.way == kLoadBurner) {
    possible = stock_.freeBurners > 0;
    needsBurner_ |= !possible;
  } else if (recipe.way == kTake) {
    // A cooker's portions are all in the stock, so none is left for this.
    possible = BaseDishAt(recipe.station) != RECEIPE_ID::NONE && HasFreeHandFor(*station.machine);
  } else {
    const Machine& cooker = *station.machine;
    const bool wouldStart =
        recipe.way == kStartEach ? cooker.SlotsIn(MACHINE_STATE::IDLE) > 0 : station.cooking == 0;
    // Asks the machine, not the sight, so portions that are ready but not yet noticed also block a
    // new start. A kStartEach cooker needs one idle slot, a kStartBatch cooker nothing cooking at
    // all.
    possible = wouldStart && cooker.SlotsIn(MACHINE_STATE::READY) == 0;
  }
  if (possible) Offer(*station.machine, delay);
}

// The shelf and the dustbin both take the dish that has been held longer, but the dustbin a burned one first.
void Plan::Tidy() {
  // A downloaded kitchen may have none.
  const auto* const dustbin = sight_.Find(ALL_MACHINE_IDS::DUSTBIN);
  // Relies on the stock listing held dishes first, so that its front is the one held longer. The
  // check for empty hands must come before it.
  const bool holdsSpare = !sight_.held.empty() && !stock_.portions.front().promised;
  if (dustbin && std::ranges::any_of(sight_.held, &HandObject::IsBurned)) {
    Offer(*dustbin->machine, habits_.top);
  } else if (holdsSpare && stock_.freeShelf) {
    // The shelf is preferred to the dustbin, as the dish can still be used from there.
    Offer(*stock_.freeShelf, habits_.tidy);
  } else if (dustbin && holdsSpare && !best_ &&
             (needsHand_ || (needsBurner_ && sight_.held.size() == kHands))) {
    // Throwing away is the last resort: no visit has been offered so far, and a need lacked a
    // hand, or lacked a burner while both hands are full.
    Offer(*dustbin->machine, habits_.tidy);
  }

  for (const Portion& portion : stock_.portions) {
    if (portion.place != kBurner || portion.promised || !portion.ready || sight_.held.size() == kHands)
      continue;
    const bool canBeSaved = !portion.burned && !holdsSpare;
    // A burned dish, or one for which there is no prospect of a shelf because a spare is already
    // held, stays on its burner until that burner is needed.
    if (canBeSaved || needsBurner_) Offer(*portion.machine, habits_.tidy);
  }
}

void Plan::CookAhead(RECEIPE_ID reserve) {
  for (const RECEIPE_ID keeps : {RECEIPE_ID::PANEER_TIKKA, RECEIPE_ID::JALEBI, RECEIPE_ID::R3_IDLI}) {
    // Start uses the station without a check, so a level that lacks it has to be skipped here.
    if (sight_.Find(RecipeOf(keeps).station)) Start(RecipeOf(keeps), habits_.ahead);
  }
  if (reserve == RECEIPE_ID::NONE) return;

  // A single batch waits in its assembler for ever, and can still be doubled.
  const Recipe& recipe = RecipeOf(reserve);
  const bool assembled = recipe.assembler != ALL_MACHINE_IDS::NONE;
  const auto isSpare = [&](const Portion& portion) {
    // Whatever occupies the assembler counts, promised or not, since a new batch could not go in
    // anyway.
    if (assembled) return portion.machine == sight_.Find(recipe.assembler)->machine;
    return !portion.promised && portion.place != kCooker;
  };
  const bool hasRoom = assembled || (stock_.freeShelf && stock_.freeBurners > 0);
  // One spare is enough, whether it is on the shelf, in a hand or on a burner.
  if (hasRoom && std::ranges::none_of(stock_.portions, isSpare)) Start(recipe, habits_.ahead);
}

}  // namespace

const ChefTarget* NextVisit(const Sight& sight, const Skill& skill, RECEIPE_ID reserve) {
  Plan plan(sight, skill);
  plan.ServeOrders();
  plan.Tidy();
  if (skill.cooksAhead) plan.CookAhead(reserve);
  return plan.Best();
}

}  // namespace zorvas::drive
