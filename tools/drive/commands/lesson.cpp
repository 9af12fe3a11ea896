#include "drive/command.h"
#include "kitchen/lessons/help_generator.h"

namespace zorvas::drive {
namespace {

// What the overlay shows: the lesson and its step, the ring's centre and, if the hand taps there, on what.
void DescribeLesson(Driver&, Arguments&, Answer& answer) {
  answer["lesson"] = ToInt(HelpGenerator::RunningHelp());
  if (HelpGenerator::RunningHelp() == HELP_ID::NONE) return;

  const HelpGenerator& lessons = *HelpGenerator::Instance();
  answer["step"] = lessons.stepCount;
  if (const Node& ring = *lessons.overlay->CircularObject; ring.Active()) {
    answer["ring"] = {std::lround(ring.ScreenPosition().x), std::lround(ring.ScreenPosition().y)};
  }
  if (const Node* asked = lessons.AskedTap()) answer["tap"] = asked->Name();
}

}  // namespace

void AddLessonCommands(Commands& commands) { commands["lesson"] = DescribeLesson; }

}  // namespace zorvas::drive
