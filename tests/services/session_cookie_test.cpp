/*
 * Checks which session cookie the backend client and the analytics client take from replies and
 * send back, and that its value stays out of the log. Each case starts the game anew, gives both
 * clients the same headers in their first reply, and reads the cookie off the requests that
 * follow.
 */
#include <fmt/core.h>

#include "model/tarvo_constant.h"
#include "services/analytics/custom_analytics.h"
#include "services/backend/http_request_handler.h"
#include "services/services_fixture.h"

namespace zorvas {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

class SessionCookie : public ServicesFixture {};

TEST_F(SessionCookie, IsTheLastSessionPairOfTheFirstReplyThatHasOneForBothClients) {
  // Each row pairs the cookie headers of one reply with the pair to be sent back. The value may
  // have 4096 characters: the 7 of s3ss10n and 4089 more pass, and one more makes it no session.
  const struct {
    std::vector<std::string> headers;
    std::string session;  // empty: none
  } cases[] = {
      {{"a=1; PHPSESSID=s3ss10n; path=/"}, "PHPSESSID=s3ss10n"},
      {{"PHPSESSID=s3ss10n; Path=/PHPSESSID"}, "PHPSESSID=s3ss10n"},
      {{" PHPSESSID = s3ss10n ;path=/"}, "PHPSESSID=s3ss10n"},
      {{"a=1, PHPSESSID=s3ss10n; path=/"}, "PHPSESSID=s3ss10n"},  // headers that a stack has joined
      {{"PHPSESSID=0ld; path=/, PHPSESSID=s3ss10n; HttpOnly"}, "PHPSESSID=s3ss10n"},
      {{"a=1; expires=Wed, 21 Oct 2026 07:28:00 GMT; PHPSESSID=s3ss10n"}, "PHPSESSID=s3ss10n"},
      {{"PHPSESSID=0ld", "a=1", "b=2; PHPSESSID=s3ss10n"}, "PHPSESSID=s3ss10n"},
      {{"a=1; path=/PHPSESSID"}, ""},
      {{"PHPSESSIDX=n0tme; xPHPSESSID=n0tme; PHPSESSID"}, ""},
      {{}, ""},
      {{R"(PHPSESSID="s3,ss10n"; path=/)"}, R"(PHPSESSID="s3,ss10n")"},  // no stack joins within quotes
      {{R"(a="x,y", PHPSESSID=s3ss10n)"}, "PHPSESSID=s3ss10n"},
      // An empty value is no session.
      {{"PHPSESSID=; path=/"}, ""},
      {{"PHPSESSID=s3ss10n", "PHPSESSID="}, "PHPSESSID=s3ss10n"},
      {{"PHPSESSID=s3ss10n; PHPSESSID= ;"}, "PHPSESSID=s3ss10n"},
      // Nor is one longer than a cookie may be.
      {{"PHPSESSID=s3ss10n" + std::string(4089, 'v')}, "PHPSESSID=s3ss10n" + std::string(4089, 'v')},
      {{"PHPSESSID=s3ss10n" + std::string(4090, 'v')}, ""},
      {{"PHPSESSID=s3ss10n", "PHPSESSID=" + std::string(90'000, 'v')}, "PHPSESSID=s3ss10n"},
  };
  const std::string welcome = std::string(R"({"Result":"OK","Data":{"Profile":{"Data":)") + kAccount +
                              R"(},"Config":{"Data":{"ANALYTICS_ENABLE":true}}}})";
  for (const auto& c : cases) {
    // Shortened because some headers run to thousands of characters.
    SCOPED_TRACE(c.headers.empty() ? "no header" : c.headers.back().substr(0, 60));
    server_.On("GetCountry.php", {.body = R"({"Country":"India"})", .cookies = c.headers});
    server_.On("Analytics.php", {.body = R"({"Result":"OK","userId":77})", .cookies = c.headers});
    // Later replies offer another session, which a client that has one does not take.
    server_.On("WelcomeAPI.php", {.body = welcome, .cookies = {"PHPSESSID=l4ter"}});
    server_.On("FireEvent.php", {.body = R"({"Result":"OK"})", .cookies = {"PHPSESSID=l4ter"}});
    Start();
    // Whatever the header holds, the reply is handled.
    EXPECT_TRUE(TarvoConstant::ServerDataLoaded);
    EXPECT_TRUE(CustomAnalytics::Instance().IsAnalyticsStarted);
    // This request follows the GetCountry reply, so it is the first that can carry the backend's
    // session.
    EXPECT_EQ(server_.Take("WelcomeAPI.php").at(0).cookie, c.session);

    // A client that found no session in its first reply takes the one offered next; one that has a
    // session keeps it.
    const std::string later = c.session.empty() ? "PHPSESSID=l4ter" : c.session;
    HttpRequestHandler::Instance().addHttpRequest(TARVO_HTTP_STATE::DELETE_ACC);
    // Two events are needed: the first goes out before any FireEvent reply has offered l4ter, so
    // only the second can show whether it was taken.
    for (int event = 0; event < 2; ++event) {
      CustomAnalytics::Instance().GameStarted();
      Settle();
    }
    EXPECT_EQ(server_.Take("DeleteProfile.php").at(0).cookie, later);
    const auto events = server_.Take("FireEvent.php");
    // Stops here if an event is missing, since both are read by index below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].cookie, c.session);
    EXPECT_EQ(events[1].cookie, later);
  }
  // Covers the logs of all cases, because LogText joins those of the earlier starts.
  EXPECT_THAT(LogText(), Not(AnyOf(HasSubstr("s3ss10n"), HasSubstr("0ld"), HasSubstr("l4ter"))));
}

TEST_F(SessionCookie, AServerCannotMakeEveryWordASecret) {
  // Twenty values in one reply: the first ones are masked, up to a bound, and the session always.
  std::vector<std::string> values, headers;
  for (int n = 0; n < 20; ++n) {
    values.push_back(fmt::format("c00k{:02}", n));
    headers.push_back("PHPSESSID=" + values.back());
  }
  server_.On("GetCountry.php", {.body = R"({"Country":"India"})", .cookies = headers});
  Start();
  // The last of the twenty pairs is the session, though it lies past the bound on masked values.
  ASSERT_EQ(server_.Take("WelcomeAPI.php").at(0).cookie, headers.back());
  // Logged after the reply was handled, so that the values to mask are already known.
  for (const std::string& value : values) Log("Word {}", value);
  const std::string log = LogText();
  for (int n = 0; n < 20; ++n) {
    // A value that cannot be found was masked. That must hold for 0 to 15 and for 19, the session,
    // while 16, 17 and 18 stay readable.
    EXPECT_EQ(log.find("Word " + values[n]) == log.npos, n < 16 || n == 19) << values[n];
  }
}

}  // namespace
}  // namespace zorvas
