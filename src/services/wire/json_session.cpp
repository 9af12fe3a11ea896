#include "services/wire/json_session.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <vector>

#include "model/text/replace_all.h"
#include "platform/host.h"

namespace zorvas {
namespace {

constexpr double kTimeoutSeconds = 15;
constexpr std::size_t kMaxReplyBytes = 256 << 10;  // small enough to parse within a frame
constexpr std::string_view kCookieName = "PHPSESSID";

}  // namespace

platform::HttpHandle JsonSession::Post(const std::string& url, const std::string& jsonString) const {
  platform::HttpRequest request{.url = url,
                                .body = jsonString,
                                .headers = {{"Content-Type", "application/json"}},
                                .redirects = platform::Redirects::kSameOrigin,
                                .timeoutSeconds = kTimeoutSeconds,
                                .maxReplyBytes = kMaxReplyBytes};
  if (!sessionID_.empty()) request.headers.emplace_back("Cookie", sessionID_);
  return Http().Send(std::move(request));
}

namespace {

// The pairs of a header: split at ";", and at "," where a stack joined several headers, but not within a
// quoted value.
std::vector<std::string_view> CookiePairs(std::string_view header) {
  std::vector<std::string_view> pairs;
  bool quoted = false;
  std::size_t begin = 0;
  for (std::size_t at = 0; at <= header.size(); ++at) {
    const char c = at < header.size() ? header[at] : ';';
    if (c == '"') quoted = !quoted;
    if (c == ';' || (c == ',' && !quoted)) {
      pairs.push_back(header.substr(begin, at - begin));
      begin = at + 1;
      quoted = false;
    }
  }
  return pairs;
}

}  // namespace

void JsonSession::Mask(std::string_view cookie, bool always) {
  if (std::ranges::find(masked_, cookie) == masked_.end()) {
    if (masked_.size() >= kMaxMaskedCookies && !always) return;
    masked_.emplace_back(cookie);
  }
  platform::RegisterSecret(cookie);
  if (cookie.size() > 2 && cookie.front() == '"' && cookie.back() == '"')
    platform::RegisterSecret(cookie.substr(1, cookie.size() - 2));
}

bool JsonSession::AdoptCookie(const platform::HttpTransfer& reply) {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  constexpr std::string_view kBlank = " \t";
  const auto trimmed = [kBlank](std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlank);
    return first == text.npos ? std::string_view()
                              : text.substr(first, text.find_last_not_of(kBlank) - first + 1);
  };
  std::optional<std::string_view> last;
  for (const auto& [name, value] : reply.headers) {
    if (!std::ranges::equal(name, std::string_view("Set-Cookie"), sameLetter)) continue;
    for (const std::string_view pair : CookiePairs(value)) {
      const std::size_t equals = pair.find('=');
      if (equals == pair.npos || trimmed(pair.substr(0, equals)) != kCookieName) continue;
      const std::string_view cookie = trimmed(pair.substr(equals + 1));
      // An empty value holds no session, and one longer than a cookie may be is none either.
      if (cookie.empty() || cookie == "\"\"" || cookie.size() > kMaxCookieBytes) continue;
      // Masked also when it comes after the session began, up to a bound that a server cannot exhaust
      // memory or time with.
      Mask(cookie, false);
      last = cookie;
    }
  }
  // Within one reply the last one holds, as in a browser.
  if (sessionID_.empty() && last) {
    Mask(*last, true);
    sessionID_ = fmt::format("{}={}", kCookieName, *last);
  }
  return !sessionID_.empty();
}

std::string CompactJson(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::ordered_json JsonNumber(double value) {
  constexpr double kLargestPlain = 1e15;
  if (value == std::trunc(value) && std::abs(value) < kLargestPlain) return static_cast<std::int64_t>(value);
  return value;
}

std::string AbsoluteUrl(std::string base, int appId, const std::string& relative_url) {
  return ReplaceAll(std::move(base), "{0}", std::to_string(appId)) + relative_url;
}

}  // namespace zorvas
