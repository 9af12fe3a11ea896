/*
 * Keeps the gifts of reached XP levels in the settings until the save file holds them, so that a
 * run that ends early still owes them at the next start. Each part of a gift moves from owed to
 * credited in memory, then to tied to the save file about to be replaced, then to saved once that
 * file has changed. Load settles what the last run left and needs the progress loaded first;
 * BeforeSave has to run before the save is written. The list stays sorted by XP level without
 * duplicates, because lookups search it by halves.
 */
#include "model/progress/unpaid_xp_levels.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

#include "model/design/xp_level_up_manager.h"
#include "model/progress/game_data.h"
#include "model/progress/save_fingerprint.h"
#include "model/setting_kinds.h"
#include "platform/bounded_json.h"
#include "platform/files.h"
#include "platform/host.h"

namespace zorvas {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kStoredKey = kUnpaidXpLevelsSetting;
constexpr std::array<const char*, UnpaidXpLevels::kPartCount> kPartNames = {"coins", "gems", "extra"};
constexpr char kSaved[] = "saved";
constexpr int kFirstReachedLevel = 2;

// Gives null for a missing key or a parent that is no object, so nested lookups need no checks in
// between. The static null keeps the returned reference valid.
const Json& Member(const Json& object, const char* key) {
  static const Json kAbsent;
  const auto found = object.is_object() ? object.find(key) : object.end();
  return object.is_object() && found != object.end() ? *found : kAbsent;
}

int IntegerOf(const Json& value) {
  return value.is_number_integer() && std::in_range<int>(value.get<int64_t>()) ? value.get<int>() : 0;
}

// Anything malformed reads as owed; a level that is not a reached one is dropped.
UnpaidXpLevels::Level ReadLevel(const Json& entry) {
  using Payment = UnpaidXpLevels::Payment;
  UnpaidXpLevels::Level level{.xpLevel = IntegerOf(Member(entry, "level"))};
  const int extra = IntegerOf(Member(entry, "extra"));
  level.drawn = extra >= static_cast<int>(XpExtra::kNone) && extra <= static_cast<int>(XpExtra::kTime);
  if (level.drawn) level.extra = static_cast<XpExtra>(extra);
  const Json& collected = Member(entry, "collected");
  level.collected = collected.is_boolean() && collected.get<bool>();
  for (int part = 0; part < UnpaidXpLevels::kPartCount; ++part) {
    const Json& paid = Member(Member(entry, "paid"), kPartNames[part]);
    // "saved", or the fingerprint of the save that the part waits to see replaced.
    const std::string mark = paid.is_string() ? paid.get<std::string>() : "";
    Payment& payment = level.parts[part];
    // The number must fill the whole text: "12zz" stops at the first z, and the part stays owed.
    const char* const end = mark.data() + mark.size();
    if (mark == kSaved) {
      payment.state = Payment::kSaved;
    } else if (!mark.empty() && std::from_chars(mark.data(), end, payment.replacedSave, 16).ptr == end) {
      payment.state = Payment::kTied;
    }
  }
  return level;
}

}  // namespace

UnpaidXpLevels::UnpaidXpLevels(GameData& progress, std::string savePath)
    : progress_(progress), savePath_(std::move(savePath)) {}

void UnpaidXpLevels::Clear() {
  levels_.clear();
  writable_ = true;
}

void UnpaidXpLevels::Load() {
  levels_.clear();
  XpLevelUpManager::XplevelList.clear();
  const platform::FileContents save = platform::ReadFile(savePath_, platform::kLargestStoredFile);
  // A file that exists but cannot be read leaves no fingerprint to judge by, so the stored list
  // stays untouched until a later Load or Clear.
  writable_ = save || save.Missing();
  if (!writable_) return;

  const Json stored = platform::ParseJson(Settings().GetString(kStoredKey));
  for (const Json& entry : stored.is_array() ? stored : Json::array()) {
    const Level level = ReadLevel(entry);
    // The save may hold fewer levels than were reached: a run can end between the two writes.
    if (level.xpLevel >= kFirstReachedLevel && level.xpLevel <= progress_.XpLevel()) levels_.push_back(level);
  }
  // Equal levels keep their stored order, so of two entries for one level the first stored
  // survives.
  std::ranges::stable_sort(levels_, {}, &Level::xpLevel);
  const auto same = [](const Level& one, const Level& other) { return one.xpLevel == other.xpLevel; };
  levels_.erase(std::unique(levels_.begin(), levels_.end(), same), levels_.end());

  // Order matters. A part tied to file A is saved if the disk now holds B, and owed again if it
  // still holds A. Owing first would pay again what the save already contains.
  CountReplacedAsSaved(FingerprintOf(save));
  OweUnsaved();
  ForgetFinished();
  for (Level& level : levels_) {
    if (!level.collected) {
      XpLevelUpManager::createXpLevelUpPopUp(level.xpLevel);
      continue;
    }
    // Collected, but the run ended before its save.
    for (int part = 0; part < kPartCount; ++part) {
      if (level.parts[part].state == Payment::kOwed) Pay(level, static_cast<Part>(part));
    }
  }
  Persist();
}

void UnpaidXpLevels::Reached(int fromXpLevel, int toXpLevel) {
  for (int xpLevel = fromXpLevel; xpLevel <= toXpLevel; ++xpLevel) {
    Find(xpLevel);
    XpLevelUpManager::createXpLevelUpPopUp(xpLevel);
  }
  Persist();
}

bool UnpaidXpLevels::HasOpened(int xpLevel) const {
  const auto at = std::ranges::lower_bound(levels_, xpLevel, {}, &Level::xpLevel);
  return at != levels_.end() && at->xpLevel == xpLevel && at->drawn;
}

