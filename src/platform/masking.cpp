#include "platform/masking.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvas::platform {
namespace {

constexpr char kMask[] = "***";
constexpr std::size_t kShortestSecret = 4;  // bytes
// Levels of escaping undone to find a secret that a server quoted in escapes of escapes. A line that goes
// deeper, as only hostile text does, is masked whole.
constexpr int kDeepestEscaping = 16;
// Bytes that looking beneath escapes may go through for one line, some milliseconds' work.
constexpr std::size_t kNestedBudget = 1 << 24;
constexpr std::size_t kLongestEscape = 12;  // a surrogate pair
// Comparisons that masking one line may cost. A line that some secret's spellings keep matching for longer,
// which only a hostile text does, is masked from there on to its end.
constexpr std::size_t kMaskingBudget = 1 << 22;

// One way in which a character may be written: as itself, escaped in a JSON text or encoded in an address.
// Hex digits and the JSON escape's "u" may come in either case. Each character of a `nested` spelling may in
// turn be written in any way that is not nested, as when an escaped text is quoted in another one.
struct Spelling {
  std::string text;
  bool anyCase = false;
  bool nested = false;
};
using Letter = std::vector<Spelling>;
// Beneath escapes a control stands as itself where the printed line has a space, and a space may be a "+".
char Normal(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f || c == '+' ? ' ' : c;
}

// A text to find in linear time, whatever the line: its border table, for each length of its start the
// longest proper end of that start that is also a start of the text.
struct Sought {
  std::string text;
  std::vector<std::size_t> border;

  explicit Sought(std::string wanted) : text(std::move(wanted)), border(text.size()) {
    for (std::size_t at = 1, length = 0; at < text.size(); ++at) {
      while (length > 0 && text[at] != text[length]) length = border[length - 1];
      if (text[at] == text[length]) ++length;
      border[at] = length;
    }
  }
  // How much of the text has been met when `c` follows `met` of it.
  std::size_t Step(std::size_t met, char c) const {
    if (met == text.size()) met = border[met - 1];
    while (met > 0 && text[met] != c) met = border[met - 1];
    return text[met] == c ? met + 1 : 0;
  }
};

struct Spelt {
  std::vector<const Letter*> letters;  // shared by all secrets, one for each character
  std::array<bool, 256> opens{};       // the bytes that a spelling may begin with
  // What the secret is once every escape is undone, as itself and as printed, each read as Normal() does.
  std::vector<Sought> plain;
  // So short that it guards nothing, and masked only where it stands alone, lest a server that chose "e"
  // blot out every word.
  bool whole = false;
};

// Every secret registered so far, spelt out once, for the rest of the process.
struct Secrets {
  std::mutex mutex;
  std::vector<std::string> texts;
  std::vector<Spelt> spelt;               // of each of `texts`
  std::map<std::string, Letter> letters;  // by the character's bytes, so that a long secret costs little
};

Secrets& TheSecrets() {
  static Secrets secrets;
  return secrets;
}

std::string Hex4(unsigned unit) { return fmt::format("\\u{:04x}", unit); }

// The UTF-8 sequence that starts `text`, and its code point; one byte alone when it is no sequence, or one
// that is too long, a surrogate or beyond Unicode.
std::pair<std::size_t, std::optional<char32_t>> NextCharacter(std::string_view text) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead < 0x80       ? 1
                             : lead >> 5 == 6  ? 2
                             : lead >> 4 == 14 ? 3
                             : lead >> 3 == 30 ? 4
                                               : 0;
  if (length == 0 || length > text.size()) return {1, std::nullopt};
  char32_t point = length == 1 ? lead : lead & (0x7f >> length);
  for (std::size_t at = 1; at < length; ++at) {
    if (byte(at) >> 6 != 2) return {1, std::nullopt};
    point = point << 6 | (byte(at) & 0x3f);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < kLeast[length] || (point >= 0xd800 && point < 0xe000) || point > 0x10ffff)
    return {1, std::nullopt};
  return {length, point};
}

