/*
 * Lays the text out when it is needed and keeps the result until the text, font, box or wanted
 * size changes. LaidOut calls Wrap at ever smaller sizes until the lines fit, then evens them out.
 * InkBounds, Fits and Draw all work from that layout, so what is checked is what is drawn.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <sstream>

#include "engine/drawing/painter.h"
#include "engine/node.h"

namespace zorvas {
namespace {

// Lines are measured at one size and scaled, so the layout is the same in every window.
constexpr int kMeasuringSize = 96;
// Fits fails for a text shrunk below this, unless its style asks for a smaller size and gets it.
constexpr float kSmallestReadable = 12;
// Shrinking stops at or just below this size, whether the text fits or not.
constexpr float kSmallest = 6;

// In ems.
constexpr float kLinePitch = 1.28f;
constexpr float kDevanagariLinePitch = 1.5f;
constexpr float kBaselineBelowMiddle = 0.37f;

// For texts without a font of their own. LaidOut compares the font itself, so a new default
// reaches them at their next layout.
Font defaultFont;

// Devanagari has vowel signs above and below the line. Its consonants begin with these bytes in UTF-8.
float LinePitch(const std::string& text) {
  // One such letter widens the pitch of the whole text, so its lines stay evenly spaced.
  return text.find("\xe0\xa4") == text.npos ? kLinePitch : kDevanagariLinePitch;
}

float BlockHeight(const std::string& text, std::size_t lines, float size) {
  // The first line counts one size and each further line one pitch: three lines at size 20 with
  // pitch 1.28 make 71.2.
  return size * (1 + LinePitch(text) * (static_cast<float>(lines) - 1));
}

}  // namespace

void Text::SetText(std::string text, Font font) {
  SetText(std::move(text));
  SetFont(std::move(font));
}

void Text::SetDefaultFont(Font font) { defaultFont = std::move(font); }

// Breaks the text into lines at the layout's size; false when they overflow the box.
bool Text::Wrap(Layout& layout) {
  const auto measured = [&](std::string line) {
    const float width = TheFonts().Measure(line, kMeasuringSize, layout.font.file).width;
    // A width of 480 at the measuring size becomes 120 at size 24.
    return Line{std::move(line), width * layout.size / kMeasuringSize};
  };
  // A box side of 0 or less sets no limit.
  const auto narrowEnough = [&](const Line& line) { return layout.box.x <= 0 || line.width <= layout.box.x; };

  layout.lines.clear();
  std::istringstream paragraphs(layout.text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    layout.lines.push_back(measured(paragraph));
    if (narrowEnough(layout.lines.back())) continue;

    // Too wide as a whole, so the paragraph starts again from an empty line and is filled word by
    // word.
    layout.lines.back() = {};
    std::istringstream words(paragraph);
    for (std::string word; std::getline(words, word, ' ');) {
      Line& line = layout.lines.back();
      Line longer = measured(line.text.empty() ? word : line.text + ' ' + word);
      // A word wider than the box still gets a line to itself, and the final check then reports
      // the overflow.
      if (line.text.empty() || narrowEnough(longer)) {
        line = std::move(longer);
      } else {
        layout.lines.push_back(measured(word));
      }
    }
  }
  return std::ranges::all_of(layout.lines, narrowEnough) &&
         (layout.box.y <= 0 || BlockHeight(layout.text, layout.lines.size(), layout.size) <= layout.box.y);
}

const Text::Layout& Text::LaidOut() const {
  const Font& font = font_ ? *font_ : defaultFont;
  const Vec2 box = GetNode().Size();
  // Of the style only the size matters here; alignment, colours and outline are read when drawing.
  if (layout_.text == text_ && layout_.font == font && layout_.box == box &&
      layout_.wantedSize == style.size) {
    return layout_;
  }
  layout_ = {.text = text_, .font = font, .box = box, .wantedSize = style.size, .size = style.size};
  // Steps are about a twentieth, rounded up: 50, 47, 44. A step is at least 1, so the loop ends.
  while (!(layout_.fits = Wrap(layout_)) && layout_.size > kSmallest)
    layout_.size -= std::ceil(layout_.size / 20);

  // Even out wrapped lines, so that no word is left alone on the last.
  const bool wrapped = std::ssize(layout_.lines) > std::ranges::count(text_, '\n') + 1;
  for (Layout narrower = layout_; wrapped && layout_.fits;) {
    // Asks for a box just under the widest line, so that at least one word must move: a widest
    // line of 300 tries 299.
    narrower.box.x = std::ranges::max_element(layout_.lines, {}, &Line::width)->width - 1;
    // Stops once a word no longer fits or another line is needed, keeping the last good lines.
    // Only the copy's box shrinks; layout_ keeps the real one for alignment and for the comparison
    // above.
    if (narrower.box.x <= 0 || !Wrap(narrower) || narrower.lines.size() > layout_.lines.size()) break;
    layout_.lines = narrower.lines;
  }
  return layout_;
}

Vec2 Text::LineStart(const Layout& layout, int line) const {
  const float width = layout.lines[line].width;
  const float x = style.align == Align::kLeft    ? -layout.box.x / 2
                  : style.align == Align::kRight ? layout.box.x / 2 - width
                                                 : -width / 2;
  // Three lines give 1, 0 and -1, which centres the block on the node's middle.
  const float linesAboveMiddle = static_cast<float>(layout.lines.size() - 1) / 2 - static_cast<float>(line);
  return {x, (linesAboveMiddle * LinePitch(layout.text) - kBaselineBelowMiddle) * layout.size};
}

Rect Text::InkBounds() const {
  const Layout& layout = LaidOut();
  if (layout.lines.empty()) return {};
  const auto widest = std::ranges::max_element(layout.lines, {}, &Line::width);
  const float left = LineStart(layout, static_cast<int>(widest - layout.lines.begin())).x;
  // The widest line spans the others under each alignment, so its start and width are enough.
  return Rect::Around({left + widest->width / 2, 0},
                      {widest->width, BlockHeight(layout.text, layout.lines.size(), layout.size)});
}

bool Text::Fits() const {
  const Layout& layout = LaidOut();
  const auto complete = [&](const Line& line) {
    return TheFonts().Measure(line.text, kMeasuringSize, layout.font.file).complete;
  };
  // A style of 30 may shrink to 12; one of 10 may not shrink at all.
  return layout.fits && layout.size >= std::min(kSmallestReadable, style.size) &&
         std::ranges::all_of(layout.lines, complete);
}

void Text::Draw(Painter& painter, const Affine& toScreen, Color tint) const {
  const Layout& layout = LaidOut();
  const auto drawLines = [&](float outline, Color color) {
    for (int line = 0; line < std::ssize(layout.lines); ++line) {
      painter.DrawLine(layout.lines[line].text, layout.font.file, layout.size, outline,
                       LineStart(layout, line), toScreen, color * tint);
    }
  };
  // Drawn first to lie behind the letters, and shrunk with them: an outline of 4 for size 40
  // becomes 3 at size 30.
  if (style.outline > 0) drawLines(style.outline * layout.size / style.size, style.outlineColor);
  drawLines(0, style.color);
}

}  // namespace zorvas
