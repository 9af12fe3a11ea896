#include "services/wire/json_session.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>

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
    // The session may stand among other cookies and attributes, and a stack that joins headers puts a ","
    // between them.
    for (const auto piece : std::views::split(std::string_view(value), ';')) {
      for (const auto part : std::views::split(std::string_view(piece.begin(), piece.end()), ',')) {
        const std::string_view pair(part.begin(), part.end());
        const std::size_t equals = pair.find('=');
        if (equals == pair.npos || trimmed(pair.substr(0, equals)) != kCookieName) continue;
        const std::string_view cookie = trimmed(pair.substr(equals + 1));
        // Every one is masked, also one that comes after the session began and one in quotes.
        platform::RegisterSecret(cookie);
        if (cookie.size() > 2 && cookie.front() == '"' && cookie.back() == '"')
          platform::RegisterSecret(cookie.substr(1, cookie.size() - 2));
        last = cookie;
      }
    }
  }
  // Within one reply the last one holds, as in a browser.
  if (sessionID_.empty() && last) sessionID_ = fmt::format("{}={}", kCookieName, *last);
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
