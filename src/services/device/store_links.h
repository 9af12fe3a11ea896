#pragma once

#include <string>

#include "engine/signal.h"

// Pages that open outside the game. A store link that the device refuses opens as the store's web page
// instead.
namespace zorvas {

// Nothing could open the page, at once or a little later, such as for want of a browser.
inline Signal<> pageNotOpened;

// A whole link, as it came from a server.
void OpenLink(const std::string& link);
void OpenStorePage(const std::string& storeIdentifier);
// This game's page, for rating and updating.
void OpenOwnStorePage();
void OpenPromotedGamePage();
// One of the maker's four other games; any other index does nothing.
void OpenOtherGamePage(int index);
void OpenPublisherPage();
void OpenPrivacyPolicy();

}  // namespace zorvas
