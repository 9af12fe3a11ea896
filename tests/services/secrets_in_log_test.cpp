/*
 * Sends three keys back to the game in every spelling that a server might use, then searches the
 * whole log for them. Spellings builds the variants from the small encoders above it, and Fire
 * passes each one through an analytics reply or redirect that the game logs. The last checks make
 * sure that the log still tells what went wrong, so that dropping the lines altogether would not
 * pass.
 */
#include <fmt/core.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "model/tarvo_constant.h"
#include "services/analytics/custom_analytics.h"
#include "services/backend/http_request_handler.h"
#include "services/services_fixture.h"

namespace zorvas {
namespace {

using testing::HasSubstr;
using testing::Not;

// Keys with every character that has a spelling of its own.
constexpr char kBackendKey[] = "Hq4$Lp9&Ve";
// Holds a plus, a space, a quote, a backslash, a slash, a two-byte letter and a character beyond
// U+FFFF, so that each encoder below has something to change.
constexpr char kAnalyticsKey[] = "Ra8%Tn 3+\"\\/\u00fc\U0001F600";
constexpr char kDeletionKey[] = "k7\tQw \"2\\\u00e9";

// Expects well-formed UTF-8: the lead byte alone decides how many bytes are read, with no check
// against the end of the text.
std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    // The mask drops the length bits of the lead byte. For the bytes c3 bc the length is 2, the
    // lead gives 3, and 3 << 6 | 0x3c is U+00FC.
    char32_t point = length == 1 ? lead : lead & (0x7f >> length);
    for (int next = 1; next < length; ++next) point = point << 6 | (text[at + next] & 0x3f);
    points += point;
    at += length;
  }
  return points;
}

// Every character as \uXXXX.
std::string AllEscaped(std::string_view text, bool upper) {
  const auto unit = [upper](char32_t u) {
    // The format is chosen at run time, which fmt accepts only through fmt::runtime.
    return fmt::format(fmt::runtime(upper ? "\\u{:04X}" : "\\u{:04x}"), static_cast<unsigned>(u));
  };
  std::string escaped;
  for (const char32_t point : CodePoints(text)) {
    // JSON escapes hold 16 bits, so a higher point becomes a surrogate pair: U+1F600 gives d83d
    // and de00. The low ten bits can be taken without subtracting 0x10000, which does not change
    // them.
    escaped += point < 0x10000 ? unit(point)
                               : unit(0xd800 + ((point - 0x10000) >> 10)) + unit(0xdc00 + (point & 0x3ff));
  }
  return escaped;
}

// With `all`, letters and digits are encoded too. The test for a space comes first, so
// plusForSpace turns it into + even then.
std::string Percent(std::string_view text, bool upper, bool all, bool plusForSpace) {
  std::string encoded;
  for (const unsigned char c : text) {
    const bool plain = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    if (plusForSpace && c == ' ') {
      encoded += '+';
    } else if (plain && !all) {
      encoded += static_cast<char>(c);
    } else {
      encoded += fmt::format(fmt::runtime(upper ? "%{:02X}" : "%{:02x}"), c);
    }
  }
  return encoded;
}

std::string UpperHex(std::string text) {
  for (std::size_t at = text.find("\\u"); at != text.npos; at = text.find("\\u", at + 2)) {
    for (std::size_t digit = at + 2; digit < std::min(at + 6, text.size()); ++digit)
      text[digit] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[digit])));
  }
  return text;
}

// The ways in which a server or the game may write `secret`.
std::vector<std::string> Spellings(const std::string& secret) {
  const auto quoted = [&secret](bool ascii) {
    const std::string text = nlohmann::json(secret).dump(-1, ' ', ascii);
    return text.substr(1, text.size() - 2);
  };
  std::string slashed = quoted(false);
  // The insertion moves the slash to at + 1, so the search goes on from at + 2; from any earlier
  // it would find the same slash for ever.
  for (std::size_t at = slashed.find('/'); at != slashed.npos; at = slashed.find('/', at + 2))
    slashed.insert(at, "\\");
  std::vector<std::string> spellings = {secret,
                                        quoted(false),
                                        quoted(true),
                                        UpperHex(quoted(true)),
                                        slashed,
                                        AllEscaped(secret, false),
                                        AllEscaped(secret, true)};
  // Eight spellings, which with the seven above, the four escaped twice and the two with line
  // breaks make 21 for each key.
  for (const bool upper : {false, true}) {
    for (const bool all : {false, true}) {
      for (const bool plus : {false, true}) spellings.push_back(Percent(secret, upper, all, plus));
    }
  }
  // Escaped twice, as where a server quotes an escaped text in another one.
  const auto requoted = [](const std::string& text) {
    const std::string quoted = nlohmann::json(text).dump();
    return quoted.substr(1, quoted.size() - 2);
  };
  spellings.push_back(requoted(quoted(true)));
  spellings.push_back(requoted(UpperHex(AllEscaped(secret, false))));
  // Encoding twice turns the % itself into %25, so a $ ends as %2524.
  spellings.push_back(Percent(Percent(secret, false, false, false), true, false, false));
  spellings.push_back(Percent(quoted(true), true, false, true));
  // A server that breaks its line where the secret holds a space or a control.
  for (const char* lineBreak : {"\n", "\r\n"}) {
    std::string broken;
    for (const char c : secret) broken += c == ' ' || c == '\t' ? std::string(lineBreak) : std::string(1, c);
    spellings.push_back(broken);
  }
  return spellings;
}

