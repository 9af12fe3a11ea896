#include "services/wire/json_session.h"

#include <nlohmann/json.hpp>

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
  if (!sessionID_.empty()) return true;
  const std::string header = reply.Header("Set-Cookie");
  const std::size_t start = header.rfind(kCookieName);
  if (start == header.npos) return false;
  sessionID_ = header.substr(start, header.find_first_of(";\r\n", start) - start);
  if (const std::size_t equals = sessionID_.find('='); equals != sessionID_.npos)
    platform::RegisterSecret(sessionID_.substr(equals + 1));
  return true;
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
