#pragma once

namespace zorvas {

// kBack overshoots and settles; kStep jumps at the end.
enum class Ease { kLinear, kSmooth, kIn, kOut, kBack, kBounce, kStep };

// Maps a share of the time, 0 to 1, to a share of the way.
float Eased(Ease ease, float share);

}  // namespace zorvas
