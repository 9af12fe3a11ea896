#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/drawing/graphic.h"

namespace zorvas {

// A font file to try before the two default fonts, which between them cover Latin, Cyrillic and Devanagari.
struct Font {
  std::string file;

  bool operator==(const Font&) const = default;
};

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  float size = 26;
  Color color = Color::Hex(0x4a2418);
  float outline = 0;
  Color outlineColor = Color::Hex(0x4a2418);
  Align align = Align::kCentre;

  bool operator==(const TextStyle&) const = default;
};

// Words in the node's rectangle, centred vertically. They wrap at blanks where the height allows more lines,
// and shrink until they fit. A side of size 0 sets no limit.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle textStyle = {}) : style(textStyle), text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  void SetText(std::string text, Font font);
  void SetNumber(long long number) { SetText(std::to_string(number)); }
  void SetFont(Font font) { font_ = std::move(font); }
  // The font of every text that was given none.
  static void SetDefaultFont(Font font);

  // Around the words as they are laid out, in the node's coordinates.
  Rect InkBounds() const;
  // Inside the rectangle at a readable size, with a glyph for every character.
  bool Fits() const;

  void Draw(Painter& painter, const Affine& toScreen, Color tint) const override;

  TextStyle style;

 private:
  struct Line {
    std::string text;
    float width;
  };
  struct Layout {
    std::string text;
    Font font;
    Vec2 box;
    float wantedSize = -1;

    std::vector<Line> lines;
    float size = 0;
    bool fits = true;
  };

  const Layout& LaidOut() const;
  static bool Wrap(Layout& layout);
  Vec2 LineStart(const Layout& layout, int line) const;

  std::string text_;
  std::optional<Font> font_;
  mutable Layout layout_;
};

}  // namespace zorvas
