/*
 * Draws an emitter by recomputing every particle from the time and a seed, with no state kept
 * between frames.
 */
#include "engine/animation/particles.h"

#include "engine/animation/rig.h"
#include "engine/drawing/painter.h"
#include "engine/random.h"

namespace zorvas {
namespace {

// Shares of a particle's life.
constexpr float kFadeIn = 0.12f;
constexpr float kFadeOut = 0.35f;

const auto& PickFrom(const auto& items, Random& chance) {
  return items[chance.Range(0, static_cast<int>(items.size()))];
}

}  // namespace

void DrawParticles(const Emitter& emitter, double time, unsigned seed, Painter& painter,
                   const Affine& toScreen, Color tint) {
  const bool burst = emitter.burstClip >= 0;
  if (burst && time >= emitter.life) return;

  for (int i = 0; i < emitter.count; ++i) {
    // A stream staggers its particles evenly over one life: of 4, the third is half a life ahead
    // of the first. In a burst all have the same age.
    const double lives = time / emitter.life + (burst ? 0 : static_cast<double>(i) / emitter.count);
    const auto generation = static_cast<std::uint64_t>(lives);
    const auto share = static_cast<float>(lives - static_cast<double>(generation));
    const float age = share * emitter.life;

    // The generation changes at each rebirth, so a particle keeps its traits for one life and then
    // gets new ones. The order of the draws below matters too: moving one changes the traits of
    // the rest.
    Random chance((generation << 32) + (seed << 12) + static_cast<unsigned>(i));
    const Vec2 birthplace = emitter.area * Vec2{chance.Between(-0.5f, 0.5f), chance.Between(-0.5f, 0.5f)};
    const float heading = Radians(chance.Between(emitter.angle.x, emitter.angle.y));
    const Vec2 velocity =
        Vec2{std::cos(heading), std::sin(heading)} * chance.Between(emitter.speed.x, emitter.speed.y);
    const float turn = emitter.spin * chance.Between(-1, 1) * (age + 1);

    const Vec2 position = birthplace + velocity * age - Vec2{0, emitter.gravity * age * age / 2};
    const float scale = emitter.size.x + (emitter.size.y - emitter.size.x) * share;
    Color color = tint * PickFrom(emitter.tints, chance);
    // The smallest factor wins: at share 0.06 the fade-in gives 0.5.
    color.a *= std::min({1.f, share / kFadeIn, (1 - share) / kFadeOut});
    painter.DrawSprite(*PickFrom(emitter.sprites, chance),
                       toScreen * Affine::Of(position, turn, {scale, scale}), color);
  }
}

}  // namespace zorvas