// The extra is drawn once and stored before returning, so a popup opened again, even in a later
// run, shows the same one. The owed check keeps a second opening from crediting it twice.
XpExtra UnpaidXpLevels::Open(int xpLevel) {
  Level& level = Find(xpLevel);
  if (!level.drawn) {
    level.extra = DrawXpExtra(xpLevel);
    level.drawn = true;
    // Supplies fly in on collecting, and no extra has nothing to pay.
    if (level.extra == XpExtra::kNone) level.parts[kExtra].state = Payment::kSaved;
  }
  const bool creditedAtOnce = level.extra == XpExtra::kCustomer || level.extra == XpExtra::kTime;
  if (creditedAtOnce && level.parts[kExtra].state == Payment::kOwed) Pay(level, kExtra);
  Persist();
  return level.extra;
}

// Marks the level before the returned parts are credited: if the run ends in between, Load pays
// them without a popup. Nothing is paid here; Credited records each part that the caller has
// added.
std::array<bool, UnpaidXpLevels::kPartCount> UnpaidXpLevels::Collect(int xpLevel) {
  Level& level = Find(xpLevel);
  level.collected = true;
  Persist();
  std::array<bool, kPartCount> owed{};
  for (int part = 0; part < kPartCount; ++part) owed[part] = level.parts[part].state == Payment::kOwed;
  return owed;
}

void UnpaidXpLevels::Credited(int xpLevel, Part part) {
  Payment& payment = Find(xpLevel).parts[part];
  if (payment.state == Payment::kOwed) payment.state = Payment::kCredited;
}

// After a save that failed, the file is still the one that earlier parts are tied to, so they stay
// tied and the next save carries them. Parts tied here turn saved at a later call or Load.
void UnpaidXpLevels::BeforeSave() {
  if (!writable_ || levels_.empty()) return;
  const uint64_t saveNow = FingerprintOf(platform::ReadFile(savePath_, platform::kLargestStoredFile));
  CountReplacedAsSaved(saveNow);
  TieCredited(saveNow);
  ForgetFinished();
  Persist();
}

// Adding an entry moves others in the vector, so a returned reference is good only until the list
// next changes.
UnpaidXpLevels::Level& UnpaidXpLevels::Find(int xpLevel) {
  const auto at = std::ranges::lower_bound(levels_, xpLevel, {}, &Level::xpLevel);
  if (at != levels_.end() && at->xpLevel == xpLevel) return *at;
  return *levels_.insert(at, Level{.xpLevel = xpLevel});
}

void UnpaidXpLevels::CountReplacedAsSaved(uint64_t saveNow) {
  for (Level& level : levels_) {
    for (Payment& payment : level.parts) {
      if (payment.state == Payment::kTied && payment.replacedSave != saveNow) payment.state = Payment::kSaved;
    }
  }
}

// Only for the start of a run, when what the last one credited is gone from memory. Later it would
// pay parts twice.
void UnpaidXpLevels::OweUnsaved() {
  for (Level& level : levels_) {
    for (Payment& payment : level.parts) {
      if (payment.state == Payment::kTied) payment.state = Payment::kOwed;
    }
  }
}

void UnpaidXpLevels::TieCredited(uint64_t saveNow) {
  for (Level& level : levels_) {
    for (Payment& payment : level.parts) {
      if (payment.state == Payment::kCredited) payment = {Payment::kTied, saveNow};
    }
  }
}

// An uncollected level stays even with its parts saved, since Load still has to offer its popup.
void UnpaidXpLevels::ForgetFinished() {
  std::erase_if(levels_, [](const Level& level) {
    return level.collected && std::ranges::all_of(level.parts, [](const Payment& payment) {
             return payment.state == Payment::kSaved;
           });
  });
}

// Amounts are not stored but worked out from the level and its extra, so the extra must be drawn
// before that part is paid. Callers persist afterwards.
void UnpaidXpLevels::Pay(Level& level, Part part) {
  const XpLevelGift gift = GiftOf(level.xpLevel, level.extra);
  switch (part) {
    case kCoins: progress_.AddCoins(gift.coins); break;
    case kGems: progress_.AddGems(gift.gems); break;
    case kExtra:
      if (gift.supplies > 0) progress_.AddEnergy(gift.supplies);
      if (gift.customers > 0) progress_.AddExtraCustomers(gift.customers);
      if (gift.seconds > 0) progress_.AddExtraTime(static_cast<float>(gift.seconds));
      break;
    case kPartCount: break;
  }
  level.parts[part].state = Payment::kCredited;
}

void UnpaidXpLevels::Persist() const {
  if (!writable_) return;
  platform::SettingsStore& store = Settings();
  if (levels_.empty()) {
    store.DeleteKey(kStoredKey);
  } else {
    Json list = Json::array();
    for (const Level& level : levels_) {
      Json entry = {{"level", level.xpLevel}, {"collected", level.collected}};
      if (level.drawn) entry["extra"] = static_cast<int>(level.extra);
      // Owed parts are left out: {"coins": "saved"} alone means that gems and extra are still
      // owed.
      Json& paid = entry["paid"] = Json::object();
      for (int part = 0; part < kPartCount; ++part) {
        const Payment& payment = level.parts[part];
        // What is credited and not yet tied to a save is owed if the run ends now.
        if (payment.state == Payment::kSaved) paid[kPartNames[part]] = kSaved;
        if (payment.state == Payment::kTied)
          paid[kPartNames[part]] = fmt::format("{:016x}", payment.replacedSave);
      }
      list.push_back(std::move(entry));
    }
    store.SetString(kStoredKey, list.dump());
  }
  // At once, and past any batch: the save that may follow must not be on the disk before this.
  store.Save();
}

}  // namespace zorvas
