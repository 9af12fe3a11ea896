#pragma once

namespace zorvas {

class World;

void RegisterScenes(World& world);

}  // namespace zorvas
