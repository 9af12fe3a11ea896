/*
 * Works out from the running lesson and its step whether guests may come, whether an order is
 * awaited and whether the clocks stand still.
 */
#include "kitchen/customers/lesson_rules.h"

#include "kitchen/lessons/help_generator.h"

namespace zorvas {
namespace {

// The shelf's lesson first has a dish cooked and put away.
constexpr int kStorageOrderStep = 4;

bool IsFirstLesson(HELP_ID lesson) {
  return lesson == HELP_ID::HELP_OMLET_ID || lesson == HELP_ID::HELP_TEA_ID;
}

bool AtOrderStep(HELP_ID lesson) {
  // Needs a HelpGenerator, so the callers test the lesson first.
  return HelpGenerator::Instance()->stepCount == (lesson == HELP_ID::HELP_STORAGE_ID ? kStorageOrderStep : 0);
}

}  // namespace

bool LessonAllowsSpawn(int spawnCount) {
  const HELP_ID lesson = HelpGenerator::RunningHelp();
  // The omelet and tea lessons admit guests throughout their order step, other lessons just the
  // level's first.
  return lesson == HELP_ID::NONE || (AtOrderStep(lesson) && (IsFirstLesson(lesson) || spawnCount == 0));
}

bool LessonAwaitsCustomer() {
  const HELP_ID lesson = HelpGenerator::RunningHelp();
  return (IsFirstLesson(lesson) || lesson == HELP_ID::HELP_STORAGE_ID) && AtOrderStep(lesson);
}

bool LessonStopsClocks() { return IsFirstLesson(HelpGenerator::RunningHelp()); }

}  // namespace zorvas
