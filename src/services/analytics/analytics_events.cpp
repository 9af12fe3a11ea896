// The catalogue of events: each one's title, and its parameters in the order that the server expects.

#include "model/progress/game_data.h"
#include "model/time/shared_clock.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/custom_analytics.h"
#include "services/analytics/event_names.h"

namespace zorvas {
namespace {

using namespace event_names;
using Parameters = CustomAnalytics::Parameters;
using Parameter = Parameters::value_type;

Parameter Number(std::string key, double value) { return {std::move(key), value}; }

// What the events report of the game as it stands.
Parameter Xp() { return Number(XpLvl_Key, GameData::Instance().XpLevel()); }
Parameter TotalCoins() { return Number(Total_Coins_key, GameData::Instance().COIN()); }
Parameter TotalGems() { return Number(Total_Gems_key, GameData::Instance().GEM()); }
Parameter Supplies() { return Number(Supplies_Key, GameData::Instance().ENERGY()); }
Parameter MaxLevelUnlocked() {
  return Number(Max_Level_Unlocked_Key, GameData::Instance().MaxUnlockedLevel());
}
Parameter LastLevel() { return Number(Level_Index_Key, AnalyticsData::getInstance().lastLevelIndex); }
Parameter LastArea() { return Number(Area_Index_Key, AnalyticsData::getInstance().lastAreaIndex); }
Parameter PhysicalDay() { return Number(PhyscialDay_key, AnalyticsData::getInstance().PhysicalDay); }
Parameter TotalPurchases() {
  return Number(Total_Purchases_key, AnalyticsData::getInstance().TotalPurchases);
}

Parameters CurrencyMove(const std::string& key, double value, const std::string& loc) {
  return {Number(key, value), Number(time_Key, SharedClock::getServerCurrentMillis()), {SourceLoc_Key, loc}};
}

Parameters Upgrade(int upgradeId, int upgradeLevel, int price, const std::string& currencyType) {
  return {MaxLevelUnlocked(),
          Xp(),
          LastArea(),
          TotalGems(),
          TotalCoins(),
          Number(Item_Id_Key, upgradeId),
          Number(Upgrade_Index_Key, upgradeLevel),
          Number(Upgrade_Price_Key, price),
          {Upgrade_Currency_Key, currencyType}};
}

Parameters SupplyPurchase() { return {LastLevel(), LastArea(), TotalCoins(), TotalGems()}; }

}  // namespace

void CustomAnalytics::logSourceEvent(const std::string& key, double value, const std::string& loc) {
  Report(Source_Key + key, CurrencyMove(key, value, loc));
}

void CustomAnalytics::logSinkEvent(const std::string& key, double value, const std::string& loc) {
  Report(Sink_Key + key, CurrencyMove(key, value, loc));
}

void CustomAnalytics::HouseAdsShown(const std::string& loc) {
  Report(event_House_Ad_Shown, {{SourceLoc_Key, loc}});
}

void CustomAnalytics::StaticAdsShown(const std::string& loc) {
  Report(event_Static_Ad_Shown, {{SourceLoc_Key, loc}});
}

void CustomAnalytics::VideoAdsShown(const std::string& loc) {
  Report(event_Video_Ad_Shown, {{SourceLoc_Key, loc}});
}

void CustomAnalytics::GameStarted() { Report(event_GameStarted, {Xp()}); }

void CustomAnalytics::logLevelLooseWon(int level, bool won) {
  Report(won ? event_Level_Win : event_Level_Loose, {Number(Level_Index_Key, level), LastArea()});
}

void CustomAnalytics::logLevelCompleteEvent(int level, int reaplayCount, int stars, int coinsEarned,
                                            int coinsTarget, int customerServed, int MaxCustomers,
                                            bool hasEverMadePurchase) {
  const Parameter levelIndex = Number(Level_Index_Key, level);
  const Parameter made = Number(Coins_Made_Key, coinsEarned);
  const Parameter target = Number(Coins_Target_Key, coinsTarget);
  const Parameter starCount = Number(Stars_Key, stars);
  const Parameter replay = Number(Replay_Key, reaplayCount);

  // The engine's analytics gets a shorter list than the maker's server.
  SetEventData(
      {levelIndex, Xp(), made, target, starCount, TotalGems(), TotalCoins(), replay, TotalPurchases()});
  LogEngineEvent(event_Level_Completed);
  SetEventData({levelIndex, Xp(), LastArea(), made, target, starCount,
                Number(Customer_Served_Key, customerServed), Number(Max_Customer_To_Serve_Key, MaxCustomers),
                PhysicalDay(), TotalGems(), TotalCoins(), replay, Supplies(),
                Parameter(HasEverMadePurchase_Key, hasEverMadePurchase), TotalPurchases()});
  logTarvoEvent(event_Level_Completed);
}

void CustomAnalytics::logEquipmentUpgradeEvent(int upgradeId, int upgradeLevel, int price,
                                               const std::string& currencyType) {
  Report(event_Equipment_Upgraded, Upgrade(upgradeId, upgradeLevel, price, currencyType));
}

void CustomAnalytics::logRecipeUpgradeEvent(int upgradeId, int upgradeLevel, int price,
                                            const std::string& currencyType) {
  Report(event_Recipe_Upgraded, Upgrade(upgradeId, upgradeLevel, price, currencyType));
}

void CustomAnalytics::logChefUpgradeEvent(int upgradeId, int upgradeLevel, int price,
                                          const std::string& currencyType) {
  Report(event_Chef_Upgraded, Upgrade(upgradeId, upgradeLevel, price, currencyType));
}

void CustomAnalytics::logXpLevelUpEvent(int xplevel) {
  Report(event_Xp_Level_Upgraded,
         {MaxLevelUnlocked(), Number(XpLvl_Key, xplevel), TotalGems(), TotalCoins()});
}

void CustomAnalytics::logNeedMoreCustomerClickedEvent() {
  Report(event_Need_More_Customer_clicked, {LastLevel(), LastArea()});
}

void CustomAnalytics::logNeedMoreTimeClickedEvent() {
  Report(event_Need_More_Time_clicked, {LastLevel(), LastArea()});
}

void CustomAnalytics::logSupplyPurchasedEvent() { Report(event_Supply_Purchased, SupplyPurchase()); }

void CustomAnalytics::logSupplyRefilledEvent() { Report(event_Supply_Refilled, SupplyPurchase()); }

void CustomAnalytics::logGameLanguageSelectedEvent(const std::string& lang) {
  Report(event_Language_Selected, {{Language_key, lang}});
}

void CustomAnalytics::logDownloadEvent(const std::string& areaName, int AreaIndex) {
  Report(event_Download_Cafe,
         {{Area_Name, areaName}, Number(Area_Index_Key, AreaIndex), Xp(), TotalGems(), TotalCoins()});
}

}  // namespace zorvas
