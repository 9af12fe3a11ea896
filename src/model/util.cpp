/*
 * Gathers small helpers for time, text, numbers and a connection check. The weekend test builds on
 * getCurrentMillis, so it follows the server-corrected clock. The connection check fetches a
 * configured page through GetHtmlFromUri and looks for a marker in it, so an answer from some
 * other page does not count.
 */
#include "model/util.h"

#include <cctype>
#include <chrono>
#include <cmath>

#include "model/progress/game_data.h"
#include "model/time/shared_clock.h"
#include "platform/host.h"

namespace zorvas {
namespace {

// The probe's marker must lie wholly within this many bytes of the page to be found.
constexpr size_t kProbeLength = 80;
constexpr double kProbeSeconds = 5;

// The cast matters because std::toupper is undefined for negative values, which bytes of non-ASCII
// text can be where char is signed.
char Upper(char letter) { return static_cast<char>(std::toupper(static_cast<unsigned char>(letter))); }
char Lower(char letter) { return static_cast<char>(std::tolower(static_cast<unsigned char>(letter))); }

}  // namespace

int64_t Util::getCurrentMillis() { return SharedClock::getServerCurrentMillis(); }

bool Util::isWeekend() {
  using namespace std::chrono;
  // The civil time is already local, so it is read as system time without a second zone shift, and
  // days change at local midnight.
  const sys_seconds now{seconds(SharedClock::ToCivil(getCurrentMillis()).ToSeconds())};
  const weekday today{floor<days>(now)};
  return today == Saturday || today == Sunday;
}

std::string Util::AppendString(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

std::string Util::randomString(int length) {
  std::string digits;
  for (int count = 0; count < length; ++count) digits += static_cast<char>('0' + GameData::getRandom(0, 10));
  return digits;
}

// Lowers the rest as well: "hELLO wORLD" becomes "Hello world".
std::string Util::UppercaseFirst(std::string text) {
  for (size_t at = 0; at < text.size(); ++at) text[at] = at == 0 ? Upper(text[at]) : Lower(text[at]);
  return text;
}

// Leaves other letters alone: "hELLO wORLD" becomes "HELLO WORLD". Only a space starts a new word.
std::string Util::UppercaseWords(std::string text) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (at == 0 || text[at - 1] == ' ') text[at] = Upper(text[at]);
  }
  return text;
}

// The limit is included, so 1.0 and 1.5 count as equal.
bool Util::isApproximatelyEqual(float a, float b) { return std::abs(a - b) <= tolerance; }

std::string Util::GetHtmlFromUri(const std::string& resource) {
  const platform::HttpHandle reply = Http().Send(
      {.url = resource, .redirects = platform::Redirects::kAnywhere, .timeoutSeconds = kProbeSeconds});
  Http().Wait(kProbeSeconds);
  const bool answered = reply->ReplyArrived() && reply->status >= 200 && reply->status <= 298;
  return answered ? reply->body.substr(0, kProbeLength) : std::string();
}

bool Util::isInternetAvailbale() {
  const std::string page = GetHtmlFromUri(Config().Text("/probe/url"));
  return !page.empty() && page.find(Config().Text("/probe/marker")) != std::string::npos;
}

}  // namespace zorvas
