#include "kitchen/lessons/help_generator.h"

#include "kitchen/lessons/step_stations.h"

namespace zorvas {

using enum HELP_POSTION_ID;

HELP_ID HelpGenerator::RunningHelp() {
  const HelpGenerator* lessons = Instance();
  return lessons && lessons->isShowingHelp ? lessons->helpId : HELP_ID::NONE;
}

void HelpGenerator::Report(HELP_POSTION_ID event) {
  if (RunningHelp() != HELP_ID::NONE && Instance()->GetStep().Step_Id == event) Instance()->IncrementStep();
}

void HelpGenerator::CheckForReciepeHelp() {}

void HelpGenerator::IncrementStep() {
  if (isShowingHelp && ++stepCount == std::ssize(currentHelpSteps_)) isShowingHelp = false;
}

bool HelpGenerator::IsInValidMachinePress(MACHINE_IDS machineId, ALL_MACHINE_IDS machineSubId) {
  if (!isShowingHelp) return false;
  const StepStation* station = StationOf(GetStep().Step_Id);
  if (!station || !station->Includes(machineId, machineSubId)) return true;
  IncrementStep();
  return false;
}

bool HelpGenerator::IsInValidCustomerPress() const {
  if (!isShowingHelp) return false;
  return GetStep().Step_Id != HELP_POS_CUSTOMER_CLICK && GetStep().Step_Id != HELP_POS_CUSTOMER_MONEY;
}

bool HelpGenerator::IsInRecipeBookPress() {
  if (!isShowingHelp) return false;
  if (GetStep().Step_Id != HELP_POS_RECIPEBOOK) return true;
  IncrementStep();
  return false;
}

}  // namespace zorvas
