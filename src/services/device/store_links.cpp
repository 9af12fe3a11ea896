#include "services/device/store_links.h"

#include <cctype>

#include "platform/host.h"

namespace zorvas {
namespace {

constexpr int kOtherGameCount = 4;

std::string UrlEscaped(const std::string& text) {
  std::string escaped;
  for (const unsigned char c : text) {
    const bool plain = std::isalnum(c) || c == '.' || c == '-' || c == '_';
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

void OpenInStore(const std::string& link, const std::string& webPath, const std::string& subject) {
  if (TheDesktop().OpenUrl(link + UrlEscaped(subject))) return;
  TheDesktop().OpenUrl(Config().Text("/servers/store") + webPath + UrlEscaped(subject));
}

}  // namespace

void OpenStorePage(const std::string& storeIdentifier) {
  OpenInStore("market://details?id=", "store/apps/details?id=", storeIdentifier);
}

void OpenOwnStorePage() { OpenStorePage(Config().Text("/store/game")); }

void OpenPromotedGamePage() { OpenStorePage(Config().Text("/store/promotedGame")); }

void OpenOtherGamePage(int index) {
  if (index >= 0 && index < kOtherGameCount)
    OpenStorePage(Config().Text(fmt::format("/store/otherGames/{}", index)));
}

void OpenPublisherPage() {
  OpenInStore("market://search?q=pub:", "store/apps/developer?id=", Config().Text("/store/publisher"));
}

void OpenPrivacyPolicy() {
  TheDesktop().OpenUrl(Config().Text("/servers/web") + "TarvoPrivacy/privacy_policy.html");
}

}  // namespace zorvas
