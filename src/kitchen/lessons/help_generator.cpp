/*
 * Steps through one lesson at a time. OnUpdate follows the guest, shows the current step's cue and
 * ends a lesson that is stuck, while taps through the gates, events through Report and elapsed
 * time all advance it by IncrementStep. GetStep is valid only while isShowingHelp is true, so each
 * entry point tests that first.
 */
#include "kitchen/lessons/help_generator.h"

#include <algorithm>

#include "engine/ui/tap_target.h"
#include "engine/world.h"
#include "kitchen/chef/chef.h"
#include "kitchen/customers/customer.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/lessons/step_stations.h"
#include "machines/builders/machine_deseigner.h"
#include "machines/machine.h"
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"
#include "model/text/localization_manager.h"

namespace zorvas {
namespace {

using enum HELP_POSTION_ID;

// Longer than any dish cooks and any customer takes to come.
constexpr float kLongestStall = 40;

// The one object that the step can be done at now, or null.
Machine* MachineFor(HELP_POSTION_ID step) {
  const StepStation* station = StationOf(step);
  if (!station) return nullptr;
  for (Machine* machine : MachineDeseigner::Instance().Machines()) {
    if (machine->IsLocked() || !station->Includes(machine->MachineType(), machine->MachineId())) continue;
    // A station marked onceReady counts only while it has a ready slot, so the step has no target
    // until then.
    if (!station->onceReady || machine->SlotsIn(MACHINE_STATE::READY) > 0) return machine;
  }
  return nullptr;
}

bool Wants(const Customer& customer, RECEIPE_ID dish) {
  return customer.IsWaitingForOrder() && std::ranges::count(customer.RecipeList(), dish) > 0;
}

bool Holds(const Chef& chef, RECEIPE_ID dish) {
  return chef.leftHandObject.id == dish || chef.rightHandObject.id == dish;
}

}  // namespace

HELP_ID HelpGenerator::RunningHelp() {
  const HelpGenerator* lessons = Instance();
  return lessons && lessons->isShowingHelp ? lessons->helpId : HELP_ID::NONE;
}

void HelpGenerator::Report(HELP_POSTION_ID event) {
  // RunningHelp is NONE without an instance, so testing it first also guards the Instance() calls.
  if (RunningHelp() != HELP_ID::NONE && Instance()->GetStep().Step_Id == event) Instance()->IncrementStep();
}

void HelpGenerator::CheckForReciepeHelp() {
  const HELP_DATA* help = designer_.AtLevel(LevelDesigner::Instance().UserCurrentLevel());
  if (isShowingHelp || !help) return;

  CustomerManager& customers = *CustomerManager::Instance();
  if (help->occasion == HelpOccasion::ONCE) {
    if (GameData::Instance().IsStorageHelpCompleted()) return;
    GameData::Instance().setStorageHelpCompleted(true);
  } else {
    // NEW_DISH starts only while the dish is still listed as one to teach; ALWAYS skips that test.
    // Both then take the dish off the list.
    if (help->occasion == HelpOccasion::NEW_DISH && !customers.IsHelpReceipe(help->dish)) return;
    customers.RemoveHelpReceipe(help->dish);
  }
  CreateHelp(help->Help_Id);
}

void HelpGenerator::CreateHelp(HELP_ID id) {
  if (isShowingHelp || !GameData::Instance().FTUE) return;
  helpId = id;
  help_ = designer_.Find(id);
  // An unknown id leaves no lesson running; BeginStep still clears the counters and the overlay.
  isShowingHelp = help_ != nullptr;
  guest_ = nullptr;
  guestCame_ = false;
  BeginStep(0);
}

void HelpGenerator::IncrementStep() {
  if (!isShowingHelp) return;
  BeginStep(stepCount + 1);
  // In a lesson of three steps, the third call makes stepCount 3 and falls through to the end.
  if (stepCount < std::ssize(help_->HelpSteps)) return;
  // Must come before CreateHelp, which ignores requests while a lesson is running.
  EndHelp();
  if (help_->next != HELP_ID::NONE) CreateHelp(help_->next);
}

void HelpGenerator::BeginStep(int index) {
  stepCount = index;
  shownSeconds_ = 0;
  stalledSeconds_ = 0;
  // Clears the old cue at once, so that AskedTap does not name the finished step's target until
  // the next update.
  overlay->Show({});
}

void HelpGenerator::EndHelp() {
  isShowingHelp = false;
  overlay->Show({});
}

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId) {
  if (!isShowingHelp) return false;
  const Machine* expected = MachineFor(GetStep().Step_Id);
  // With nothing to point at, as while a dish cooks, every station is refused.
  if (!expected || expected->MachineType() != machineId || expected->MachineId() != machineSubId) return true;
  IncrementStep();
  return false;
}

