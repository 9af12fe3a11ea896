#pragma once

namespace zorvas {

class World;

// Scene 0: starts the long-lived managers, and shows the title, the language question and the story.
void BuildStartupScene(World& world);

}  // namespace zorvas
