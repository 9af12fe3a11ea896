#include "services/analytics/custom_analytics.h"

#include <nlohmann/json.hpp>

#include "model/tarvo_constant.h"
#include "platform/host.h"
#include "services/analytics/analytics_data.h"
#include "services/backend/player_profile.h"
#include "services/wire/harrowmint_constants.h"
#include "services/wire/text_numbers.h"

namespace zorvas {
namespace {

using namespace HarrowmintConstants;
using enum ANALYTICS_STATE;
using nlohmann::ordered_json;

// In the order of ANALYTICS_STATE.
constexpr const char* SERVICE_MAP[] = {
    "com/tarvo/analytics/client/profile/CreateProfileAnalytics.php",
    "com/tarvo/analytics/client/profile/UpdateOrGetAnalytics.php",
    "com/tarvo/analytics/client/profile/CloseSession.php",
    "com/tarvo/analytics/client/profile/UpdateGeneralParamaters.php",
    "com/tarvo/analytics/client/profile/FireEvent.php",
    "com/tarvo/analytics/client/profile/ReadSession.php",
};

constexpr int kPoolSize = 50;
constexpr char kUserIdKey[] = "gameAliveUserID";
constexpr int kNoProfile = -1;
constexpr char kNoAdvertisingId[] = "None";
constexpr char android_notificaion_id[] = "None";

// Nothing tells a desktop game which campaign it came from.
constexpr char installerName[] = "Organic";
constexpr char installerSource[] = "Organic";
constexpr char installerTerm[] = "Organic";
constexpr char installerContent[] = "Organic";
constexpr char installerCampaign[] = "Organic";

void AddParameters(ordered_json& jc, const CustomAnalytics::Parameters& parameters) {
  for (const auto& [key, value] : parameters) {
    if (const double* number = std::get_if<double>(&value)) {
      jc[key] = JsonNumber(*number);
    } else if (const bool* flag = std::get_if<bool>(&value)) {
      jc[key] = *flag;
    } else {
      jc[key] = std::get<std::string>(value);
    }
  }
}

}  // namespace

void CustomAnalytics::OnEnable() {
  AnalyticsData::getInstance().loadEventValues();
  requestList.Fill(GetNode(), kPoolSize);
}

void CustomAnalytics::InitTarvoAnalytics() {
  Log("Tarvo Analytics Init Called");
  if (!TarvoConstant::TARVO_ANALYTICS_ENABELED) return;
  Log("Tarvo Analytics Init Started");
  const platform::DeviceFacts& device = TheDesktop().Device();
  resolution = fmt::format("{}x{}", device.screenWidth, device.screenHeight);
  gotRequiredInfo = !device.advertisingId.empty();
  gameAliveUserID = Settings().GetInt(kUserIdKey, kNoProfile);
  addHttpRequest(gameAliveUserID == kNoProfile ? CREATE_ANALYTICS_PROFILE : UPDATE_OR_GET_ANALYTICS_PROFILE,
                 ordered_json::object());
}

void CustomAnalytics::OnProfileCreated(int userId) {
  gameAliveUserID = userId;
  Settings().SetInt(kUserIdKey, userId);
  Settings().Save();
  if (gotRequiredInfo) addHttpRequest(UPDATE_OR_GET_ANALYTICS_PROFILE, ordered_json::object());
}

void CustomAnalytics::CloseSession() { addHttpRequest(CLOSE_SESSION, ordered_json::object()); }

void CustomAnalytics::Report(const std::string& title, const Parameters& parameters) {
  SetEventData(parameters);
  LogEvent(title);
}

void CustomAnalytics::SetEventData(const Parameters& parameters) {
  for (bool first = true; const auto& [key, value] : parameters) {
    addEventData(key, value, std::exchange(first, false));
  }
}

void CustomAnalytics::addEventData(const std::string& key, const Value& value, bool resetValues) {
  if (resetValues) dictionaryToSend.clear();
  dictionaryToSend.emplace_back(key, value);
}

void CustomAnalytics::LogEvent(const std::string& title) {
  logTarvoEvent(title);
  LogEngineEvent(title);
}

void CustomAnalytics::logTarvoEvent(const std::string& title) {
  ordered_json jc = {{"eventName", title}, {"snapShotParams", false}};
  AddParameters(jc, dictionaryToSend);
  addHttpRequest(FIRE_EVENT, std::move(jc));
}

void CustomAnalytics::LogEngineEvent(const std::string& title) {
  ordered_json values = ordered_json::object();
  AddParameters(values, dictionaryToSend);
  Log("Event {} {}", title, CompactJson(values));
  eventLogged(title, dictionaryToSend);
}

void CustomAnalytics::addHttpRequest(ANALYTICS_STATE state, ordered_json jc) {
  const bool profileCall = state == CREATE_ANALYTICS_PROFILE || state == UPDATE_OR_GET_ANALYTICS_PROFILE;
  if (!TarvoConstant::TARVO_ANALYTICS_ENABELED || !(profileCall || IsAnalyticsStarted)) return;
  CompleteBody(state, jc);
  getHttpReuestFromPool().request(getAbsoluteUrl(getUrl(state)), state, jc);
}

void CustomAnalytics::CompleteBody(ANALYTICS_STATE state, ordered_json& jc) const {
  if (state == CLOSE_SESSION || state == UPDATE_GENERAL_PARAMETERS) return;
  jc[ATTRIBUTE_APP_ID] = app_ID_analytics;
  jc[ATTRIBUTE_SECRET_KEY] = secretkey_analytics();
  if (state == FIRE_EVENT || state == GET_SESSION_EVENT) {
    jc[ATTRIBUTE_USER_ID] = gameAliveUserID;
    return;
  }
  jc[ATTRIBUTE_gameAliveUserId] =
      JsonNumber(ParseDecimal<double>(PlayerProfile::getInstance().userid).value_or(0));
  if (state == CREATE_ANALYTICS_PROFILE) {
    jc[ATTRIBUTE_Android_Notification_Id] = android_notificaion_id;
    AddDeviceFacts(jc);
  } else {
    jc[ATTRIBUTE_USER_ID] = gameAliveUserID;
    AddDeviceFacts(jc);
    jc[ATTRIBUTE_Android_Notification_Id] = android_notificaion_id;
  }
}

void CustomAnalytics::AddDeviceFacts(ordered_json& jc) const {
  const platform::DeviceFacts& device = TheDesktop().Device();
  jc[ATTRIBUTE_deviceId] = device.uniqueId;
  jc[ATTRIBUTE_advtId] = gotRequiredInfo ? device.advertisingId : kNoAdvertisingId;
  jc[ATTRIBUTE_referrer] = installerName;
  jc[ATTRIBUTE_utm_source] = installerSource;
  jc[ATTRIBUTE_utm_term] = installerTerm;
  jc[ATTRIBUTE_utm_content] = installerContent;
  jc[ATTRIBUTE_utm_campaign] = installerCampaign;
  jc[ATTRIBUTE_resolution] = resolution;
  jc[ATTRIBUTE_deviceModel] = device.model;
  jc[ATTRIBUTE_appVersion] = device.appVersion;
}

std::string CustomAnalytics::getUrl(ANALYTICS_STATE state) { return SERVICE_MAP[static_cast<int>(state)]; }

std::string CustomAnalytics::getBaseURL() { return AnalyticsBaseUrl(Environment()); }

std::string CustomAnalytics::getAbsoluteUrl(const std::string& relative_url) {
  return AbsoluteUrl(getBaseURL(), app_ID_analytics, relative_url);
}

}  // namespace zorvas
