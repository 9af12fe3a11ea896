#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zorvas {

// Small helpers for texts, numbers and time.
class Util {
 public:
  static constexpr float tolerance = 0.5f;

  // The corrected SharedClock value.
  static int64_t getCurrentMillis();
  static bool isWeekend();

  static std::string AppendString(std::initializer_list<std::string_view> pieces);
  static std::string AppendString(std::string_view first, std::string_view second) {
    return AppendString({first, second});
  }
  static std::string AppendString(std::string_view first, char second) { return std::string(first) + second; }
  // Of decimal digits.
  static std::string randomString(int length);
  // Both change the case of ASCII letters only.
  static std::string UppercaseFirst(std::string text);
  static std::string UppercaseWords(std::string text);

  static bool isApproximatelyEqual(float a, float b);
  static bool isApproximatelyEqual(int a, int b) { return a == b; }

  // The start of a page, or the empty text on any failure. Both block until the answer comes: not for use in
  // play.
  static std::string GetHtmlFromUri(const std::string& resource);
  // Whether the start of the configured probe page holds its marker.
  static bool isInternetAvailbale();
};

}  // namespace zorvas
