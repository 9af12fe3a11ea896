#pragma once

#include <string>

// The embedded server's two pages for a browser.
namespace zorvas {

std::string PrivacyPage();
std::string StorePage();

}  // namespace zorvas
