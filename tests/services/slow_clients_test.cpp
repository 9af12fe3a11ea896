#include "support/slow_clients.h"

#include <future>

#include "platform/http.h"
#include "services/services_fixture.h"
#include "services/time/http_time_request_handler.h"
#include "standin/server/embedded_server.h"

namespace zorvas {
namespace {

// Longer than any limit of the server's, so that a client still open by then is one that it never closed.
constexpr int kTrickleSteps = 300;  // of 0.1 s
constexpr int kCrowd = 40;          // far more than the server has threads
constexpr auto kBound = std::chrono::seconds(20);

int PortOf(const EmbeddedServer& server) {
  const std::string& address = server.Address();
  return std::stoi(address.substr(address.rfind(':') + 1));
}

class SlowClientsTest : public ServicesFixture {
 protected:
  void SetUp() override {
    Launch();
    server_ = EmbeddedServer::Start();
    ASSERT_TRUE(server_);
  }
  void TearDown() override {
    server_.reset();
    ServicesFixture::TearDown();
  }

  // The game's own request, as it makes it.
  bool TimeIsServed() {
    const platform::HttpHandle time =
        Http().Send({.url = server_->Address() + HttpTimeRequestHandler::kPath, .timeoutSeconds = 10});
    Http().Wait(15);
    return time->ReplyArrivedWith2xx() && time->body.starts_with("OK_");
  }

  std::unique_ptr<EmbeddedServer> server_;
};

TEST_F(SlowClientsTest, ACrowdOfEachKindIsClosedInTimeAndStarvesNoneOfTheGamesRequests) {
  for (const SlowClients::Kind& kind : SlowClients::Kinds()) {
    SlowClients crowd(PortOf(*server_), kind, kCrowd);
    ASSERT_EQ(crowd.Connected(), kCrowd) << kind.name;
    auto closed = std::async(std::launch::async, [&crowd] { return crowd.RunUntilClosed(kTrickleSteps); });
    EXPECT_TRUE(TimeIsServed()) << kind.name;
    EXPECT_TRUE(closed.get()) << kind.name << ": " << crowd.ClosedByServer() << " closed";
  }
  EXPECT_GE(server_->Tally().expired, kCrowd) << "counted by the server as met by the exchange's limit";
}

TEST_F(SlowClientsTest, QuittingWaitsForNoClient) {
  std::vector<std::unique_ptr<SlowClients>> crowds;
  for (const SlowClients::Kind& kind : SlowClients::Kinds()) {
    crowds.push_back(std::make_unique<SlowClients>(PortOf(*server_), kind, kCrowd / 4));
  }
  std::vector<std::future<bool>> trickling;
  for (auto& crowd : crowds) {
    trickling.push_back(
        std::async(std::launch::async, [&crowd] { return crowd->RunUntilClosed(kTrickleSteps); }));
  }
  ASSERT_TRUE(TimeIsServed());

  auto quit = std::async(std::launch::async, [this] { server_.reset(); });
  ASSERT_EQ(quit.wait_for(kBound), std::future_status::ready) << "the server waits for its clients";
  for (std::size_t i = 0; i < crowds.size(); ++i) {
    EXPECT_TRUE(trickling[i].get()) << crowds[i]->ClosedByServer() << " of " << crowds[i]->Connected();
  }
}

}  // namespace
}  // namespace zorvas
