/*
 * Connects the game to local replacements for its outside services. The games service and the ad
 * network are activated first, so they work even when no server is started; then the empty server
 * addresses are collected and, if there are any and the game is online, filled with the embedded
 * server's address. InstallBuiltPackage is independent of that and reads package files directly.
 */
#include "standin/stand_ins.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "platform/host.h"
#include "services/ads/ad_mob_sdk_manager.h"
#include "services/games/google_play_games_services.h"
#include "services/packages/cafe_package.h"
#include "services/packages/package_store.h"
#include "standin/ads/local_ad_network.h"
#include "standin/games/local_games_service.h"
#include "standin/games/service_views.h"
#include "standin/server/embedded_server.h"

namespace zorvas {
namespace {

std::vector<const char*> EmptyAddresses() {
  std::vector addresses = {"/servers/backend/0",   "/servers/backend/1", "/servers/analytics/0",
                           "/servers/analytics/1", "/servers/web",       "/servers/content",
                           "/servers/houseAds",    "/servers/store"};
  std::erase_if(addresses, [](const char* address) { return !Config().Text(address).empty(); });
  return addresses;
}

}  // namespace

StandIns::StandIns() : games_(std::make_shared<LocalGamesService>()) {
  GooglePlayGamesServices::Instance().Activate(games_);
  AdMobSdkManager::Instance().Activate(AddSingletonNode(typeid(LocalAdNetwork)).Add<LocalAdNetwork>());
  games_->achievementsRequested.Connect(ShowAchievementsView);
  games_->leaderboardRequested.Connect(ShowLeaderboardView);

  const std::vector<const char*> addresses = EmptyAddresses();
  if (!Http().Online() || addresses.empty()) return;
  server_ = EmbeddedServer::Start();
  if (!server_) {
    Log("The embedded server cannot start; playing offline");
    Http().SetOffline(true);
    return;
  }
  for (const char* address : addresses) Config().SetText(address, server_->Address());
}

// Defaulted here because EmbeddedServer is incomplete in the header, and unique_ptr needs the
// whole type to delete it.
StandIns::~StandIns() = default;

bool InstallBuiltPackage(int area) {
  const int cafe = area - 1;
  // Area 0 has no package, and must leave before the lookup, where its index would be -1. Area 1
  // uses package 0.
  if (area == 0) return true;
  const platform::FileContents zip = platform::ReadFile(EmbeddedServer::PackageFile(kCafePackages.at(cafe)));
  // Also over an installed copy, which may be from an earlier build.
  if (zip) package_store::Install(cafe, zip.bytes);
  return package_store::IsCurrent(cafe);
}

}  // namespace zorvas
