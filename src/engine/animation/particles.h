#pragma once

#include "engine/affine.h"

namespace zorvas {

class Painter;
struct Emitter;

// Draws the particles as they are at `time`: since the burst, or since a stream began. `seed` tells emitters
// apart.
void DrawParticles(const Emitter& emitter, double time, unsigned seed, Painter& painter,
                   const Affine& toScreen, Color tint);

}  // namespace zorvas
