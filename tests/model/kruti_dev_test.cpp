#include "model/text/kruti_dev.h"

#include <gtest/gtest.h>

namespace zorvas {
namespace {

TEST(KrutiDev, ConvertsAndReorders) {
  const std::pair<const char*, const char*> cases[] = {
      {"भारत", "Hkkjr"},
      {"हिन्दी", "fgUnh"},
      {"स्थिति", "fLFkfr"},  // ि goes before the whole cluster
      {"प्रिय", "fiz;"},
      {"कर्म", "deZ"},
      {"कुर्सी", "dqlhZ"},  // र् goes after the vowel sign
      {"कीर्ति", "dhfrZ"},
      {"वर्षों", "o\"kksZa"},
      {"ग्राहक", "xzkgd"},  // no half form before र
      {"राष्ट्र", "jk\"Vª"},
      {"लक्ष्य", "y{;"},
      {"जगत्", "txr~"},
      {"शुरू", "'kq:"},
      {"चिट्ठी", "fpëh"},
      {"\u095bिद", "ft+n"},
      {"ज\u093cिद", "ft+n"},
      {"मुफ़्त", "eq¶+r"},
      {"हाँ, 10 दिन?", "gk¡] 10 fnu\\"},
      {"", ""},
      {"क\xe0\xa4", "d\xe0\xa4"},  // cut off inside a letter
  };
  for (const auto& [devanagari, glyphs] : cases) EXPECT_EQ(ToKrutiDev(devanagari), glyphs) << devanagari;
}

}  // namespace
}  // namespace zorvas
