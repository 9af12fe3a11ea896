#pragma once

#include "platform/geometry.h"

namespace zorvas::kit {

inline constexpr Color kInk = Color::Hex(0x4a2418);
inline constexpr Color kCream = Color::Hex(0xfffaf0);
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kGold = Color::Hex(0xffc933);
inline constexpr Color kOrange = Color::Hex(0xf08a24);
inline constexpr Color kRed = Color::Hex(0xe5432e);
inline constexpr Color kRose = Color::Hex(0xcf2f5a);
inline constexpr Color kTeal = Color::Hex(0x178a8a);
inline constexpr Color kGreen = Color::Hex(0x43a52f);
inline constexpr Color kBlue = Color::Hex(0x3f7fd1);
inline constexpr Color kWood = Color::Hex(0xc47a3d);
inline constexpr Color kBrown = Color::Hex(0x96561f);
inline constexpr Color kShade = Color::Hex(0x2b1020, 0.62f);

// The colours that buttons and bars are drawn in. docs/architecture.md says what each means.
enum class Tone { kGreen, kTeal, kRose, kOrange, kBlue, kGrey };

// As in the sprites' names.
constexpr const char* NameOf(Tone tone) {
  constexpr const char* kNames[] = {"green", "teal", "rose", "orange", "blue", "grey"};
  return kNames[static_cast<int>(tone)];
}

}  // namespace zorvas::kit
