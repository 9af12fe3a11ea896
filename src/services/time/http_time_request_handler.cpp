/*
 * Each request gets its own child node, whose routine sends the HTTP transfer, checks it once a
 * frame until it is done and hands the body to the parser. A plausible time sets the shared
 * clock's offset; a failed transfer is logged, and an unusable body is dropped silently.
 */
#include "services/time/http_time_request_handler.h"

#include "model/text/replace_all.h"
#include "model/time/shared_clock.h"
#include "platform/host.h"
#include "services/wire/text_numbers.h"

namespace zorvas {
namespace {

constexpr double kTimeoutSeconds = 10;
constexpr std::size_t kMaxReplyBytes = 64 << 10;
constexpr char kMarker[] = "OK_";

// The calendar's years 1 to 9999; anything else would overflow the shared clock.
constexpr std::int64_t kEarliestSeconds = -62'135'596'800;
constexpr std::int64_t kLatestSeconds = 253'402'300'799;

}  // namespace

void HttpTimeRequestHandler::addHttpRequest(HTTP_STATE) {
  Node& node = GetNode().AddChild("request");
  HttpTimeRequest& request = node.Add<HttpTimeRequest>();
  node.Wake();
  request.request(Config().Text("/servers/web") + kPath);
}

// Taken by value because the routine is still running after request() has returned, when the
// caller's temporary text is gone.
Routine HttpTimeRequest::WaitForRequest(std::string url) {
  const platform::HttpHandle transfer = Http().Send({.url = url,
                                                     .redirects = platform::Redirects::kAnywhere,
                                                     .timeoutSeconds = kTimeoutSeconds,
                                                     .maxReplyBytes = kMaxReplyBytes});
  while (!transfer->done) co_await NextFrame{};
  if (transfer->ReplyArrived()) {
    tarvoApiResponce(transfer->body);
  } else {
    Log("Intenet error  :  {}", transfer->error);
  }
}

void HttpTimeRequest::tarvoApiResponce(const std::string& data) {
  if (data.find(kMarker) == data.npos) return;
  // The rest must be one whole number: "OK_1700000000" gives 1700000000, "OK_12x" gives nothing.
  const auto seconds = ParseDecimal<std::int64_t>(ReplaceAll(data, kMarker, ""));
  if (!seconds || *seconds < kEarliestSeconds || *seconds > kLatestSeconds) return;

  // Offset and flag are set before the signal, so that its listeners already find the corrected
  // clock.
  SharedClock::DifferenceTime = SharedClock::getDiffernceFromServerTime(*seconds);
  SharedClock::SERVER_TIME_READY = true;
  HttpTimeRequestHandler::Instance().serverTimeReady();
  Log("Server time {}, device time {}, difference {} s", *seconds, WallClock().UnixSeconds(),
      SharedClock::DifferenceTime);
}

}  // namespace zorvas