// What a terminal or a reader of lines would take for more than text: controls, line and paragraph
// separators, and the marks that reorder text.
bool Unprintable(std::optional<char32_t> point) {
  if (!point) return true;  // no UTF-8
  const char32_t p = *point;
  return p < 0x20 || (p >= 0x7f && p <= 0x9f) || p == 0x61c || p == 0x200e || p == 0x200f ||
         (p >= 0x2028 && p <= 0x202e) || (p >= 0x2066 && p <= 0x2069);
}

// The ways of writing a character other than as itself.
Letter EscapesOf(std::string_view bytes, std::optional<char32_t> point, bool nested) {
  std::string percent;
  for (const unsigned char c : bytes) percent += fmt::format("%{:02X}", c);
  Letter escapes{{percent, true, nested}};
  if (!point) return escapes;
  if (*point == ' ') escapes.push_back({"+", false, nested});
  constexpr std::pair<char32_t, const char*> kShortEscapes[] = {{'"', "\\\""}, {'\\', "\\\\"}, {'/', "\\/"},
                                                                {'\b', "\\b"}, {'\f', "\\f"},  {'\n', "\\n"},
                                                                {'\r', "\\r"}, {'\t', "\\t"}};
  for (const auto& [escaped, escape] : kShortEscapes) {
    if (*point == escaped) escapes.push_back({escape, false, nested});
  }
  // As the JSON reader quotes a control in its messages.
  if (*point < 0x20)
    escapes.push_back({fmt::format("<U+{:04X}>", static_cast<unsigned>(*point)), true, nested});
  if (*point < 0x10000) {
    escapes.push_back({Hex4(*point), true, nested});
  } else {
    const char32_t offset = *point - 0x10000;
    escapes.push_back({Hex4(0xd800 + (offset >> 10)) + Hex4(0xdc00 + (offset & 0x3ff)), true, nested});
  }
  return escapes;
}

// How a character of a nested spelling may be written; with `anyCase`, a letter in either case.
const Letter& FormsOf(unsigned char c, bool anyCase) {
  static const auto forms = [] {
    std::array<std::array<Letter, 128>, 2> table;
    for (int c = 0; c < 128; ++c) {
      for (const bool either : {false, true}) {
        Letter& letter = table[either][c];
        const bool cased = either && std::isalpha(c);
        letter.push_back({std::string(1, static_cast<char>(c)), cased});
        for (const int form : cased ? std::vector{std::tolower(c), std::toupper(c)} : std::vector{c}) {
          const std::string bytes(1, static_cast<char>(form));
          for (Spelling& escape : EscapesOf(bytes, static_cast<char32_t>(form), false))
            letter.push_back(std::move(escape));
        }
      }
    }
    return table;
  }();
  return forms[anyCase][c & 0x7f];
}

// As the printed line holds it. A character that printing turns into a space may stand as one, or as two
// where a server broke a line with CR LF, and so may a space.
Letter SpellingsOf(std::string_view bytes, std::optional<char32_t> point) {
  Letter letter;
  const bool unprintable = Unprintable(point);
  if (!unprintable) letter.push_back({std::string(bytes)});
  if (unprintable || point == U' ') {
    if (unprintable) letter.push_back({" "});
    letter.push_back({"  "});
  }
  for (Spelling& escape : EscapesOf(bytes, point, true)) letter.push_back(std::move(escape));
  return letter;
}

void MayOpenWith(Spelt& spelt, const Spelling& spelling) {
  if (spelling.nested) {
    for (const Spelling& form : FormsOf(spelling.text.front(), spelling.anyCase)) MayOpenWith(spelt, form);
    return;
  }
  const auto first = static_cast<unsigned char>(spelling.text.front());
  spelt.opens[first] = true;
  if (spelling.anyCase) spelt.opens[std::tolower(first)] = spelt.opens[std::toupper(first)] = true;
}

