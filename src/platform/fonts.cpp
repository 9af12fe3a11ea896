/*
 * Turns one line of UTF-8 into a width or a white bitmap, with SDL_ttf doing the shaping.
 * State::Split() cuts the text into runs of one font and script; Measure() adds up their widths,
 * while Render() draws each run, lines them up on a common baseline and thickens the result with
 * Grow(). Opened fonts are cached in State by file and size, and runs borrow raw pointers from
 * that cache. A Line must therefore be used up before the next Split(), which may empty the cache.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <stdexcept>

#include "platform/sdl.h"

namespace zorvas::platform {
namespace {

const std::string kLatinFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
const std::string kDevanagariFont = "/usr/share/fonts/truetype/annapurna/AnnapurnaSIL-Bold.ttf";
// Its letters are small for their em.
constexpr float kDevanagariScale = 1.2f;
// Every size of a font is opened separately, and resizing the window asks for ever new ones.
constexpr std::size_t kMaxOpenFonts = 64;
constexpr char32_t kReplacementCharacter = 0xfffd;

// Takes the first character off a non-empty text.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc0) return kReplacementCharacter;
  int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
  // The lead byte keeps 5, 4 or 3 bits of the character for 1, 2 or 3 following bytes. The bytes
  // e0 a4 95 give 0, then 0x24, then 0x24 << 6 | 0x15 = 0x915.
  char32_t character = lead & (0x3f >> following);
  for (; following > 0; --following, text.remove_prefix(1)) {
    // The byte that does not fit stays in the text and starts the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (text.front() & 0x3f);
  }
  return character;
}

bool IsDevanagari(char32_t character) { return character >= 0x900 && character <= 0x97f; }
// The zero-width non-joiner and joiner affect how their neighbours are shaped, so Takes() keeps
// them in the current run.
bool IsJoiner(char32_t character) { return character == 0x200c || character == 0x200d; }

// A stretch of a line in one font and script, shaped as a whole.
struct Run {
  TTF_Font* font;
  bool devanagari;
  std::string text;

  // Spaces and punctuation stay in a Devanagari run, so that its words share one headline.
  bool Takes(char32_t character) const {
    const bool neutral = std::u32string_view(U" !,.:?").find(character) != std::u32string_view::npos;
    return IsJoiner(character) || (devanagari && neutral && TTF_GlyphIsProvided32(font, character));
  }

  // The script is a setting of the cached font, which runs of both scripts may share, so it is set
  // again before each measuring and drawing.
  void SelectScript() const { TTF_SetFontScriptName(font, devanagari ? "Deva" : "Latn"); }

  int Width() const {
    int width = 0;
    SelectScript();
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
  }

  Surface Draw() const {
    SelectScript();
    return Surface(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
  }

  // Rows above the baseline in the drawn run. SDL_ttf adds some, unannounced, for accents above the ascent.
  int Baseline() const {
    int baseline = TTF_FontAscent(font);
    for (std::string_view rest = text; !rest.empty();) {
      int top = 0;
      TTF_GlyphMetrics32(font, TakeCharacter(rest), nullptr, nullptr, nullptr, &top, nullptr);
      baseline = std::max(baseline, top);
    }
    return baseline;
  }
};

struct Line {
  std::vector<Run> runs;
  bool complete = true;
};

Bitmap TransparentWhite(int width, int height) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 255)};
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 0;
  return bitmap;
}

// Does not check bounds. In a bitmap 10 wide, the alpha of (2, 1) is byte (10 + 2) * 4 + 3 = 51.
auto& AlphaAt(auto& bitmap, int x, int y) { return bitmap.pixels[(y * bitmap.width + x) * 4 + 3]; }

void CopyAlpha(const SDL_Surface& from, Bitmap& to, int left, int top) {
  for (int y = 0; y < from.h; ++y) {
    // Blended text comes as 32-bit ARGB, hence the shift by 24 below. The pitch counts bytes and
    // may exceed the row's visible width.
    const auto* row = static_cast<const Uint32*>(from.pixels) + y * from.pitch / 4;
    for (int x = 0; x < from.w; ++x) AlphaAt(to, left + x, top + y) = row[x] >> 24;
  }
}

// Stamps a smooth disc on every edge pixel. The bitmap must have more than `radius` free pixels all round.
Bitmap Grow(const Bitmap& plain, float radius) {
  struct Reach {
    int dx, dy, gain;
  };
  std::vector<Reach> disc;
  const int reach = static_cast<int>(std::ceil(radius));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // What a pixel at this distance gains over the stamping one. With radius 2 a solid pixel
      // keeps 255 up to distance 2, and at (2, 1), 2.24 away, gives 255 - 60 = 195, which smooths
      // the rim. At -255 or less even a solid pixel would leave nothing.
      const int gain = static_cast<int>((radius - std::hypot(dx, dy)) * 255);
      if (gain > -255) disc.push_back({dx, dy, gain});
    }
  }

  Bitmap grown = plain;
  const auto solid = [&](int x, int y) { return AlphaAt(plain, x, y) == 255; };
  for (int y = 0; y < plain.height; ++y) {
    for (int x = 0; x < plain.width; ++x) {
      const int alpha = AlphaAt(plain, x, y);
      // A pixel with four solid neighbours lies inside a stroke, where the edge pixels' discs do
      // the growing. Alpha is read from `plain`, not `grown`, so that stamps do not grow in turn.
      if (alpha == 0 || (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1))) continue;
      for (const auto& [dx, dy, gain] : disc) {
        std::uint8_t& target = AlphaAt(grown, x + dx, y + dy);
        // The lower bound is the present value, so overlapping discs keep the strongest alpha and
        // never darken each other.
        target = std::clamp<int>(alpha + gain, target, 255);
      }
    }
  }
  return grown;
}

}  // namespace

struct Fonts::State {
  std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> open;

  State() { TTF_Init(); }
  ~State() {
    // The fonts must close before TTF_Quit(); left to the member's own destructor, they would
    // close after it.
    open.clear();
    TTF_Quit();
  }

  // Null if the file is not a font.
  TTF_Font* Font(const std::string& file, int size) {
    // A failed open stays in the map as null, so the file is not tried again until the cache is
    // cleared.
    const auto [entry, added] = open.try_emplace({file, size});
    if (added) {
      const float scale = file == kDevanagariFont ? kDevanagariScale : 1;
      // Rounds to the nearest pixel: a Devanagari size of 24 becomes 28.8 and opens as 29.
      entry->second.reset(TTF_OpenFont(file.c_str(), std::max(1, static_cast<int>(size * scale + 0.5f))));
      if (entry->second) TTF_SetFontHinting(entry->second.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return entry->second.get();
  }

  TTF_Font* FontFor(char32_t character, int size, const std::string& preferred) {
    for (const std::string* file : {&preferred, &kLatinFont, &kDevanagariFont}) {
      TTF_Font* font = file->empty() ? nullptr : Font(*file, size);
      if (font && TTF_GlyphIsProvided32(font, character)) return font;
    }
    return nullptr;
  }

  Line Split(std::string_view text, int size, const std::string& preferred) {
    // Only here, before this line has any runs, since clearing closes the fonts that runs point
    // to.
    if (open.size() > kMaxOpenFonts) open.clear();
    Line line;
    while (!text.empty()) {
      const std::string_view before = text;
      const char32_t character = TakeCharacter(text);
      if (line.runs.empty() || !line.runs.back().Takes(character)) {
        TTF_Font* font = FontFor(character, size, preferred);
        if (!font) {
          line.complete = false;
          font = Font(kLatinFont, size);
          // A character without a glyph is still drawn from the Latin font, as its missing-glyph
          // mark, but control characters are dropped.
          if (!font || character < ' ') continue;
        }
        const bool devanagari = IsDevanagari(character);
        // Latin runs grow here, as their Takes() accepts only joiners. The script is compared too,
        // because one preferred font may cover both.
        if (line.runs.empty() || line.runs.back().font != font || line.runs.back().devanagari != devanagari) {
          line.runs.push_back({font, devanagari});
        }
      }
      // Appends the character's original bytes, which are what TakeCharacter() took off the front.
      line.runs.back().text += before.substr(0, before.size() - text.size());
    }
    return line;
  }
};

Fonts::Fonts() : state_(std::make_unique<State>()) {
  constexpr int kAnySize = 24;
  for (const std::string& file : {kLatinFont, kDevanagariFont}) {
    if (!state_->Font(file, kAnySize)) throw std::runtime_error("The font " + file + " is not installed");
  }
}

// Defined here because State is incomplete in the header, where unique_ptr could not delete it.
Fonts::~Fonts() = default;

LineMetrics Fonts::Measure(std::string_view text, int size, const std::string& fontFile) {
  const Line line = state_->Split(text, size, fontFile);
  LineMetrics metrics{.complete = line.complete};
  for (const Run& run : line.runs) metrics.width += run.Width();
  return metrics;
}

LineImage Fonts::Render(std::string_view text, int size, int outline, const std::string& fontFile) {
  struct Piece {
    Surface picture;
    int baseline;
  };
  std::vector<Piece> pieces;
  int width = 0, above = 0, below = 0;
  for (const Run& run : state_->Split(text, size, fontFile).runs) {
    Piece piece{run.Draw(), run.Baseline()};
    if (!piece.picture) continue;
    width += piece.picture->w;
    above = std::max(above, piece.baseline);
    below = std::max(below, piece.picture->h - piece.baseline);
    pieces.push_back(std::move(piece));
  }

  // The fonts' boldest cuts are still too light beside the art's outlines.
  const float extraWeight = 0.015f * static_cast<float>(size);
  // One more than the strokes need, so that filtering fades the edge out.
  const int margin = static_cast<int>(std::ceil(extraWeight)) + std::max(outline, 0) + 1;
  Bitmap bitmap = TransparentWhite(width + 2 * margin, above + below + 2 * margin);
  int left = margin;
  for (const Piece& piece : pieces) {
    // Puts all baselines on one row: with baselines of 20 and 26, the first piece starts 6 rows
    // lower.
    CopyAlpha(*piece.picture, bitmap, left, margin + above - piece.baseline);
    left += piece.picture->w;
  }
  bitmap = Grow(bitmap, extraWeight);
  // Grows the already thickened strokes, so the outline shows `outline` pixels beyond the plain
  // image.
  if (outline > 0) bitmap = Grow(bitmap, static_cast<float>(outline));
  return {std::move(bitmap), {static_cast<float>(margin), static_cast<float>(margin + above)}};
}

}  // namespace zorvas::platform
