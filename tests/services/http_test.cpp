#include "platform/http.h"

#include <gtest/gtest.h>

#include "services/fake_server.h"

namespace zorvas::platform {
namespace {

using Fault = FakeServer::Fault;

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
  server.On("slow", {.body = std::string(40, 'x'), .fault = Fault::kTrickle});
  HttpClient http;
  const HttpHandle transfer = http.Send({.url = server.Address() + "slow", .stallSeconds = 1});
  bool seenUnderWay = false;
  while (!transfer->done) {
    http.Wait(0.01);
    seenUnderWay |= transfer->progress > 0 && transfer->progress < 1;
  }
  EXPECT_TRUE(transfer->Succeeded());
  EXPECT_TRUE(seenUnderWay);
}

TEST(HttpClient, OfflineContactsNobody) {
  FakeServer server;
  HttpClient http(/*offline=*/true);
  const HttpHandle transfer = http.Get(server.Address());
  http.Wait(20);
  EXPECT_TRUE(transfer->done && !transfer->Succeeded());
  EXPECT_TRUE(server.Take("").empty());
}

}  // namespace
}  // namespace zorvas::platform
