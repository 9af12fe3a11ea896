#include "services/start_services.h"

#include "services/ads/ad_mob_sdk_manager.h"
#include "services/analytics/custom_analytics.h"
#include "services/backend/http_request_handler.h"
#include "services/backend/player_profile.h"
#include "services/device/local_notification_manager.h"
#include "services/games/google_play_games_services.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {

void StartServices() {
  // Read before any reply arrives, so that its deletion key is masked in every line.
  PlayerProfile::getInstance();
  CustomAnalytics::Instance();
  HttpRequestHandler::Instance();
  GooglePlayGamesServices::Instance();
  LoadAssetBundle::Instance();
  LocalNotificationManager::Instance();
  AdMobSdkManager::Instance();
}

}  // namespace zorvas
