// The catalogue of events: each one's title, and its parameters in the order that the server expects.

#include "model/progress/game_data.h"
#include "model/time/shared_clock.h"
#include "services/analytics/analytics_data.h"
#include "services/analytics/custom_analytics.h"

namespace zorvas {
namespace {

using Parameters = CustomAnalytics::Parameters;
using Parameter = Parameters::value_type;

constexpr char SourceLoc_Key[] = "SourceLoc";
constexpr char XpLvl_Key[] = "Xp";
constexpr char Area_Index_Key[] = "Area_Index";
constexpr char Level_Index_Key[] = "Level_Index";

Parameter Number(std::string key, double value) { return {std::move(key), value}; }

// What the events report of the game as it stands.
Parameter Xp() { return Number(XpLvl_Key, GameData::Instance().XpLevel()); }
Parameter TotalCoins() { return Number("Total_Coins", GameData::Instance().COIN()); }
Parameter TotalGems() { return Number("Total_Gems", GameData::Instance().GEM()); }
Parameter Supplies() { return Number("Supplies", GameData::Instance().ENERGY()); }
Parameter MaxLevelUnlocked() { return Number("Max_Level_Unlocked", GameData::Instance().MaxUnlockedLevel()); }
Parameter LastLevel() { return Number(Level_Index_Key, AnalyticsData::getInstance().lastLevelIndex); }
Parameter LastArea() { return Number(Area_Index_Key, AnalyticsData::getInstance().lastAreaIndex); }
Parameter PhysicalDay() { return Number("PhyscialDay", AnalyticsData::getInstance().PhysicalDay); }
Parameter TotalPurchases() { return Number("Total_Purchases", AnalyticsData::getInstance().TotalPurchases); }

Parameters CurrencyMove(const std::string& key, double value, const std::string& loc) {
  return {Number(key, value), Number("Time", SharedClock::getServerCurrentMillis()), {SourceLoc_Key, loc}};
}

Parameters Upgrade(int upgradeId, int upgradeLevel, int price, const std::string& currencyType) {
  return {MaxLevelUnlocked(),
          Xp(),
          LastArea(),
          TotalGems(),
          TotalCoins(),
          Number("Item_Id", upgradeId),
          Number("Upgrade_Index", upgradeLevel),
          Number("Upgrade_Price", price),
          {"Upgrade_Currency", currencyType}};
}

Parameters SupplyPurchase() { return {LastLevel(), LastArea(), TotalCoins(), TotalGems()}; }

}  // namespace

void CustomAnalytics::logSourceEvent(const std::string& key, double value, const std::string& loc) {
  LogEvent("Source_" + key, CurrencyMove(key, value, loc));
}

void CustomAnalytics::logSinkEvent(const std::string& key, double value, const std::string& loc) {
  LogEvent("Sink_" + key, CurrencyMove(key, value, loc));
}

void CustomAnalytics::HouseAdsShown(const std::string& loc) {
  LogEvent("House_Ad_Shown", {{SourceLoc_Key, loc}});
}

void CustomAnalytics::StaticAdsShown(const std::string& loc) {
  LogEvent("Static_Ad_Shown", {{SourceLoc_Key, loc}});
}

void CustomAnalytics::VideoAdsShown(const std::string& loc) {
  LogEvent("Video_Ad_Shown", {{SourceLoc_Key, loc}});
}

void CustomAnalytics::GameStarted() { LogEvent("Game Started", {Xp()}); }

void CustomAnalytics::logLevelLooseWon(int level, bool won) {
  LogEvent(won ? "Level Win" : "Level Loose", {Number(Level_Index_Key, level), LastArea()});
}

void CustomAnalytics::logLevelCompleteEvent(int level, int reaplayCount, int stars, int coinsEarned,
                                            int coinsTarget, int customerServed, int MaxCustomers,
                                            bool hasEverMadePurchase) {
  constexpr char kTitle[] = "Level Completed";
  const Parameter levelIndex = Number(Level_Index_Key, level);
  const Parameter made = Number("Coins_Made", coinsEarned);
  const Parameter target = Number("Coins_Target", coinsTarget);
  const Parameter starCount = Number("Stars", stars);
  const Parameter replay = Number("Replay", reaplayCount);

  // The engine's analytics gets a shorter list than the maker's server.
  LogEngineEvent(kTitle, {levelIndex, Xp(), made, target, starCount, TotalGems(), TotalCoins(), replay,
                          TotalPurchases()});
  logTarvoEvent(
      kTitle,
      {levelIndex, Xp(), LastArea(), made, target, starCount, Number("Customer_Served", customerServed),
       Number("Max_Customer_To_Serve", MaxCustomers), PhysicalDay(), TotalGems(), TotalCoins(), replay,
       Supplies(), Parameter("HasEverMadePurchase", hasEverMadePurchase), TotalPurchases()});
}

void CustomAnalytics::logEquipmentUpgradeEvent(int upgradeId, int upgradeLevel, int price,
                                               const std::string& currencyType) {
  LogEvent("Equipment Upgraded", Upgrade(upgradeId, upgradeLevel, price, currencyType));
}

void CustomAnalytics::logRecipeUpgradeEvent(int upgradeId, int upgradeLevel, int price,
                                            const std::string& currencyType) {
  LogEvent("Recipe Upgraded", Upgrade(upgradeId, upgradeLevel, price, currencyType));
}

void CustomAnalytics::logChefUpgradeEvent(int upgradeId, int upgradeLevel, int price,
                                          const std::string& currencyType) {
  LogEvent("Chef Upgraded", Upgrade(upgradeId, upgradeLevel, price, currencyType));
}

void CustomAnalytics::logXpLevelUpEvent(int xplevel) {
  LogEvent("Xp Level Upgraded", {MaxLevelUnlocked(), Number(XpLvl_Key, xplevel), TotalGems(), TotalCoins()});
}

void CustomAnalytics::logNeedMoreCustomerClickedEvent() {
  LogEvent("Need More Customer clicked", {LastLevel(), LastArea()});
}

void CustomAnalytics::logNeedMoreTimeClickedEvent() {
  LogEvent("Need More Time clicked", {LastLevel(), LastArea()});
}

void CustomAnalytics::logSupplyPurchasedEvent() { LogEvent("Supply Purchased", SupplyPurchase()); }

void CustomAnalytics::logSupplyRefilledEvent() { LogEvent("Supply Refilled", SupplyPurchase()); }

void CustomAnalytics::logGameLanguageSelectedEvent(const std::string& lang) {
  LogEvent("Language Selected", {{"Language", lang}});
}

void CustomAnalytics::logDownloadEvent(const std::string& areaName, int AreaIndex) {
  LogEvent("Download Cafe",
           {{"Area Name", areaName}, Number(Area_Index_Key, AreaIndex), Xp(), TotalGems(), TotalCoins()});
}

}  // namespace zorvas
