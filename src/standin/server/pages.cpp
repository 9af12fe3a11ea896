/*
 * Builds complete HTML pages as strings, each from its own title and body set into one shared
 * template.
 */
#include "standin/server/pages.h"

#include <fmt/core.h>

namespace zorvas {
namespace {

// The title lands in both the title element and the heading. Neither argument is escaped, so pass
// finished HTML. Only the template is parsed for braces: a literal brace added there must be
// doubled, while one in the body is copied as it is.
std::string Page(const char* title, const char* body) {
  return fmt::format(R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Dorvana Zorvas: {0}</title>
<body style="max-width:36em;margin:3em auto;padding:0 1em;font:18px/1.5 sans-serif;color:#4a2418;background:#fff6e5">
<h1>{0}</h1>
{1}
</body></html>
)",
                     title, body);
}

}  // namespace

std::string PrivacyPage() {
  return Page("Privacy Policy",
              R"(<p>This page comes from the server built into Dorvana Zorvas, which runs on your own
computer. Unless you have configured other servers, nothing that the game knows leaves this computer.</p>
<p>Your progress, your settings, a guest account number and a log of what happened in the game are kept in the game's
data folder. To erase your progress and account, open About on the map and choose to delete the account.</p>)");
}

std::string StorePage() {
  return Page("Store",
              R"(<p>This is where a store would show the game, take your rating or offer an update. This copy
of Dorvana Zorvas is not connected to one. Thank you for playing!</p>)");
}

}  // namespace zorvas
