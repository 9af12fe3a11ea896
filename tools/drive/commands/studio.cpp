/*
 * Opens a bare scene with a plain wall and places animated rigs on it. `studio` should come first:
 * it mounts the content of two kitchens from a folder beside the executable and loads the scene.
 * Each `rig` then adds one node to the current stage.
 */
#include "drive/command.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "platform/files.h"

// For looking at rigs while drawing them.
namespace zorvas::drive {
namespace {

constexpr const char* kStudioScene = "studio";

void OpenStudio(Driver& driver, Arguments&, Answer&) {
  World& world = driver.GetWorld();
  for (const std::string kitchen : {"canteen", "cafe"}) {
    world.GetContent().Mount(kitchen,
                             FolderSource(platform::ExecutableFolder() + "/packages-src/" + kitchen));
  }
  world.RegisterScene(kStudioScene, [](World& studio) {
    studio.Stage().AddChild("Wall", {}, {4000, 4000}).Add<Image>(Color::Hex(0xd9c7ae));
  });
  world.LoadScene(kStudioScene);
  driver.Step();
}

// rig NAME X Y [SCALE] [PARAMETER=VALUE | TRIGGER]...
void PlaceRig(Driver& driver, Arguments& arguments, Answer&) {
  const std::string name = arguments.Word();
  Node& node = driver.GetWorld().Stage().AddChild(name, arguments.Point());
  // The scale is optional, so a first trigger that begins with a digit or a minus would be read as
  // one.
  if (arguments.NumberFollows()) node.SetScale(static_cast<float>(arguments.Number()));
  auto& animator = node.Add<Animator>(name);
  while (!arguments.Empty()) {
    const std::string word = arguments.Word();
    // "Mood=2" sets the integer Mood to 2, while "Wave" fires a trigger. The value gets its own
    // Arguments, so "Mood=x" throws just as a missing number does.
    if (const std::size_t sign = word.find('='); sign != word.npos) {
      animator.SetInteger(word.substr(0, sign), Arguments(word.substr(sign + 1)).Integer());
    } else {
      animator.SetTrigger(word);
    }
  }
  // Woken last, once its scale, parameters and triggers are set.
  node.Wake();
}

}  // namespace

void AddStudioCommands(Commands& commands) {
  commands["studio"] = OpenStudio;
  commands["rig"] = PlaceRig;
}

}  // namespace zorvas::drive
