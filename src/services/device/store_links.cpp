/*
 * Builds addresses from configured identifiers and opens the first one the device accepts.
 * Identifiers are escaped before they enter a query, and a market link carries a web address as
 * its second choice.
 */
#include "services/device/store_links.h"

#include <cctype>

#include "platform/host.h"

namespace zorvas {
namespace {

constexpr int kOtherGameCount = 4;
constexpr std::string_view kStorePage = "market://details?id=";

// Works byte by byte, so "a b" becomes "a%20b"; unsigned char keeps std::isalnum defined for bytes
// above 127.
std::string UrlEscaped(const std::string& text) {
  std::string escaped;
  for (const unsigned char c : text) {
    const bool plain = std::isalnum(c) || c == '.' || c == '-' || c == '_';
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

// The first address that opens, or else the player is told.
void OpenFirstOf(std::initializer_list<std::string> addresses) {
  for (const std::string& address : addresses) {
    // Accepting an address ends the search: a failure reported later through the callback raises
    // the signal without trying the next one.
    if (TheDesktop().OpenUrl(address, [] { pageNotOpened(); })) return;
  }
  pageNotOpened();
}

}  // namespace

void OpenLink(const std::string& link) {
  // Only market links have a web form; the text after the prefix is carried over as it is, already
  // escaped.
  if (!link.starts_with(kStorePage)) return OpenFirstOf({link});
  OpenFirstOf(
      {link, Config().Text("/servers/store") + "store/apps/details?id=" + link.substr(kStorePage.size())});
}

void OpenStorePage(const std::string& storeIdentifier) {
  OpenLink(std::string(kStorePage) + UrlEscaped(storeIdentifier));
}

void OpenOwnStorePage() { OpenStorePage(Config().Text("/store/game")); }

void OpenPromotedGamePage() { OpenStorePage(Config().Text("/store/promotedGame")); }

void OpenOtherGamePage(int index) {
  if (index >= 0 && index < kOtherGameCount)
    OpenStorePage(Config().Text(fmt::format("/store/otherGames/{}", index)));
}

void OpenPublisherPage() {
  const std::string publisher = UrlEscaped(Config().Text("/store/publisher"));
  OpenFirstOf({"market://search?q=pub:" + publisher,
               Config().Text("/servers/store") + "store/apps/developer?id=" + publisher});
}

void OpenPrivacyPolicy() {
  OpenFirstOf({Config().Text("/servers/web") + "TarvoPrivacy/privacy_policy.html"});
}

}  // namespace zorvas
