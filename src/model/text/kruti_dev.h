#pragma once

#include <string>
#include <string_view>

namespace zorvas {

// Turns Devanagari into the characters that draw it in a Kruti Dev 010 font, both in UTF-8: भारत becomes
// "Hkkjr". What the encoding has no other place for, such as digits and blanks, is left as it is.
std::string ToKrutiDev(std::string_view text);

}  // namespace zorvas
