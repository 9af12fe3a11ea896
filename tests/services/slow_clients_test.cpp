#include "support/slow_clients.h"

#include <sys/socket.h>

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

// Whole requests that wait for a busy thread hold a socket each, as requests on their way do: past the bound
// the oldest are closed, whichever kind they are, so that a flood cannot take the game's file descriptors.
TEST(ConnectionsTest, RequestsWaitingForAThreadCountAgainstTheBound) {
  constexpr std::size_t kBound = 4;
  constexpr int kFlood = 20;
  const Connections::Limits limits{.exchange = std::chrono::minutes(1),
                                   .patience = std::chrono::seconds(30),
                                   .threads = 1,
                                   .gathering = kBound,
                                   .maxRequestBytes = 1024};
  std::vector<int> peers;
  {
    // The one thread waits on its first client, which sends nothing more, until quitting cuts it.
    Connections connections(
        limits, [](std::string_view received) { return received.ends_with("\n"); },
        [](Connections::Client& client) { client.AwaitReadable(); });
    for (int i = 0; i < kFlood; ++i) {
      int ends[2];
      ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
      ASSERT_EQ(::send(ends[0], "GET\n", 4, MSG_NOSIGNAL), 4);
      peers.push_back(ends[0]);
      connections.Add(ends[1]);
      for (int wait = 0; i == 0 && wait < 100 && connections.Tally().served == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    const auto closedByServer = [&peers] {
      return std::ranges::count_if(peers, [](int peer) {
        char byte = 0;
        return ::recv(peer, &byte, 1, MSG_DONTWAIT) == 0;
      });
    };
    for (int i = 0; i < 100 && closedByServer() < kFlood - 1 - static_cast<int>(kBound); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(closedByServer(), kFlood - 1 - static_cast<int>(kBound))
        << "beyond the one served and the bound";
    EXPECT_EQ(connections.Tally().dropped, kFlood - 1 - static_cast<int>(kBound));
  }
  for (const int peer : peers) ::close(peer);
}

// The tally counts connections: one that its handler waits on again after it was given up on counts once.
TEST(ConnectionsTest, AClientWaitedOnAgainCountsOnce) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  struct Case {
    const char* name;
    Connections::Duration exchange, patience;
    int Connections::Counts::*counted;
  };
  for (const Case& c :
       {Case{"silent", seconds(10), milliseconds(50), &Connections::Counts::stalled},
        Case{"past the limit", milliseconds(100), seconds(10), &Connections::Counts::expired}}) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    ASSERT_EQ(::send(ends[0], "GET\n", 4, MSG_NOSIGNAL), 4);
    std::promise<void> served;
    Connections::Counts counts;
    {
      Connections connections(
          {.exchange = c.exchange,
           .patience = c.patience,
           .threads = 1,
           .gathering = 4,
           .maxRequestBytes = 1024},
          [](std::string_view received) { return received.ends_with("\n"); },
          [&served](Connections::Client& client) {
            for (int i = 0; i < 3; ++i) client.AwaitReadable();
            served.set_value();
          });
      connections.Add(ends[1]);
      ASSERT_EQ(served.get_future().wait_for(seconds(20)), std::future_status::ready) << c.name;
      counts = connections.Tally();
    }
    EXPECT_EQ(counts.stalled + counts.expired, 1) << c.name;
    EXPECT_EQ(counts.*c.counted, 1) << c.name;
    ::close(ends[0]);
  }
}

}  // namespace
}  // namespace zorvas