// A text with a level of escapes undone, and for each of its bytes the stretch of the line that it came from.
struct Undone {
  std::string text;
  std::vector<std::pair<std::size_t, std::size_t>> from;
};

std::optional<unsigned> HexAt(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  unsigned value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    const char c = text[i];
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::tolower(c) - 'a' + 10);
  }
  return value;
}

std::string Utf8(char32_t point) {
  std::string bytes;
  if (point < 0x80) {
    bytes += static_cast<char>(point);
  } else if (point < 0x800) {
    bytes += {static_cast<char>(0xc0 | point >> 6), static_cast<char>(0x80 | (point & 0x3f))};
  } else if (point < 0x10000) {
    bytes += {static_cast<char>(0xe0 | point >> 12), static_cast<char>(0x80 | (point >> 6 & 0x3f)),
              static_cast<char>(0x80 | (point & 0x3f))};
  } else {
    bytes += {static_cast<char>(0xf0 | point >> 18), static_cast<char>(0x80 | (point >> 12 & 0x3f)),
              static_cast<char>(0x80 | (point >> 6 & 0x3f)), static_cast<char>(0x80 | (point & 0x3f))};
  }
  return bytes;
}

// A character as a web page writes it, which a server's error page may quote.
std::optional<std::pair<std::string, std::size_t>> EntityAt(std::string_view text) {
  constexpr std::pair<std::string_view, char> kNamed[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& [name, meant] : kNamed) {
    if (text.starts_with(name)) return {{std::string(1, meant), name.size()}};
  }
  const bool hex = text.size() > 2 && text[1] == '#' && std::tolower(text[2]) == 'x';
  const std::size_t digits = hex ? 3 : 2;
  if (text.size() <= digits || text[1] != '#') return std::nullopt;
  const std::size_t end = text.find(';', digits);
  constexpr std::size_t kLongestNumber = 7;
  if (end == text.npos || end == digits || end - digits > kLongestNumber) return std::nullopt;
  char32_t point = 0;
  for (const char c : text.substr(digits, end - digits)) {
    const auto byte = static_cast<unsigned char>(c);
    if (!(hex ? std::isxdigit(byte) : std::isdigit(byte))) return std::nullopt;
    point = point * (hex ? 16 : 10) +
            static_cast<char32_t>(std::isdigit(byte) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  if (point > 0x10ffff) return std::nullopt;
  return {{Utf8(point), end + 1}};
}

// The escape that starts at `at`, as the bytes it stands for and its length; none when there is none.
std::optional<std::pair<std::string, std::size_t>> EscapeAt(std::string_view text, std::size_t at) {
  constexpr std::string_view kShort = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
  if (text[at] == '%') {
    if (const auto byte = HexAt(text, at + 1, 2)) return {{std::string(1, static_cast<char>(*byte)), 3}};
  } else if (text.substr(at).starts_with("<U+")) {
    if (const auto point = HexAt(text, at + 3, 4); point && at + 7 < text.size() && text[at + 7] == '>')
      return {{Utf8(*point), 8}};
  } else if (text[at] == '&') {
    return EntityAt(text.substr(at));
  } else if (text[at] == '\\' && at + 1 < text.size()) {
    if (const std::size_t which = kShort.find(text[at + 1]); which != kShort.npos)
      return {{std::string(1, kMeant[which]), 2}};
    if (std::tolower(text[at + 1]) == 'x') {
      if (const auto byte = HexAt(text, at + 2, 2)) return {{std::string(1, static_cast<char>(*byte)), 4}};
    }
    const auto unit = std::tolower(text[at + 1]) == 'u' ? HexAt(text, at + 2, 4) : std::nullopt;
    if (!unit || (*unit >= 0xdc00 && *unit < 0xe000)) return std::nullopt;
    if (*unit < 0xd800 || *unit >= 0xdc00) return {{Utf8(*unit), 6}};
    const bool paired = at + 7 < text.size() && text[at + 6] == '\\' && std::tolower(text[at + 7]) == 'u';
    const auto low = paired ? HexAt(text, at + 8, 4) : std::nullopt;
    if (low && *low >= 0xdc00 && *low < 0xe000)
      return {{Utf8(0x10000 + ((*unit - 0xd800) << 10) + (*low - 0xdc00)), 12}};
  }
  return std::nullopt;
}

// Whether `rest`, the end of a text, starts an escape that the end cut short.
bool CutEscape(std::string_view rest) {
  const auto hex = [](std::string_view digits) {
    return std::ranges::all_of(digits,
                               [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
  };
  if (rest.starts_with('%')) return rest.size() < 3 && hex(rest.substr(1));
  if (rest.starts_with('<')) {
    const std::size_t opening = std::min<std::size_t>(rest.size(), 3);
    return rest.size() < 8 && std::string_view("<U+").starts_with(rest.substr(0, opening)) &&
           hex(rest.substr(opening));
  }
  if (rest.starts_with('&')) {
    constexpr std::size_t kLongestEntity = 11;  // &#x10FFFF;
    return rest.size() < kLongestEntity && std::ranges::all_of(rest.substr(1), [](char c) {
             return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '#';
           });
  }
  if (!rest.starts_with('\\')) return false;
  if (rest.size() == 1) return true;
  if (std::tolower(rest[1]) == 'x') return rest.size() < 4 && hex(rest.substr(2));
  if (std::tolower(rest[1]) != 'u') return false;
  if (rest.size() < 6) return hex(rest.substr(2));
  // A first half of a surrogate pair, waiting for the second.
  const auto unit = HexAt(rest, 2, 4);
  return unit && *unit >= 0xd800 && *unit < 0xdc00 && rest.size() < 12 &&
         (rest.size() == 6 || CutEscape(rest.substr(6)));
}

// Where the first escape was; none when the text holds none, and `out` is then left as it was.
std::optional<std::size_t> UndoEscapes(const Undone& in, Undone& out) {
  std::optional<std::size_t> first;
  out.text.clear();
  out.from.clear();
  for (std::size_t at = 0; at < in.text.size();) {
    const auto escape = std::string_view("%<\\&").find(in.text[at]) == std::string_view::npos
                            ? std::nullopt
                            : EscapeAt(in.text, at);
    const std::size_t length = escape ? escape->second : 1;
    const std::pair stretch{in.from[at].first, in.from[at + length - 1].second};
    if (escape && !first) first = stretch.first;
    for (const char c : escape ? escape->first : in.text.substr(at, 1)) {
      out.text += c;
      out.from.push_back(stretch);
    }
    at += length;
  }
  return first;
}

// The text with one level of escapes undone; itself when it holds none.
std::string UndoneOnce(std::string_view text) {
  Undone in{.text = std::string(text)}, out;
  for (std::size_t at = 0; at < text.size(); ++at) in.from.emplace_back(at, at + 1);
  return UndoEscapes(in, out) ? out.text : in.text;
}

Spelt Spell(std::string_view secret, std::map<std::string, Letter>& letters) {
  Spelt spelt;
  spelt.whole = secret.size() < kShortestSecret;
  // A secret that itself holds what reads as an escape is, once its line is undone, that undone too.
  for (std::string form : {std::string(secret), Printable(secret)}) {
    for (int depth = 0; depth <= kDeepestEscaping; ++depth, form = UndoneOnce(form)) {
      std::string normal = form;
      std::ranges::transform(normal, normal.begin(), Normal);
      if (std::ranges::find(spelt.plain, normal, &Sought::text) != spelt.plain.end()) break;
      spelt.plain.emplace_back(std::move(normal));
    }
  }
  while (!secret.empty()) {
    const auto [length, point] = NextCharacter(secret);
    const std::string bytes(secret.substr(0, length));
    auto found = letters.find(bytes);
    if (found == letters.end()) found = letters.emplace(bytes, SpellingsOf(bytes, point)).first;
    spelt.letters.push_back(&found->second);
    secret.remove_prefix(length);
  }
  for (const Spelling& spelling : *spelt.letters.front()) MayOpenWith(spelt, spelling);
  return spelt;
}

bool SameLetter(char a, char b, bool anyCase) {
  return anyCase ? std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b))
                 : a == b;
}

// Positions in a line, each held once, at a constant cost, since hostile text can make a great many.
class Ends {
 public:
  void Start(std::size_t lineSize, std::optional<std::size_t> first = std::nullopt) {
    ends_.clear();
    if (seen_.size() <= lineSize) seen_.assign(lineSize + 1, 0);
    if (++round_ == 0) {  // wrapped: no mark may look recent
      std::ranges::fill(seen_, 0);
      round_ = 1;
    }
    if (first) Add(*first);
  }
  void Add(std::size_t end) {
    if (seen_[end] == round_) return;
    seen_[end] = round_;
    ends_.push_back(end);
  }
  bool empty() const { return ends_.empty(); }
  auto begin() const { return ends_.begin(); }
  auto end() const { return ends_.end(); }

 private:
  std::vector<std::size_t> ends_;
  std::vector<unsigned> seen_;  // by position, the round that added it
  unsigned round_ = 0;
};

// Matching the secrets against one line.
struct Walk {
  std::string_view line;
  bool toTheEnd = false;  // a secret that the end of the line cuts short reaches to the end
  std::size_t budget = kMaskingBudget;
  bool reachesTheEnd = false;

  // Adds to `ends` where `text` ends when it is written from `at` on.
  void Compare(std::size_t at, std::string_view text, bool anyCase, Ends& ends) {
    if (budget == 0) return;
    --budget;
    const std::string_view rest = line.substr(at);
    const std::size_t compared = std::min(rest.size(), text.size());
    if (!std::equal(rest.begin(), rest.begin() + compared, text.begin(),
                    [anyCase](char a, char b) { return SameLetter(a, b, anyCase); })) {
      return;
    }
    if (compared == text.size()) {
      ends.Add(at + compared);
    } else if (toTheEnd) {
      reachesTheEnd = true;
    }
  }

  void Follow(std::size_t at, const Spelling& spelling, Ends& ends) {
    if (!spelling.nested) return Compare(at, spelling.text, spelling.anyCase, ends);
    thread_local Ends within, next;  // a nested spelling holds no further nesting
    within.Start(line.size(), at);
    for (const char c : spelling.text) {
      next.Start(line.size());
      for (const std::size_t from : within) {
        for (const Spelling& form : FormsOf(c, spelling.anyCase))
          Compare(from, form.text, form.anyCase, next);
      }
      if (next.empty() || reachesTheEnd) return;
      std::swap(within, next);
    }
    for (const std::size_t end : within) ends.Add(end);
  }

  // How far `secret` reaches when it is written from `start` on, each character in any of its spellings; 0
  // when it is not.
  std::size_t Reach(std::size_t start, const Spelt& secret) {
    thread_local Ends ends, next;  // kept, so that a line costs no allocation
    ends.Start(line.size(), start);
    for (const Letter* letter : secret.letters) {
      next.Start(line.size());
      for (const std::size_t at : ends) {
        for (const Spelling& spelling : *letter) Follow(at, spelling, next);
      }
      if (reachesTheEnd) return line.size();
      if (next.empty()) return 0;
      std::swap(ends, next);
    }
    return *std::ranges::max_element(ends);
  }
};

bool IsWordByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Whether the secret stands at `at`, as a short one must: not as part of a word.
bool StandsAlone(std::string_view text, std::size_t at, std::size_t size) {
  return (at == 0 || !IsWordByte(text[at - 1])) && (at + size >= text.size() || !IsWordByte(text[at + size]));
}

// Covers what the secrets are beneath escapes of escapes, however deep a server nested them; with
// `toTheEnd`, also a start of one that the end of the line cuts short. A line that nests deeper than any
// server does in earnest, or that would cost too much to look through, is covered whole.
void CoverNested(std::string_view line, const std::vector<Spelt>& secrets, bool toTheEnd,
                 std::vector<bool>& covered) {
  const auto cover = [&covered](std::size_t from, std::size_t to) {
    std::fill(covered.begin() + static_cast<std::ptrdiff_t>(from),
              covered.begin() + static_cast<std::ptrdiff_t>(to), true);
  };
  thread_local Undone level, next;
  thread_local std::string normal;
  level.text.assign(line);
  level.from.resize(line.size());
  for (std::size_t at = 0; at < line.size(); ++at) level.from[at] = {at, at + 1};
  std::size_t budget = kNestedBudget;
  for (int depth = 0; !secrets.empty(); ++depth) {
    const bool undone = UndoEscapes(level, next).has_value();
    if (undone && depth == kDeepestEscaping) return cover(0, line.size());
    // A line that holds no whole escape may still end within one, and is then looked through as it stands.
    if (!undone && (depth > 0 || !toTheEnd)) return;
    if (undone) std::swap(level, next);
    normal.resize(level.text.size());
    std::ranges::transform(level.text, normal.begin(), Normal);
    // Where the end cuts an escape short: what it would have stood for is unknown, so it is masked, and a
    // start of a secret may end just before it.
    std::size_t cut = normal.size();
    if (toTheEnd) {
      for (std::size_t at = normal.size() - std::min<std::size_t>(normal.size(), kLongestEscape - 1);
           at < normal.size(); ++at) {
        if (CutEscape(std::string_view(level.text).substr(at))) {
          cut = at;
          break;
        }
      }
      if (cut < normal.size()) cover(level.from[cut].first, line.size());
    }
    for (const Spelt& secret : secrets) {
      for (const Sought& sought : secret.plain) {
        const std::size_t cost = normal.size() + sought.text.size();
        if (cost > budget) return cover(0, line.size());
        budget -= cost;
        const bool whole = secret.whole || sought.text.size() < kShortestSecret;
        std::size_t met = 0, metAtCut = 0;
        for (std::size_t at = 0; at < normal.size(); ++at) {
          if (at == cut) metAtCut = met;
          met = sought.Step(met, normal[at]);
          const std::size_t start = at + 1 - met;
          if (met == sought.text.size() && (!whole || StandsAlone(level.text, start, met)))
            cover(level.from[start].first, level.from[at].second);
        }
        if (cut == normal.size()) metAtCut = met;
        if (toTheEnd && metAtCut > 0 && metAtCut < sought.text.size() && !whole)
          cover(level.from[cut - metAtCut].first, line.size());
      }
    }
    if (!undone) return;
  }
}

// Every stretch that some secret covers becomes one mask, so that secrets that overlap leave no piece.
std::string Masked(std::string_view line, const std::vector<Spelt>& secrets, bool toTheEnd) {
  std::vector<bool> covered(line.size());
  Walk walk{.line = line, .toTheEnd = toTheEnd};
  for (std::size_t at = 0; at < line.size(); ++at) {
    for (const Spelt& secret : secrets) {
      if (!secret.opens[static_cast<unsigned char>(line[at])]) continue;  // as almost everywhere, at once
      // Once the budget is spent, what was not yet looked at is masked.
      std::size_t end = walk.budget == 0 ? line.size() : walk.Reach(at, secret);
      if (walk.budget == 0) end = line.size();
      walk.reachesTheEnd = false;
      if (secret.whole && end > at && !StandsAlone(line, at, end - at)) continue;
      std::fill(covered.begin() + static_cast<std::ptrdiff_t>(at),
                covered.begin() + static_cast<std::ptrdiff_t>(std::max(at, end)), true);
    }
  }
  CoverNested(line, secrets, toTheEnd, covered);
  std::string text;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (!covered[at]) {
      text += line[at];
    } else if (at == 0 || !covered[at - 1]) {
      text += kMask;
    }
  }
  return text;
}

constexpr std::string_view kSchemeEnd = "://";

// What follows an address's "://" up to its path, query or fragment, or a character that no address holds.
std::string_view AuthorityAt(std::string_view text, std::size_t start) {
  const std::size_t end = text.find_first_of("/?#\\ \"<>^`{|}", start);
  return text.substr(start, (end == text.npos ? text.size() : end) - start);
}

// Every address without its user part ("user:password@"), which a configured address may hold; with
// `toTheEnd`, an address whose host the end cuts short loses all after "://", since it may be cut within one.
std::string WithoutUserParts(std::string_view text, bool toTheEnd) {
  std::string kept;
  for (std::size_t from = 0;;) {
    const std::size_t scheme = text.find(kSchemeEnd, from);
    if (scheme == text.npos) return kept.append(text.substr(from));
    const std::size_t start = scheme + kSchemeEnd.size();
    const std::string_view authority = AuthorityAt(text, start);
    kept.append(text.substr(from, start - from));
    if (toTheEnd && start + authority.size() == text.size()) return kept.append(kMask);
    const std::size_t at = authority.rfind('@');
    from = at == authority.npos ? start : start + at + 1;
  }
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string printed;
  printed.reserve(text.size());
  while (!text.empty()) {
    const auto [length, point] = NextCharacter(text);
    if (Unprintable(point)) {
      printed += ' ';
    } else {
      printed += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  return printed;
}

void RegisterSecret(std::string_view secret) {
  if (secret.empty()) return;
  Secrets& secrets = TheSecrets();
  const std::lock_guard lock(secrets.mutex);
  if (std::ranges::find(secrets.texts, secret) != secrets.texts.end()) return;
  secrets.texts.emplace_back(secret);
  secrets.spelt.push_back(Spell(secret, secrets.letters));
}

// A secret that the cut or the end of a `cutShort` text parts leaves no piece.
std::string Quotable(std::string_view text, std::size_t limit, bool cutShort) {
  std::size_t cut = std::min(text.size(), limit);
  while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
  const bool toTheEnd = cutShort || cut < text.size();
  const std::string printed = WithoutUserParts(Printable(text.substr(0, cut)), toTheEnd);
  Secrets& secrets = TheSecrets();
  const std::lock_guard lock(secrets.mutex);
  return Masked(printed, secrets.spelt, toTheEnd);
}

std::string UserSecret(std::string_view address) {
  const std::size_t scheme = address.find(kSchemeEnd);
  if (scheme == address.npos) return "";
  const std::string_view authority = AuthorityAt(address, scheme + kSchemeEnd.size());
  const std::size_t at = authority.rfind('@');
  if (at == authority.npos) return "";
  const std::string_view user = authority.substr(0, at);
  const std::size_t colon = user.find(':');
  const std::string_view secret = colon == user.npos ? user : user.substr(colon + 1);
  // As sent, with its escapes undone; masking finds it escaped again, as written.
  std::string sent;
  for (std::size_t at = 0; at < secret.size(); ++at) {
    const auto byte = secret[at] == '%' ? HexAt(secret, at + 1, 2) : std::nullopt;
    sent += byte ? static_cast<char>(*byte) : secret[at];
    if (byte) at += 2;
  }
  return sent;
}

std::string Excerpt(std::string_view text) {
  constexpr std::size_t kExcerptBytes = 64;
  return fmt::format("{} bytes: {}", text.size(), Quotable(text, kExcerptBytes, /*cutShort=*/true));
}

}  // namespace zorvas::platform
