/*
 * Checks a welcome reply and copies its values into the profile and the global settings. From() is
 * the only way to get a WelcomeReply, so the other methods can rely on the account and the
 * settings being either absent or objects. Call Disowns() before ApplyProfile(), which replaces
 * the id it compares. Texts bound for the profile go through ProfileText(), which keeps them
 * within what the profile file can be read back with.
 */
#include "services/backend/welcome_reply.h"

#include "model/design/purchaser.h"
#include "model/stored.h"
#include "model/tarvo_constant.h"
#include "platform/log.h"
#include "services/backend/player_profile.h"
#include "services/backend/profile_file.h"
#include "services/wire/harrowmint_constants.h"

namespace zorvas {
namespace {

using namespace HarrowmintConstants;

// An absent value is no text; one that the profile file could not hold is nothing.
std::optional<std::string> ProfileText(const Reply& value) {
  // Callers tell the two cases apart with value_or(): an absent value empties the field, while a
  // wrong type or an overlong text leaves the old one.
  if (!value.Present()) return "";
  const std::optional<std::string> text = value.Text();
  return text && text->size() <= kMaxProfileTextBytes ? text : std::nullopt;
}

std::string UserIdOf(const Reply& account) { return ProfileText(account[ATTRIBUTE_USER_ID]).value_or(""); }

template <class Array>
void ReadEntries(const Reply& list, Array& fields) {
  // Runs over the array's size, not the list's, so surplus entries in the reply are ignored and
  // cannot be written past the end.
  for (std::size_t i = 0; i < std::size(fields); ++i) list.At(i).ReadInto(fields[i]);
}

void ApplySupplies(const Reply& settings) {
  settings[SUPPLY_TIME_ATTRIBUTE].ReadInto(TarvoConstant::SUPPLIES_TIME);
  settings[SUPPLY_VALUE_ATTRIBUTE].ReadInto(TarvoConstant::SUPPLIES_REWARD);
  settings[SUPPLY_MAX_LIMIT_ATTRIBUTE].ReadInto(TarvoConstant::SUPPLIES_MAX_LIMIT);
  Log("Supplies: {} every {} ms, up to {}", TarvoConstant::SUPPLIES_REWARD, TarvoConstant::SUPPLIES_TIME,
      TarvoConstant::SUPPLIES_MAX_LIMIT);
}

// The first entry whose "CN" equals the player's country decides. Without a known country or a
// matching entry the allowance stays as it is.
void ApplyVideoAllowance(const Reply& countries) {
  if (TarvoConstant::CountryName.empty()) return;
  for (std::size_t i = 0; i < countries.Size(); ++i) {
    if (countries.At(i)["CN"].Text() != TarvoConstant::CountryName) continue;
    countries.At(i)["RVC"].ReadInto(TarvoConstant::CountryWiseRewardedVideoCount);
    return;
  }
}

void ApplyGifts(const Reply& gifts) {
  Purchaser& purchaser = Purchaser::Instance();
  // The position in the list is the product's id: the entry at index 2 is the gift of product 2.
  // Entries that are not numbers are passed over.
  for (int id = 0; id < static_cast<int>(purchaser.prodcuts.size()); ++id) {
    if (const auto gift = gifts.At(id).Number<int>())
      purchaser.setProductGift(static_cast<PURCHASE_ID>(id), *gift);
  }
}

}  // namespace

std::optional<WelcomeReply> WelcomeReply::From(const Reply& reply) {
  if (!reply.Ok()) return std::nullopt;
  const Reply data = reply[Data_ATTRIBUTE];
  const Reply account = data[Profile_ATTRIBUTE][Data_ATTRIBUTE];
  const Reply settings = data[Config_ATTRIBUTE][Data_ATTRIBUTE];
  // The outer objects are checked as well, because inside a misshapen one the account could merely
  // look absent, and Disowns() takes an absent account for a deleted one.
  for (const Reply& part : {data, data[Profile_ATTRIBUTE], account, data[Config_ATTRIBUTE], settings}) {
    if (part.Present() && !part.IsObject()) return std::nullopt;
  }
  return WelcomeReply(account, settings);
}

// True if the account is absent or carries another id. An account whose id is missing or unusable
// proves nothing, so the answer is then no.
bool WelcomeReply::Disowns(const PlayerProfile& profile) const {
  if (!profile.isUserPresent()) return false;
  const std::string userId = UserIdOf(account_);
  return !account_.Present() || (!userId.empty() && userId != profile.userid);
}

void WelcomeReply::ApplyProfile(PlayerProfile& profile) const {
  if (!account_.Present()) return;
  const auto take = [this](const char* key, std::string& field) {
    field = ProfileText(account_[key]).value_or(field);
  };
  // Guarded so that a reply without an id cannot blank the stored one.
  if (!UserIdOf(account_).empty()) take(ATTRIBUTE_USER_ID, profile.userid);
  take(ATTRIBUTE_SECRET_KEY_DATA_DELETION, profile.secretKeyDataDeletion);
  // Follows directly on taking the key, so that a new one is hidden before anything else happens.
  profile.HideSecrets();
  take(picUrlAtrribute, profile.picture_url);
  // Absent would read as an empty text and wipe the stored id, so this field and the next are
  // taken only when the reply has them.
  if (account_[FB_ID_ATTRIBUTE_STRING].Present()) take(FB_ID_ATTRIBUTE_STRING, profile.fbid);
  if (account_[GOOGLE_ID_ATTRIBUTE_STRING].Present()) take(GOOGLE_ID_ATTRIBUTE_STRING, profile.googleid);
}

void WelcomeReply::ApplySettings() const {
  const StoreBatch batch;
  settings_[APP_VERSION].ReadInto(TarvoConstant::ServerAppVersion);
  ApplySupplies(settings_);
  ApplyVideoAllowance(settings_[CONTRY_IDS_ATTRIBUTE]);
  // An absent or empty list keeps all the old versions; without this check every entry would be
  // read as absent.
  if (const Reply versions = settings_[ASSET_BUNDLE_VERSION_ATTRIBUTE]; versions.Size() > 0) {
    ReadEntries(versions, TarvoConstant::CafeServerAssetBundleVersion);
  }
  if (const Reply prices = settings_[AREA_PRICE_ATTRIBUTE]; prices.Size() > 0) {
    ReadEntries(prices, TarvoConstant::UnlockAreaPurchaseValue);
    // The margins belong to the prices and are read only along with them.
    ReadEntries(settings_[AREA_PRICE_MARGIN_ATTRIBUTE], TarvoConstant::UnlockAreaPurchaseValueMinDiff);
  }
  TarvoConstant::SaveData();

  if (settings_[IAP_PRICE_ATTRIBUTE].Size() > 0) ApplyGifts(settings_[IAP_GIFT_ATTRIBUTE]);
  settings_[INHOUSE_ADS].ReadInto(TarvoConstant::IN_HOUSE_AD_ENABLED);
  settings_[ANALYTICS_ENABLE].ReadInto(TarvoConstant::TARVO_ANALYTICS_ENABELED);
  if (const auto text = settings_[COMMING_SOON_TEXT].Text()) TarvoConstant::CommingSoonText = *text;
}

// An absent count gives nothing rather than 0, so that the caller can keep its own.
std::optional<int> WelcomeReply::AdCount() const {
  const Reply count = settings_[SERVER_ADS_COUNT];
  return count.Present() ? count.Number<int>() : std::nullopt;
}

}  // namespace zorvas
