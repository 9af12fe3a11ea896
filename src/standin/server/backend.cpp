/*
 * Answers the embedded server's country, welcome and deletion calls as JSON. The constructor
 * builds the configuration once and reads the accounts file; Welcome then confirms the id it is
 * sent or makes a new one, and Delete records an id, after which Welcome leaves out its profile.
 * The last id and the deleted ids are shared between threads under one mutex, and Save writes both
 * together.
 */
#include "standin/server/backend.h"

#include "model/design/purchaser.h"
#include "model/save/game_record.h"
#include "model/tables/table.h"
#include "model/tarvo_constant.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/log.h"
#include "services/packages/cafe_package.h"
#include "services/wire/harrowmint_constants.h"
#include "services/wire/reply.h"

namespace zorvas {
namespace {

using namespace HarrowmintConstants;
using nlohmann::ordered_json;

constexpr char kCountry[] = "India";
constexpr int kVideosPerDay = 10;

// A client takes what is missing for 0, so every setting is sent. Prices and gifts are those of the design
// tables.
ordered_json RemoteConfiguration() {
  ordered_json settings = {
      {APP_VERSION, TheDesktop().Device().appVersion},
      {SUPPLY_TIME_ATTRIBUTE, 3 * TarvoConstant::MILLIES_IN_HOUR},
      {SUPPLY_VALUE_ATTRIBUTE, 5},
      {SUPPLY_MAX_LIMIT_ATTRIBUTE, GAME_DATA().GAME_ENERGY_MAX_VALUE},
      {CONTRY_IDS_ATTRIBUTE, ordered_json::array({{{"CN", kCountry}, {"RVC", kVideosPerDay}}})},
      {ASSET_BUNDLE_VERSION_ATTRIBUTE, {kBuiltPackageVersion, kBuiltPackageVersion, 0, 0}},
      {SERVER_ADS_COUNT, 3},
      {INHOUSE_ADS, true},
      {ANALYTICS_ENABLE, true},
      {COMMING_SOON_TEXT, "Coming Soon..."},
  };
  for (const Table& area : Table::Load("progress")["areas"].Rows()) {
    // Appending to a key that is not there yet creates the array, so entry i belongs to row i of
    // the areas table.
    settings[AREA_PRICE_ATTRIBUTE].push_back(area.Get<double>("price"));
    settings[AREA_PRICE_MARGIN_ATTRIBUTE].push_back(area.Get<double>("priceMargin"));
  }
  for (const Table& product : Table::Load("products")["products"].Rows()) {
    const auto id = static_cast<std::size_t>(product.Get<PURCHASE_ID>("id"));
    // Indexed by product id rather than appended, so the order of the rows does not matter. The
    // JSON array grows as needed and fills skipped places with null: ids 0 and 2 alone give [0,
    // null, 0].
    settings[IAP_PRICE_ATTRIBUTE][id] = 0;
    settings[IAP_GIFT_ATTRIBUTE][id] = product.Get("gift", 0);
  }
  return settings;
}

// Only ever shown to the player. Made from the id so that an account that this server never saw has one too.
std::string DeletionKey(const std::string& userId) {
  std::uint32_t key = 0;
  // Unsigned arithmetic wraps at 32 bits, so an id gives the same key on every run. Multiplying at
  // each step makes the order of the characters count: "12" and "21" get different keys.
  for (const unsigned char digit : userId) key = (key + digit) * 2654435761u;
  return fmt::format("{:08X}", key);
}

std::string UserIdIn(const Reply& request) { return request[ATTRIBUTE_USER_ID].Text().value_or("-1"); }

}  // namespace

Backend::Backend(std::string accountsFile, const platform::Clock& clock)
    : accountsFile_(std::move(accountsFile)), clock_(clock), configuration_(RemoteConfiguration()) {
  // Losing this file loses no player anything.
  const platform::FileContents file = platform::ReadFile(accountsFile_, platform::kLargestStoredFile);
  if (file.Strange()) platform::SetAside(accountsFile_);
  // Its record of deleted accounts must outlast a run that could not read it.
  writable_ = file.status != platform::FileContents::Status::kUnreadable;
  if (!writable_) Log("Cannot read {}; it is left as it is", accountsFile_);
  const Reply stored = Reply::Parse(file.bytes);
  // The counter never starts below its default: a stored 250 leaves it at 100000, while a stored
  // 100007 makes the next new id 100008, unless that one was deleted.
  lastUserId_ = std::max<std::int64_t>(lastUserId_, stored["lastUserId"].Number<int>().value_or(0));
  for (std::size_t i = 0; i < stored["deleted"].Size(); ++i)
    deleted_.insert(stored["deleted"].At(i).Text().value_or(""));
}

ordered_json Backend::Country() { return {{Result_ATTRIBUTE, "OK"}, {Country_ATTRIBUTE, kCountry}}; }

ordered_json Backend::Welcome(const Reply& request) {
  const std::lock_guard lock(mutex_);
  const std::string userId = UserIdIn(request) == "-1" ? NewUserId() : UserIdIn(request);
  ordered_json reply = {
      {Result_ATTRIBUTE, "OK"}, {time_ATTRIBUTE, clock_.UnixSeconds()}, {"GlobalVersion", 1}};
  ordered_json& data = reply[Data_ATTRIBUTE];
  // A deleted id still gets the result OK and the configuration; only the profile is missing.
  if (!deleted_.contains(userId)) {
    data[Profile_ATTRIBUTE][Data_ATTRIBUTE] = {{ATTRIBUTE_USER_ID, userId},
                                               {ATTRIBUTE_SECRET_KEY_DATA_DELETION, DeletionKey(userId)},
                                               {picUrlAtrribute, "None"}};
  }
  data[Config_ATTRIBUTE][Data_ATTRIBUTE] = configuration_;
  return reply;
}

ordered_json Backend::Delete(const Reply& request) {
  const std::lock_guard lock(mutex_);
  const std::string userId = UserIdIn(request);
  // The id goes in first because Save writes the whole set. If saving fails it is taken out again,
  // so a later attempt tries to save anew. An id that is already deleted, or "-1", is answered
  // with OK and no write.
  if (userId != "-1" && deleted_.insert(userId).second && !Save()) {
    deleted_.erase(userId);
    return Refusal("The deletion cannot be recorded");
  }
  return {{Result_ATTRIBUTE, "OK"}};
}

ordered_json Backend::Refusal(const std::string& reason) {
  return {{Result_ATTRIBUTE, "ERROR"}, {"Error", reason}};
}

std::string Backend::NewUserId() {
  // Delete accepts ids that this counter never gave out, so a deleted one may lie ahead. With
  // 100004 as the last id and 100005 deleted, the new id is 100006.
  do {
    ++lastUserId_;
  } while (deleted_.contains(std::to_string(lastUserId_)));
  Save();
  return std::to_string(lastUserId_);
}

// Both callers already hold the mutex, which is not recursive, so it must not be locked here.
bool Backend::Save() const {
  return writable_ &&
         platform::ReplaceFile(accountsFile_,
                               ordered_json{{"lastUserId", lastUserId_}, {"deleted", deleted_}}.dump());
}

}  // namespace zorvas
