#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/signal.h"
#include "engine/singleton.h"
#include "services/analytics/analytics_request.h"
#include "services/wire/json_session.h"
#include "services/wire/request_pool.h"

namespace zorvas {

// Reports what the player does. Every event goes to the engine's analytics (the log); it also goes to the
// maker's server while the backend has analytics switched on and the server has accepted this device's
// profile. Nothing is queued or retried.
class CustomAnalytics : public Singleton<CustomAnalytics> {
 public:
  // Every number travels as a double.
  using Value = std::variant<std::string, bool, double>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  static constexpr char Coins_Key[] = "Coins";
  static constexpr char Gems_Key[] = "Gems";

  // The events. Levels and areas count from 1; `loc` names the screen, such as "ResultScreen".
  void logSourceEvent(const std::string& key, double value, const std::string& loc);
  void logSinkEvent(const std::string& key, double value, const std::string& loc);
  void HouseAdsShown(const std::string& loc);
  void StaticAdsShown(const std::string& loc);
  void VideoAdsShown(const std::string& loc);
  void GameStarted();
  void logLevelLooseWon(int level, bool won);
  void logLevelCompleteEvent(int level, int reaplayCount, int stars, int coinsEarned, int coinsTarget,
                             int customerServed, int MaxCustomers, bool hasEverMadePurchase);
  // `currencyType` is "Gem" or "Coin".
  void logEquipmentUpgradeEvent(int upgradeId, int upgradeLevel, int price, const std::string& currencyType);
  void logRecipeUpgradeEvent(int upgradeId, int upgradeLevel, int price, const std::string& currencyType);
  void logChefUpgradeEvent(int upgradeId, int upgradeLevel, int price, const std::string& currencyType);
  void logXpLevelUpEvent(int xplevel);
  void logNeedMoreCustomerClickedEvent();
  void logNeedMoreTimeClickedEvent();
  void logSupplyPurchasedEvent();
  void logSupplyRefilledEvent();
  void logGameLanguageSelectedEvent(const std::string& lang);
  void logDownloadEvent(const std::string& areaName, int AreaIndex);

  // Creates or confirms this device's profile; each welcome reply calls it.
  void InitTarvoAnalytics();
  // For quitting.
  void CloseSession();

  // The path below the base URL.
  static std::string getUrl(ANALYTICS_STATE state);
  static std::string getBaseURL();
  static std::string getAbsoluteUrl(const std::string& relative_url);

  bool IsAnalyticsStarted = false;
  // What the engine's analytics is given: every event's title and parameters.
  Signal<const std::string&, const Parameters&> eventLogged;

 private:
  friend class AnalyticsRequest;

  void OnEnable() override;

  // Fires one event with these parameters.
  void Report(const std::string& title, const Parameters& parameters);
  void SetEventData(const Parameters& parameters);
  void addEventData(const std::string& key, const Value& value, bool resetValues);
  // `dictionaryToSend` goes to both receivers, to the maker's server, or to the engine's analytics.
  void LogEvent(const std::string& title);
  void logTarvoEvent(const std::string& title);
  void LogEngineEvent(const std::string& title);

  // Completes the body and sends it, or drops it silently.
  void addHttpRequest(ANALYTICS_STATE state, nlohmann::ordered_json jc);
  void CompleteBody(ANALYTICS_STATE state, nlohmann::ordered_json& jc) const;
  void AddDeviceFacts(nlohmann::ordered_json& jc) const;
  void OnProfileCreated(int userId);

  AnalyticsRequest& getHttpReuestFromPool() { return requestList.Take(GetNode()); }
  void addHttpRequestbackToPool(AnalyticsRequest& request) { requestList.Return(request); }

  RequestPool<AnalyticsRequest> requestList;
  JsonSession session_;
  Parameters dictionaryToSend;  // of the event being built
  int gameAliveUserID = -1;
  bool gotRequiredInfo = false;  // the device has an advertising id
  std::string resolution;
};

}  // namespace zorvas
