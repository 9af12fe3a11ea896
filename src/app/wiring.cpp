#include "app/wiring.h"

#include "model/signals.h"
#include "model/text/localise.h"
#include "services/analytics/custom_analytics.h"
#include "services/games/google_play_games_services.h"

namespace zorvas {
namespace {

void ConnectServices() {
  ModelSignals& model = Signals();
  model.gameStarted.Connect([] { CustomAnalytics::Instance().GameStarted(); });
  model.sessionClosing.Connect([] { CustomAnalytics::Instance().CloseSession(); });
  model.lifetimeCoinsChanged.Connect(
      [](int64_t coins) { GooglePlayGamesServices::Instance().AddCoins(coins); });
  Localise::languageSelected.Connect(model, [](const std::string& language) {
    CustomAnalytics::Instance().logGameLanguageSelectedEvent(language);
  });
}

}  // namespace

void ConnectLayers() { ConnectServices(); }

}  // namespace zorvas
