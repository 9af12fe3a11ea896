/*
 * Feeds arbitrary bytes to the code that reads saves, settings, profiles, translations and zip
 * packages. Each Reader joins a function that takes one input with seeds for the fuzzer to start
 * from. Saves and settings go through a restarted game that is then played; the others go straight
 * to their decoders. Expect states what must hold for any input, however malformed.
 */
#include <algorithm>

#include "fuzz/readers.h"
#include "fuzz/small_game.h"
#include "model/text/kruti_dev.h"
#include "model/text/localization_manager.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/zip.h"
#include "services/backend/profile_file.h"
#include "services/packages/cafe_package.h"
#include "services/packages/package_store.h"

namespace zorvas::fuzz {
namespace {

using Seeds = std::vector<std::string>;

// The input may be damaged, but what the game writes after playing on it may not be. The second
// restart reads that save back.
void ReadSave(const std::string& input) {
  Restart(input, "");
  Play();
  const std::string written = StoredSave();
  Restart(written, "");
  Expect(!platform::FileExists(DataPath(kSaveFile) + ".damaged"), "the game can read what it saved");
}

// The first seed is what a new game really stores; the second is a short save written by hand.
Seeds SaveSeeds() {
  Restart("", "");
  Play();
  return {StoredSave(),
          R"({"GAME_ENERGY":5,"GAME_COINS":7,"areas":[{"AreaLevelData":{"usedRecipeIds":[4,1]}}]})"};
}

void ReadSettings(const std::string& input) {
  Restart("", input);
  Play();
}

Seeds SettingsSeeds() {
  return {
      R"({"ChefId":2,"IspurchasedChef2":"True","SalePackID":"1","IsPurchasedArea1":"True","IsOldUser":"False",)"
      R"("DZ_rateactivated":"True","DZ_counter":"2","Day":"3","physicalDayInMill":"1780000000000",)"
      R"("lastSeenInMill":"1780400000000","CafeFileCount0":"3"})",
      R"({"SUPPLIES_TIME":"10800000","SUPPLIES_REWARD":"5","SUPPLIES_MAX_LIMIT":"8","ServerAppVersion":"1.6",)"
      R"("REWARD_TIME_SERVER_supplies":"1780400000000","IS_UNLIMITED_SUPPLY_1H_OPEN":"True",)"
      R"("REWARD_TIME_SERVER_1H Unlimited Supplies":"1780400000000"})",
      R"({"CountryWiseRewardedVideoCount":"3","CurrentRewardedVideoCount":"1","coin_pack_1GiftValue":"900",)"
      R"("TarvoUnlockAreaPurchaseValue1":"5000","TarvoUnlockAreaPurchaseValueMinDiff1":"100"})"};
}

void ReadProfile(const std::string& input) {
  // Input that does not decode is an accepted outcome. A profile that does decode must come back
  // equal after being encoded and decoded again.
  const std::optional<PlayerProfile> profile = DecodeProfile(input);
  if (profile) Expect(DecodeProfile(EncodeProfile(*profile)) == profile, "a profile survives being saved");
}

Seeds ProfileSeeds() { return {EncodeProfile({}), EncodeProfile({.picture_url = std::string(200, 'u')})}; }

void ReadTranslations(const std::string& input) {
  // The table is static and outlasts a call, so it is cleared to make the result depend on this
  // input alone.
  LocalizationManager::localised.clear();
  try {
    LocalizationManager::AddRows(input, "fuzzed.csv");
  } catch (const LocalizationError&) {
    // The rows before the fault stay in use.
  }
  for (const auto& [language, texts] : LocalizationManager::localised) {
    LocalizationManager::SetLanguage(language);
    for (const auto& [key, text] : texts) {
      try {
        // Texts of every language go through the conversion, not only Hindi ones. If it throws,
        // the call with a number is skipped for that key and the loop goes on.
        ToKrutiDev(Tr(key));
        Tr(key, 12);
      } catch (const LocalizationError&) {
      }
    }
  }
}

// Includes a quoted cell with a comma inside, a {0} placeholder and a percent sign straight after
// one.
Seeds TranslationSeeds() {
  return {"Key,English,Hindi\nSkip,Skip,छोड़ें\nWin,\"Well done,[Newline]{0} stars\",हिन्दी कर्म क्षत्रिय {0}%\n"};
}

void ReadZip(const std::string& input) {
  // Listed before the install, so that any file left outside the package folder shows up as new.
  // The binary_search below needs this list to be sorted.
  const std::vector<std::string> before = platform::ListFiles(DataPath(""));
  package_store::Install(0, input);
  if (const auto archive =
          platform::ZipArchive::Open(DataPath("AssetBundles/ZipFiles/") + kCafePackages[0].fileName)) {
    // Reads each entry by name as well, so the archive code meets the input whether or not Install
    // accepted it.
    for (const std::string& name : archive->Names()) archive->Read(name);
  }
  // Removes the installed packages first; what is new after this was written somewhere else.
  package_store::DeleteAll();
  for (const std::string& file : platform::ListFiles(DataPath(""))) {
    Expect(file.starts_with("log.txt") || std::ranges::binary_search(before, file),
           "unpacking stays in its folder");
  }
}

// seed.zip stays in the data folder. ReadZip finds it in its first listing, so it does not count
// as a stray file.
Seeds ZipSeeds() {
  const std::string file = DataPath("seed.zip");
  platform::WriteZip(file, {{kPackageVersionFile, R"({"Version":0})"},
                            {"a/b/c/d/e.png", "stored"},
                            {kCafePackages[0].sceneFile, std::string(300, 'z')}});
  return {platform::ReadFile(file).bytes};
}

}  // namespace

// A const at namespace scope is private to its file unless it was declared extern before, so a new
// reader also needs its declaration in fuzz/readers.h.
const Reader kSave{"save", ReadSave, SaveSeeds};
const Reader kSettings{"settings", ReadSettings, SettingsSeeds};
const Reader kProfile{"profile", ReadProfile, ProfileSeeds};
const Reader kTranslations{"translations", ReadTranslations, TranslationSeeds};
const Reader kZip{"zip", ReadZip, ZipSeeds};

}  // namespace zorvas::fuzz
