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
  const struct {
    std::vector<std::string> headers;
    const char* session;  // empty: none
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
  };
  const std::string welcome = std::string(R"({"Result":"OK","Data":{"Profile":{"Data":)") + kAccount +
                              R"(},"Config":{"Data":{"ANALYTICS_ENABLE":true}}}})";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headers.empty() ? "no header" : c.headers.back());
    server_.On("GetCountry.php", {.body = R"({"Country":"India"})", .cookies = c.headers});
    server_.On("Analytics.php", {.body = R"({"Result":"OK","userId":77})", .cookies = c.headers});
    // Later replies offer another session, which a client that has one does not take.
    server_.On("WelcomeAPI.php", {.body = welcome, .cookies = {"PHPSESSID=l4ter"}});
    server_.On("FireEvent.php", {.body = R"({"Result":"OK"})", .cookies = {"PHPSESSID=l4ter"}});
    Start();
    // Whatever the header holds, the reply is handled.
    EXPECT_TRUE(TarvoConstant::ServerDataLoaded);
    EXPECT_TRUE(CustomAnalytics::Instance().IsAnalyticsStarted);
    EXPECT_EQ(server_.Take("WelcomeAPI.php").at(0).cookie, c.session);

    const std::string later = *c.session ? c.session : "PHPSESSID=l4ter";
    HttpRequestHandler::Instance().addHttpRequest(TARVO_HTTP_STATE::DELETE_ACC);
    for (int event = 0; event < 2; ++event) {
      CustomAnalytics::Instance().GameStarted();
      Settle();
    }
    EXPECT_EQ(server_.Take("DeleteProfile.php").at(0).cookie, later);
    const auto events = server_.Take("FireEvent.php");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].cookie, c.session);
    EXPECT_EQ(events[1].cookie, later);
  }
  EXPECT_THAT(LogText(), Not(AnyOf(HasSubstr("s3ss10n"), HasSubstr("0ld"), HasSubstr("l4ter"))));
}

}  // namespace
}  // namespace zorvas
