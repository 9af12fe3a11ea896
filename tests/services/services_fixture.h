#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "services/fake_server.h"
#include "services/start_services.h"
#include "standin/stand_ins.h"
#include "support/model_fixture.h"

namespace zorvas {

// The model and the services, with every server address at a FakeServer. Tests set its answers and then call
// Start().
class ServicesFixture : public ModelFixture {
 protected:
  void SetUp() override {}
  void TearDown() override { Stop(); }

  void OnLaunch() override {
    for (const char* name : {"backend/1", "analytics/1", "web", "content"}) {
      Config().SetText(std::string("/servers/") + name, address_);
    }
    standIns_.emplace();
    StartServices();
  }

  // Starts the game, or starts it anew, and lets the calls of its start-up end.
  void Start() {
    Stop();
    earlierLogs_ += platform::ReadFile(folder_ / "log.txt").bytes;  // each start begins a log anew
    Launch();
    Settle();
  }

  void Stop() {
    standIns_.reset();
    Kill();
  }

  // Runs until no reply leads to another request.
  void Settle() {
    do {
      Http().Wait(20);
      Step();
    } while (Http().InFlight() > 0);
  }

  // Makes the backend welcome user 48213 with these settings.
  void Welcome(const std::string& settings, const std::string& profile = kAccount, int status = 200) {
    server_.On("GetCountry.php", {R"({"Country":"India"})"});
    server_.On("WelcomeAPI.php", {.body = R"({"Result":"OK","Data":{"Profile":{"Data":)" + profile +
                                          R"(},"Config":{"Data":)" + settings + "}}}",
                                  .status = status});
  }

  // The body of the one call to that path since the last look.
  std::string Body(const std::string& pathEnd) {
    const auto visits = server_.Take(pathEnd);
    return visits.size() == 1 ? visits.front().body : std::to_string(visits.size()) + " calls";
  }

  // Of every start of the test.
  std::string LogText() const { return earlierLogs_ + platform::ReadFile(folder_ / "log.txt").bytes; }

  static constexpr char kAccount[] = R"({"userId":"48213","secretKeyDataDeletion":"k7Qw2","picUrl":"p"})";

  FakeServer server_;
  std::string address_ = server_.Address();  // empty: the embedded server
  std::optional<StandIns> standIns_;

 private:
  std::string earlierLogs_;
};

}  // namespace zorvas
