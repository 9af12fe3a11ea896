// Changing single bytes nearly always breaks a text's syntax, so the values in it would go untried. Half of
// the mutations swap one whole number for an awkward value instead.

#include <cstdint>
#include <string>

#include "engine/random.h"

namespace {

// Edges of the int, 64-bit and floating-point ranges, plus values of another JSON type. 1e300 is
// too large for a float and 1e999 for a double.
constexpr const char* kAwkward[] = {"0",
                                    "-1",
                                    "-7",
                                    "0.5",
                                    "61",
                                    "1e38",
                                    "-1e38",
                                    "1e300",
                                    "1e999",
                                    "null",
                                    "true",
                                    "[]",
                                    "{}",
                                    "\"x\"",
                                    "2147483647",
                                    "-2147483648",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "18446744073709551615"};

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
  constexpr char kNumber[] = "0123456789-.";
  zorvas::Random chance(seed);
  std::string text(data, data + size);
  // The random offset gives later numbers their turn, but it can land inside one. In {"n":48},
  // offset 0 finds the 4 and replaces 48, while offset 6 finds the 8 and leaves the 4 in front of
  // the new value.
  const std::size_t start = text.find_first_of(kNumber, chance.Range(0, static_cast<int>(size)));
  if (start == text.npos || chance.Range(0, 2) == 0) return LLVMFuzzerMutate(data, size, room);

  // For a number at the very end the second search gives npos. The length is then far too large,
  // and replace() cuts it to what is left.
  text.replace(start, text.find_first_not_of(kNumber, start) - start,
               kAwkward[chance.Range(0, std::size(kAwkward))]);
  // Copies at most room bytes, so a text that has grown too long loses its end.
  return text.copy(reinterpret_cast<char*>(data), room);
}
