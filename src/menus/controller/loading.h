#pragma once

namespace zorvas {

// Every loading panel plays on this trigger, for this long.
inline constexpr char kLoadingTrigger[] = "OpenGame";
inline constexpr float kLoadingSeconds = 1.25f;

}  // namespace zorvas