// Unlike the other gates, this one leaves the step as it is when a tap passes; the serving or the
// payment ends it through Report.
bool HelpGenerator::IsInValidCustomerPress() const {
  if (!isShowingHelp) return false;
  return GetStep().Step_Id != HELP_POS_CUSTOMER_CLICK && GetStep().Step_Id != HELP_POS_CUSTOMER_MONEY;
}

bool HelpGenerator::IsInRecipeBookPress() {
  if (!isShowingHelp) return false;
  if (GetStep().Step_Id != HELP_POS_RECIPEBOOK || Constant::CurrentState() != Constant::GAMEPLAY) return true;
  IncrementStep();
  return false;
}

void HelpGenerator::OnUpdate() {
  if (!isShowingHelp) return;
  // Comes first, so that the checks and the cue below already know a guest who has just ordered.
  FollowGuest();
  if (Constant::CurrentState() != Constant::GAMEPLAY || Chef::Instance()->IsWalking()) {
    overlay->Show({});
  } else if (GetStep().Step_Id == HELP_POS_CUSTOMER_MONEY && !(guest_ && guest_->IsWaitingToPay())) {
    // The guest has paid or is gone, so there is no bill left to wait for and the step counts as
    // done.
    IncrementStep();
  } else if (!CanGoOn()) {
    EndHelp();
  } else {
    overlay->Show(CueOfStep());
    // Kept last, because it may end the step or the whole lesson, after which GetStep could throw.
    CountTime(overlay->Cue());
  }
}

void HelpGenerator::FollowGuest() {
  for (const Handle<Customer>& customer : CustomerManager::Instance()->Customers()) {
    // The first customer who wants the dish is kept for the whole lesson. guestCame_ stays true
    // after that guest leaves, so no other takes the place.
    if (guestCame_ || !Wants(*customer, help_->dish)) continue;
    guest_ = customer;
    guestCame_ = true;
  }
}

bool HelpGenerator::CanGoOn() const {
  if (stalledSeconds_ > kLongestStall) return false;
  const bool guestWaits = guest_ && Wants(*guest_, help_->dish);
  switch (GetStep().Step_Id) {
    case HELP_POS_CUSTOMER_MONEY:
    case HELP_POS_RECIPEBOOK: return true;
    // The chef must also still hold the dish, or there would be nothing to serve with this tap.
    case HELP_POS_CUSTOMER_CLICK: return guestWaits && Holds(*Chef::Instance(), help_->dish);
    // Before any guest has come the lesson may go on; afterwards only while that guest still waits
    // for the dish.
    default: return guestWaits || !guestCame_;
  }
}

HelpCue HelpGenerator::CueOfStep() const {
  const HELP_STEPS& step = GetStep();
  HelpCue cue;
  switch (step.Step_Id) {
    case HELP_POS_CUSTOMER:
    case HELP_POS_CUSTOMER_CLICK:
    case HELP_POS_CUSTOMER_MONEY:
      if (guest_) cue.target = guest_->collider->GetNode();
      break;
    case HELP_POS_RECIPEBOOK: cue.target = World::Current().Canvas().Find("RecipeBookButton"); break;
    default:
      if (Machine* machine = MachineFor(step.Step_Id)) cue.target = machine->GetNode();
  }
  // A cooking step keeps its words even without a target; any other step shows nothing until it
  // has one.
  if (!cue.target && step.Step_Id != HELP_POS_COOKING) return {};

  // A step with a waitTime ends by the clock, so it shows no hand and asks for no tap.
  cue.tap = cue.target && step.waitTime == 0;
  cue.words = step.line.empty() ? "" : Tr(step.line);
  cue.spoken = step.spoken;
  return cue;
}

// Counted here rather than by a delayed call, which could outlive its step and end a later one.
void HelpGenerator::CountTime(const HelpCue& cue) {
  // Stalls add up over the step, since only BeginStep resets them: 25 s and later 16 s without a
  // target make 41, past the limit of 40, and CanGoOn gives up.
  if (!cue.target) stalledSeconds_ += Time::Delta();
  // Time without a target does not count as shown, except for HELP_POS_NONE.
  if (cue.target || GetStep().Step_Id == HELP_POS_NONE) shownSeconds_ += Time::Delta();
  if (GetStep().waitTime > 0 && shownSeconds_ >= GetStep().waitTime) IncrementStep();
}

}  // namespace zorvas