class SecretsInTheLog : public ServicesFixture {
 protected:
  void OnLaunch() override {
    // Set before the base class starts the services, so that they start with this key.
    Config().SetText("/keys/analytics", kAnalyticsKey);
    ServicesFixture::OnLaunch();
  }

  void Fire(const FakeServer::Answer& answer) {
    server_.On("FireEvent.php", answer);
    CustomAnalytics::Instance().GameStarted();
    // The reply has to be handled before the next Fire changes the server's answer.
    Settle();
  }
};

TEST_F(SecretsInTheLog, NoSpellingOfAKeyReachesTheLogWhateverTheServersSend) {
  Welcome(R"({"ANALYTICS_ENABLE":true})",
          R"({"userId":"48213","secretKeyDataDeletion":)" + nlohmann::json(kDeletionKey).dump() + "}");
  server_.On("Analytics.php", {R"({"Result":"OK","userId":77})"});
  Start();
  // Without a running analytics client no event would be sent, and the search of the log would
  // prove nothing.
  ASSERT_TRUE(CustomAnalytics::Instance().IsAnalyticsStarted);
  FakeServer elsewhere;

  std::vector<std::string> spellings;
  for (const char* secret : {kBackendKey, kAnalyticsKey, kDeletionKey}) {
    for (const std::string& spelling : Spellings(secret)) spellings.push_back(spelling);
  }
  for (const std::string& spelling : spellings) {
    // A reply that parses, one cut short, one that the transfer cuts, and a redirect to another server.
    Fire({R"({"Result":"Bad","echo":")" + spelling + R"(","more":1})"});
    Fire({R"({"Result":"Bad","echo":")" + spelling});
    Fire({.body = R"({"Result":"Bad","echo":")" + spelling, .fault = FakeServer::Fault::kCutOff});
    Fire({.status = 307, .location = elsewhere.Address() + "away?k=" + spelling + "&d=" + spelling});
  }
  // Here the key is part of the host name, which the log's line on a refused redirect would
  // otherwise show.
  Fire({.status = 307, .location = "http://" + Percent(kBackendKey, true, false, false) + ".invalid/"});
  server_.On("DeleteProfile.php", {.status = 308, .location = elsewhere.Address() + "?d=" + spellings[0]});
  HttpRequestHandler::Instance().addHttpRequest(TARVO_HTTP_STATE::DELETE_ACC);
  Settle();

  const std::string log = LogText();
  // A copy, because the loop below overwrites its control characters with spaces.
  for (std::string spelling : spellings) {
    EXPECT_THAT(log, Not(HasSubstr(spelling)));
    for (char& c : spelling) c = static_cast<unsigned char>(c) < ' ' ? ' ' : c;  // as the log prints it
    EXPECT_THAT(log, Not(HasSubstr(spelling)));
  }
  // What the lines still tell.
  EXPECT_THAT(log, Not(HasSubstr("away")));
  const auto origin = [](const FakeServer& server) {
    // The address ends in a slash, which the log's origins do not have.
    return server.Address().substr(0, server.Address().size() - 1);
  };
  EXPECT_THAT(log, HasSubstr("Refused the redirect from " + origin(server_) + " to " + origin(elsewhere)));
  EXPECT_THAT(log, HasSubstr(R"(Analytics not reported {"Result":"Bad","echo":"***","more":1})"));
  // The text before the spelling is 24 bytes long and the backend key 10, so the line says 34
  // bytes: the size is that of the reply as it came, not as masked.
  EXPECT_THAT(log, HasSubstr(fmt::format(R"(Analytics not reported {} bytes: {{"Result":"Bad","echo":"***)",
                                         24 + std::string_view(kBackendKey).size())));
}

}  // namespace
}  // namespace zorvas
