/*
 * Resets the device's player state in one pass, going through the singletons that hold it. The
 * Play Games sign-out comes first, then the stored settings and the objects with a default state,
 * and last the values that live on in memory. It makes no call to the backend.
 */
#include "services/backend/account.h"

#include "model/progress/game_data.h"
#include "model/sound/sound_manager.h"
#include "model/tarvo_constant.h"
#include "platform/host.h"
#include "services/analytics/analytics_data.h"
#include "services/backend/http_request_handler.h"
#include "services/backend/player_profile.h"
#include "services/device/local_notification_manager.h"
#include "services/games/google_play_games_services.h"
#include "services/packages/load_asset_bundle.h"

namespace zorvas {

void WipeLocalAccount() {
  GooglePlayGamesServices& games = GooglePlayGamesServices::Instance();
  if (games.IsSignIn()) games.SignOut();
  Settings().DeleteAll();
  Settings().Save();
  AnalyticsData::getInstance().setDefault();
  PlayerProfile::getInstance().setDefault();
  GameData::Instance().SetDefaultData();
  LoadAssetBundle::Instance().SetDefault();

  // These outlive the start-up scene, and would otherwise hand the old player's state to the new one.
  games.loadRms();
  TarvoConstant::CurrentRewardedVideoCount = TarvoConstant::kNotSet;
  SoundManager& sound = SoundManager::Instance();
  // The switch is called only when sound is off, so that sound is on afterwards whatever the old
  // player chose.
  if (!sound.SoundOn()) sound.SwitchSound();
  if (!sound.MusicOn()) sound.SwitchMusic();
  LocalNotificationManager::Instance().SetNotification(true);
  // OnCreateAcc only ORs into this flag, so a later good welcome cannot lower it; this line does.
  HttpRequestHandler::Instance().isDataDeletedFromServer = false;
}

}  // namespace zorvas
