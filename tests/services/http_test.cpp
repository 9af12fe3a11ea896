/*
 * Checks the HTTP client against real loopback servers: how transfers fail, stall, follow
 * redirects, report a status and stay offline. A test registers answers, sends requests and drives
 * the client with Wait, then reads the outcome from the handle that it kept. Where it matters
 * which requests went out, the server's recorded visits are the evidence, not the client's own
 * report.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include "services/fake_server.h"

namespace zorvas::platform {
namespace {

using Fault = FakeServer::Fault;

// One wait serves the whole set, so the transfers run side by side and a silent one must not hold
// up the rest. Bytes that did arrive, such as the first 5 of 10 before the cut, must not be left
// in the body.
TEST(HttpClient, EveryFaultEndsAsAnErrorWithoutABody) {
  FakeServer server;
  server.On("cut", {.body = "0123456789", .fault = Fault::kCutOff});
  server.On("stall", {.body = "0123456789", .fault = Fault::kStall});
  server.On("huge", {std::string(2000, 'x')});
  HttpClient http;
  const HttpHandle transfers[] = {
      http.Get(server.Address() + "cut"),
      http.Send({.url = server.Address() + "stall", .stallSeconds = 1}),
      http.Send({.url = server.Address() + "stall", .timeoutSeconds = 0.2, .stallSeconds = 1000}),
      http.Send({.url = server.Address() + "huge", .maxReplyBytes = 1000}),
      http.Get(kDeadAddress),
      http.Get("file:///etc/passwd"),
  };
  http.Wait(20);
  for (const HttpHandle& transfer : transfers) {
    EXPECT_TRUE(transfer->done && !transfer->error.empty() && transfer->body.empty())
        << &transfer - transfers;
  }
}

TEST(HttpClient, ASlowTransferThatMovesIsNotAStallAndShowsItsProgress) {
  FakeServer server;
  // The 40 bytes take about two seconds, so roughly 20 a second. That is longer than the stall
  // limit of one second but well above the 5 bytes a second that count as moving.
  server.On("slow", {.body = std::string(40, 'x'), .fault = Fault::kTrickle});
  HttpClient http;
  const HttpHandle transfer =
      http.Send({.url = server.Address() + "slow", .stallSeconds = 1, .stallBytesPerSecond = 5});
  // Short waits let the loop look at the progress between bytes; a client that jumped from 0 to 1
  // at the end would fail.
  bool seenUnderWay = false;
  while (!transfer->done) {
    http.Wait(0.01);
    seenUnderWay |= transfer->progress > 0 && transfer->progress < 1;
  }
  EXPECT_TRUE(transfer->ReplyArrivedWith2xx());
  EXPECT_TRUE(seenUnderWay);
}

TEST(HttpClient, ATrickleIsAStall) {
  FakeServer server;
  // Four bytes a second never fall silent, yet are too slow to count as moving. The whole body
  // would take 100 seconds, so a client that looked only for silence would still be busy when the
  // wait ends.
  server.On("trickle", {.body = std::string(400, 'x'), .fault = Fault::kTrickle, .secondsPerByte = 0.25});
  HttpClient http;
  const HttpHandle transfer = http.Send({.url = server.Address() + "trickle", .stallSeconds = 1});
  http.Wait(20);
  EXPECT_TRUE(transfer->done && !transfer->error.empty() && transfer->body.empty()) << transfer->error;
}

TEST(HttpClient, ARequestWithASecretFollowsRedirectsOnlyWithinItsServer) {
  FakeServer origin, elsewhere;
  const std::string here = origin.Address();
  // The same server and port under another name. Origins are compared by name, so this must count
  // as a different server although it leads to the same place.
  const std::string other = "http://localhost:" + here.substr(std::string("http://127.0.0.1:").size());
  origin.On("home", {"home"});
  origin.On("to-home", {.status = 307, .location = here + "home"});
  origin.On("to-other-name", {.status = 308, .location = other + "home"});
  origin.On("to-elsewhere", {.status = 307, .location = elsewhere.Address() + "away"});
  origin.On("see-home", {.status = 303, .location = "/home"});
  origin.On("loop", {.status = 302, .location = here + "loop"});
  origin.On("no-location", {.status = 301});
  elsewhere.On("away", {"away"});
  const struct {
    const char* path;
    Redirects redirects;
    const char* reached;  // empty when the transfer must not succeed
  } cases[] = {
      {"to-home", Redirects::kSameOrigin, "home"},    {"see-home", Redirects::kSameOrigin, "home"},
      {"to-elsewhere", Redirects::kSameOrigin, ""},   {"to-other-name", Redirects::kSameOrigin, ""},
      {"loop", Redirects::kSameOrigin, ""},           {"no-location", Redirects::kSameOrigin, ""},
      {"to-elsewhere", Redirects::kAnywhere, "away"}, {"no-location", Redirects::kAnywhere, ""},
  };
  HttpClient http;
  for (const auto& c : cases) {
    // Only the requests held to their own origin carry a body and a cookie. The ones that may go
    // anywhere have nothing to leak.
    const bool secret = c.redirects == Redirects::kSameOrigin;
    HttpRequest request{.url = here + c.path, .redirects = c.redirects};
    if (secret) request.body = "key", request.headers = {{"Cookie", "PHPSESSID=s3cr3t"}};
    const HttpHandle transfer = http.Send(request);
    http.Wait(20);
    // Any outcome but a 2xx reply counts as empty, so a refused redirect, a loop and a redirect
    // without a target are judged alike.
    EXPECT_EQ(transfer->ReplyArrivedWith2xx() ? transfer->body : "", c.reached) << c.path;
  }
  // The first request and five redirects followed, after which the client gives up.
  EXPECT_EQ(origin.Take("loop").size(), 6u);
  // Takes all visits at once. The only one allowed is from the case that may go anywhere; a second
  // would mean that a request with a secret had left its server.
  const auto visits = elsewhere.Take("");
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_TRUE(visits[0].body.empty() && visits[0].cookie.empty());
}

TEST(HttpClient, AnErrorPageArrivesButHasNo2xxStatus) {
  FakeServer server;
  server.On("page", {"page"});
  server.On("gone", {.body = "gone", .status = 503});
  server.On("moved", {.body = "moved", .status = 301});
  // Each path is also the body registered for it, so one string serves as both the request and the
  // expected text.
  const struct {
    const char* path;
    bool with2xx;
  } cases[] = {{"page", true}, {"gone", false}, {"moved", false}};
  HttpClient http;
  for (const auto& c : cases) {
    const HttpHandle transfer = http.Get(server.Address() + c.path);
    http.Wait(20);
    // Arriving and succeeding are separate questions: a 503 or a 301 without a target still
    // delivers its page, and only the 2xx check tells them from a success.
    EXPECT_TRUE(transfer->ReplyArrived()) << c.path;
    EXPECT_EQ(transfer->body, c.path);
    EXPECT_EQ(transfer->ReplyArrivedWith2xx(), c.with2xx) << c.path;
  }
}

TEST(HttpClient, OfflineContactsNobody) {
  FakeServer server;
  HttpClient http(/*offline=*/true);
  // The server is up and would answer with a 404, so a missing reply and an empty list of visits
  // can only come from the offline switch.
  const HttpHandle transfer = http.Get(server.Address());
  http.Wait(20);
  EXPECT_TRUE(transfer->done && !transfer->ReplyArrived());
  EXPECT_TRUE(server.Take("").empty());
}

}  // namespace
}  // namespace zorvas::platform
