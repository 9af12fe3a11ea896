/*
 * Declares the application ids, the lookups of keys and server addresses, and the JSON member
 * names for requests and replies, grouped by the part of a message they belong to. A constant's
 * name is free to change, while its text has to match the server's byte for byte, since JSON
 * member names are compared with their case.
 */
#pragma once

#include <string>

namespace zorvas {

// The order matters: the numbers 0 and 1 become the last part of the configuration paths for the
// base URLs, so a value put in front would point both services at other entries.
enum class ENV_HARROWMINT { SANDBOX, PRODUCTION };

// The vocabulary of the backend and analytics protocols. The spellings are the servers' own.
namespace HarrowmintConstants {

// Two constants although both are 6, so that either service's id can change without the other's.
inline constexpr int AppId_TarvoService = 6;
inline constexpr int app_ID_analytics = 6;

// From the configuration.
std::string SecretKey_TarvoService();
std::string secretkey_analytics();
// Its result suits the two functions below, which take the environment as an argument and do not
// look it up themselves.
ENV_HARROWMINT Environment();
std::string BaseUrl(ENV_HARROWMINT env);
std::string AnalyticsBaseUrl(ENV_HARROWMINT env);

inline constexpr char ATTRIBUTE_APP_ID[] = "appId";
inline constexpr char ATTRIBUTE_SECRET_KEY[] = "secretKey";
inline constexpr char ATTRIBUTE_USER_ID[] = "userId";

// The guest profile.
inline constexpr char ATTRIBUTE_SECRET_KEY_DATA_DELETION[] = "secretKeyDataDeletion";
inline constexpr char ATTRIBUTE_USER_NAME[] = "userName";
inline constexpr char ATTRIBUTE_XP_LVL[] = "XP";
inline constexpr char FB_ID_ATTRIBUTE_STRING[] = "fb_id";
inline constexpr char GOOGLE_ID_ATTRIBUTE_STRING[] = "g_id";
inline constexpr char picUrlAtrribute[] = "picUrl";
inline constexpr char ModeAtrribute[] = "mode";
inline constexpr char data_ATTRIBUTE[] = "data";

// The frame of a reply.
inline constexpr char Result_ATTRIBUTE[] = "Result";
// Differs from data_ATTRIBUTE above only in the capital, yet names a different member.
inline constexpr char Data_ATTRIBUTE[] = "Data";
inline constexpr char time_ATTRIBUTE[] = "time";
inline constexpr char Config_ATTRIBUTE[] = "Config";
inline constexpr char Profile_ATTRIBUTE[] = "Profile";
inline constexpr char Country_ATTRIBUTE[] = "Country";

// The server-driven settings.
inline constexpr char APP_VERSION[] = "APP_VERSION";
inline constexpr char SUPPLY_TIME_ATTRIBUTE[] = "SUPPLY_TIME";
inline constexpr char SUPPLY_VALUE_ATTRIBUTE[] = "SUPPLY_VALUE";
inline constexpr char SUPPLY_MAX_LIMIT_ATTRIBUTE[] = "SUPPLY_MAX_LIMIT";
inline constexpr char CONTRY_IDS_ATTRIBUTE[] = "CONTRY_IDS";
inline constexpr char ASSET_BUNDLE_VERSION_ATTRIBUTE[] = "ASSET_BUNDLE_VERSION";
// The text is "AD_COUNT", without the prefix of the constant's name; the two area prices below
// differ from their names too.
inline constexpr char SERVER_ADS_COUNT[] = "AD_COUNT";
inline constexpr char INHOUSE_ADS[] = "INHOUSE_ADS";
inline constexpr char ANALYTICS_ENABLE[] = "ANALYTICS_ENABLE";
inline constexpr char COMMING_SOON_TEXT[] = "COMMING_SOON_TEXT";
inline constexpr char IAP_PRICE_ATTRIBUTE[] = "IAP_PRICE";
inline constexpr char IAP_GIFT_ATTRIBUTE[] = "IAP_GIFT";
inline constexpr char AREA_PRICE_ATTRIBUTE[] = "UnlockAreaPurchaseValue";
inline constexpr char AREA_PRICE_MARGIN_ATTRIBUTE[] = "UnlockAreaPurchaseValueMinDiff";

// The analytics profile.
inline constexpr char ATTRIBUTE_deviceId[] = "deviceId";
inline constexpr char ATTRIBUTE_gameAliveUserId[] = "gameAliveUserId";
inline constexpr char ATTRIBUTE_advtId[] = "advtId";
inline constexpr char ATTRIBUTE_deviceModel[] = "deviceModel";
inline constexpr char ATTRIBUTE_resolution[] = "resolution";
inline constexpr char ATTRIBUTE_referrer[] = "referrer";
inline constexpr char ATTRIBUTE_appVersion[] = "appVersion";
inline constexpr char ATTRIBUTE_utm_source[] = "utm_source";
inline constexpr char ATTRIBUTE_utm_term[] = "utm_term";
inline constexpr char ATTRIBUTE_utm_content[] = "utm_content";
inline constexpr char ATTRIBUTE_utm_campaign[] = "utm_campaign";
inline constexpr char ATTRIBUTE_Android_Notification_Id[] = "android_notificaion_id";

}  // namespace HarrowmintConstants
}  // namespace zorvas
