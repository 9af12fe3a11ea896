#include "services/analytics/analytics_request.h"

#include <nlohmann/json.hpp>

#include "platform/bounded_json.h"
#include "platform/log.h"
#include "services/analytics/custom_analytics.h"
#include "services/wire/harrowmint_constants.h"
#include "services/wire/reply.h"

namespace zorvas {
namespace {

using namespace HarrowmintConstants;
using enum ANALYTICS_STATE;

constexpr const char* kStateNames[] = {
    "CREATE_ANALYTICS_PROFILE",
    "UPDATE_OR_GET_ANALYTICS_PROFILE",
    "CLOSE_SESSION",
    "UPDATE_GENERAL_PARAMETERS",
    "FIRE_EVENT",
    "GET_SESSION_EVENT",
};

std::string WithoutKey(const std::string& jsonString) {
  auto body = platform::ParseJson<nlohmann::ordered_json>(jsonString);
  if (!body.is_object()) return platform::Excerpt(jsonString);
  body.erase(ATTRIBUTE_SECRET_KEY);
  return CompactJson(body);
}

}  // namespace

void AnalyticsRequest::request(const std::string& url, ANALYTICS_STATE _state,
                               const nlohmann::ordered_json& jc) {
  state = _state;
  apiRequest(CompactJson(jc), url);
}

Routine AnalyticsRequest::apiRequest(std::string jsonString, std::string url) {
  CustomAnalytics& client = CustomAnalytics::Instance();
  const platform::HttpHandle transfer = client.session_.Post(url, jsonString);
  while (!transfer->done) co_await NextFrame{};

  if (transfer->ReplyArrived()) {
    if (!client.session_.AdoptCookie(*transfer)) {
      Log("sessionId Anaylytics: Exception the reply sets no session cookie");
    }
    responce(transfer->body);
  } else {
    Log("Analytics not reported {}", WithoutKey(jsonString));
    if (state == CREATE_ANALYTICS_PROFILE) client.IsAnalyticsStarted = false;
  }
  client.addHttpRequestbackToPool(*this);
}

void AnalyticsRequest::responce(const std::string& json) {
  CustomAnalytics& client = CustomAnalytics::Instance();
  // Written out anew, so that a secret that the server quotes in escapes is masked like any other.
  const nlohmann::ordered_json parsed = platform::ParseJson<nlohmann::ordered_json>(json);
  const std::string loggable = parsed.is_discarded() ? platform::Excerpt(json) : CompactJson(parsed);
  Log("---------{} {}", kStateNames[static_cast<int>(state)], loggable);
  const Reply reply = Reply::Parse(json);
  if (!reply.Ok()) Log("Analytics not reported {}", loggable);

  if (state == CREATE_ANALYTICS_PROFILE) {
    const std::optional<int> userId = reply[ATTRIBUTE_USER_ID].Number<int>();
    client.IsAnalyticsStarted = reply.Ok() && userId;
    if (client.IsAnalyticsStarted) client.OnProfileCreated(*userId);
  } else if (state == UPDATE_OR_GET_ANALYTICS_PROFILE) {
    client.IsAnalyticsStarted |= reply.Ok();
  } else if (state == CLOSE_SESSION) {
    client.session_.End();
  }
}

}  // namespace zorvas
