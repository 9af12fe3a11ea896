#include "model/text/kruti_dev.h"

#include <span>

namespace zorvas {
namespace {

struct Mapping {
  std::string_view from;
  std::string_view to;
};

// clang-format off
constexpr Mapping kGlyphs[] = {
    // Vowels.
    {"अ", "v"}, {"आ", "vk"}, {"इ", "b"}, {"ई", "bZ"}, {"उ", "m"}, {"ऊ", "Å"}, {"ऋ", "_"}, {"ए", ","},
    {"ऐ", ",s"}, {"ऍ", ",W"}, {"ओ", "vks"}, {"औ", "vkS"}, {"ऑ", "v‚"},
    // Consonants.
    {"क", "d"}, {"ख", "[k"}, {"ग", "x"}, {"घ", "?k"}, {"ङ", "³"}, {"च", "p"}, {"छ", "N"}, {"ज", "t"},
    {"झ", ">"}, {"ञ", "¥"}, {"ट", "V"}, {"ठ", "B"}, {"ड", "M"}, {"ढ", "<"}, {"ण", ".k"}, {"त", "r"},
    {"थ", "Fk"}, {"द", "n"}, {"ध", "/k"}, {"न", "u"}, {"प", "i"}, {"फ", "Q"}, {"ब", "c"}, {"भ", "Hk"},
    {"म", "e"}, {"य", ";"}, {"र", "j"}, {"ल", "y"}, {"ळ", "G"}, {"व", "o"}, {"श", "'k"}, {"ष", "\"k"},
    {"स", "l"}, {"ह", "g"},
    // Half forms.
    {"क्", "D"}, {"ख्", "["}, {"ग्", "X"}, {"घ्", "?"}, {"च्", "P"}, {"ज्", "T"}, {"झ्", "÷"}, {"ण्", "."},
    {"त्", "R"}, {"थ्", "F"}, {"ध्", "/"}, {"न्", "U"}, {"प्", "I"}, {"फ्", "¶"}, {"ब्", "C"}, {"भ्", "H"},
    {"म्", "E"}, {"य्", "¸"}, {"ल्", "Y"}, {"व्", "O"}, {"श्", "'"}, {"ष्", "\""}, {"स्", "L"}, {"ह्", "º"},
    {"क़्", "D+"}, {"ख़्", "[+"}, {"ग़्", "X+"}, {"ज़्", "T+"}, {"फ़्", "¶+"}, {"क्ष्", "{"}, {"त्त्", "Ù"}, {"त्र्", "«"},
    // Ligatures.
    {"क्ष", "{k"}, {"त्र", "="}, {"ज्ञ", "K"}, {"श्र", "J"}, {"क्र", "Ø"}, {"द्र", "æ"}, {"फ्र", "Ý"},
    {"क्त", "ä"}, {"त्त", "Ùk"}, {"द्द", "í"}, {"द्ध", ")"}, {"द्य", "|"}, {"द्व", "}"}, {"ट्ट", "ê"},
    {"ट्ठ", "ë"}, {"ड्ड", "ì"}, {"ड्ढ", "ï"}, {"ह्न", "à"}, {"ह्य", "á"}, {"ह्म", "ã"}, {"हृ", "â"},
    {"रु", "#"}, {"रू", ":"}, {"छ्र", "Nª"}, {"ट्र", "Vª"}, {"ड्र", "Mª"}, {"ढ्र", "<ª"}, {"्र", "z"},
    // Signs.
    {"ा", "k"}, {"ि", "f"}, {"ी", "h"}, {"ु", "q"}, {"ू", "w"}, {"ृ", "`"}, {"े", "s"}, {"ै", "S"},
    {"ो", "ks"}, {"ौ", "kS"}, {"ॉ", "‚"}, {"ॅ", "W"}, {"ं", "a"}, {"ँ", "¡"}, {"ः", "%"}, {"़", "+"},
    {"्", "~"}, {"ऽ", "·"}, {"\u200c", ""}, {"\u200d", ""},
    // Digits.
    {"०", "å"}, {"१", "ƒ"}, {"२", "„"}, {"३", "…"}, {"४", "†"}, {"५", "‡"}, {"६", "ˆ"}, {"७", "‰"},
    {"८", "Š"}, {"९", "‹"},
    // Punctuation, whose usual places hold letters. The font has no percent sign, so that is spelt out.
    {"।", "A"}, {"॥", "AA"}, {"?", "\\"}, {",", "]"}, {".", "-"}, {"-", "&"}, {":", "%"}, {";", "("},
    {"(", "¼"}, {")", "½"}, {"/", "@"}, {"+", "$"}, {"=", "¾"}, {"‘", "^"}, {"’", "*"}, {"“", "Þ"},
    {"”", "ß"}, {"%", " izfr'kr"},
};

// Letters that Unicode also has with the dot built in.
constexpr Mapping kDottedLetters[] = {
    {"\u0958", "क\u093c"}, {"\u0959", "ख\u093c"}, {"\u095a", "ग\u093c"}, {"\u095b", "ज\u093c"},
    {"\u095c", "ड\u093c"}, {"\u095d", "ढ\u093c"}, {"\u095e", "फ\u093c"}, {"\u095f", "य\u093c"},
};
// clang-format on

constexpr std::size_t kLetterBytes = 3;
constexpr std::string_view kHalant = "्";
constexpr std::string_view kNukta = "़";
constexpr std::string_view kShortI = "ि";
constexpr std::string_view kRa = "र";
constexpr std::string_view kReph = "र्";
constexpr std::string_view kShortIGlyph = "f";
constexpr std::string_view kRephGlyph = "Z";

// UTF-8 sorts as its code points do.
bool StartsWithin(std::string_view text, std::string_view first, std::string_view last) {
  const std::string_view letter = text.substr(0, kLetterBytes);
  return letter.size() == kLetterBytes && letter >= first && letter <= last;
}
bool StartsWithConsonant(std::string_view text) { return StartsWithin(text, "क", "ह"); }
bool StartsWithVowelSign(std::string_view text) { return StartsWithin(text, "ा", "ौ"); }

// A half form needs a consonant to lean on, and र hangs under the full form instead.
bool Applies(const Mapping& mapping, std::string_view text) {
  if (!text.starts_with(mapping.from)) return false;
  if (mapping.from == kHalant || !mapping.from.ends_with(kHalant)) return true;
  const std::string_view rest = text.substr(mapping.from.size());
  return StartsWithConsonant(rest) && !rest.starts_with(kRa);
}

// Longest match first.
std::string Substitute(std::string_view text, std::span<const Mapping> table) {
  std::string result;
  while (!text.empty()) {
    Mapping best{{}, text.substr(0, 1)};
    for (const Mapping& mapping : table) {
      if (mapping.from.size() > best.from.size() && Applies(mapping, text)) best = mapping;
    }
    result += best.to;
    text.remove_prefix(best.from.empty() ? 1 : best.from.size());
  }
  return result;
}

// The consonants joined by halants at the start of the text, with the vowel sign that follows them.
std::size_t SyllableLength(std::string_view text) {
  std::size_t length = 0;
  while (StartsWithConsonant(text.substr(length))) {
    length += kLetterBytes;
    if (text.substr(length).starts_with(kNukta)) length += kLetterBytes;
    if (!text.substr(length).starts_with(kHalant)) break;
    length += kLetterBytes;
  }
  return StartsWithVowelSign(text.substr(length)) ? length + kLetterBytes : length;
}

// The font is typed in the order it is seen: ि before its consonants, a leading र् after the whole syllable.
std::string InVisualOrder(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    std::string_view syllable = text.substr(0, StartsWithConsonant(text) ? SyllableLength(text) : 1);
    text.remove_prefix(syllable.size());

    const bool reph = syllable.starts_with(kReph) && StartsWithConsonant(syllable.substr(kReph.size()));
    if (reph) syllable.remove_prefix(kReph.size());
    if (syllable.ends_with(kShortI)) {
      result += kShortIGlyph;
      syllable.remove_suffix(kShortI.size());
    }
    result += syllable;
    if (reph) result += kRephGlyph;
  }
  return result;
}

}  // namespace

std::string ToKrutiDev(std::string_view text) {
  return Substitute(InVisualOrder(Substitute(text, kDottedLetters)), kGlyphs);
}

}  // namespace zorvas
