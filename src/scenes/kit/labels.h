#pragma once

#include <string>

#include "engine/node.h"
#include "engine/ui/text.h"
#include "scenes/kit/palette.h"

namespace zorvas::kit {

// What a label starts with. A plain string is shown in the current language's font; leave it empty for a
// label that its screen fills.
struct Words {
  enum class Kind { kPlain, kKey, kVerbatim };

  Words() = default;
  Words(const char* plain) : text(plain) {}
  Words(std::string plain, Kind how = Kind::kPlain) : text(std::move(plain)), kind(how) {}

  std::string text;
  Kind kind = Kind::kPlain;
};

// A row of the translation table; the label follows the language by itself.
inline Words Key(std::string key) { return {std::move(key), Words::Kind::kKey}; }
// Numbers, names and English-only texts, now or later: the Hindi font may lack their letters.
inline Words Verbatim(std::string text = {}) { return {std::move(text), Words::Kind::kVerbatim}; }

// A text style that can be varied in place: kBody.Sized(22).Left().
struct Style : TextStyle {
  constexpr Style Sized(float em) const {
    Style style = *this;
    style.size = em;
    style.outline = outline * em / size;
    return style;
  }
  constexpr Style Tinted(Color tint) const {
    Style style = *this;
    style.color = tint;
    return style;
  }
  constexpr Style Aligned(Align side) const {
    Style style = *this;
    style.align = side;
    return style;
  }
  constexpr Style Left() const { return Aligned(Align::kLeft); }
  constexpr Style Right() const { return Aligned(Align::kRight); }
};

// Dark, for cream panels.
inline constexpr Style kHeading{{.size = 32}};
inline constexpr Style kBody{{.size = 26}};
inline constexpr Style kCaption{{.size = 20, .color = kBrown}};
// White with an outline, for anything else.
inline constexpr Style kTitle{{.size = 38, .color = kWhite, .outline = 3.5f}};
inline constexpr Style kOutlined{{.size = 26, .color = kWhite, .outline = 2.4f}};

// The words wrap and shrink to stay in `box`.
Text& Label(Node& parent, const Words& words, Vec2 at, Vec2 box, const TextStyle& style = kBody);
// One line of figures, filled with SetNumber or SetText.
Text& Number(Node& parent, Vec2 at, float width, const TextStyle& style = kBody);

}  // namespace zorvas::kit
