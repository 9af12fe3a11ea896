#include <fmt/core.h>
#include <sys/wait.h>

#include <filesystem>

#include "journeys/journey.h"
#include "platform/files.h"

namespace zorvas {
namespace {

namespace fs = std::filesystem;

constexpr char kSave[] = "dorvanaZorvas.json";
constexpr int kCoins = 100'000;

// A column of the product table: "coins" of a pack, "gift" of a shop's.
int Product(const std::string& id, const char* column) {
  const nlohmann::json table =
      nlohmann::json::parse(platform::ReadFile(ZORVAS_SOURCE_DIR "/content/tables/products.json").bytes);
  return (*std::ranges::find_if(table["products"], [&](const auto& row) { return row["id"] == id; }))[column];
}

// The purchases that store no flag, from the map: what opens them, and the button that takes one.
struct Unflagged {
  const char* opens;
  const char* takes;
};
constexpr Unflagged kCoinPack{"CoinsButton; wait 1; tap CoinTab", "CoinPack1"};
constexpr Unflagged kGemPack{"CoinsButton; wait 1; tap GemTab", "GemPack1"};
constexpr Unflagged kOneSupply{"SuppliesButton", "BuyOneSupply"};
constexpr Unflagged kRefill{"SuppliesButton", "RefillSupplies"};

// How the game tells one save file from the next (64-bit FNV-1a), to tie what waits to the save on the disk.
uint64_t FingerprintOf(const std::string& bytes) {
  uint64_t hash = 14'695'981'039'346'656'037u;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1'099'511'628'211u;
  return hash;
}

// A purchase made again and again from the same files, with one write of the run spoiled each time. What the
// next start finds must be the purchase whole (its coins and its flag) or nothing of it.
class PurchaseDurability : public Journey {
 protected:
  struct Purchase {
    // From the start to just after the purchase has been taken.
    std::string commands;
    // The coins once it is made: more for a pack, fewer for an area.
    int coinsAfter;
    // The setting that shows it made, and its value then.
    std::string flag;
    std::string made;
  };

  void Keep() { fs::copy(DataFile(""), before_.Path(), fs::copy_options::recursive); }
  // Back to the files that Keep() took.
  void Restore() {
    fs::remove_all(DataFile(""));
    fs::copy(before_.Path(), DataFile(""), fs::copy_options::recursive);
  }

  // A player who may buy the canteen, with it downloaded and offered.
  void OfferTheCanteen() {
    const Json table =
        Json::parse(platform::ReadFile(ZORVAS_BUILD_DIR "/content/tables/progress.json").bytes);
    SavePlayer({.xpLevel = table["areas"][1]["xpLevel"], .coins = kCoins, .gems = 1000});
    Start();
    ReachMap();
    Do("tap Area1; wait 0.5; tap DownloadYes");
    WaitFor("PurchaseButton", 60);
  }

  void Begin(const std::vector<std::string>& flags, const Purchase& purchase) {
    Restore();
    Start(flags);
    SendLast(purchase.commands + "; wait 1");
  }

  // Whether the next start finds all of the purchase; fails the test when it finds a part.
  bool MadeAsTheNextStartFinds(const Purchase& purchase) {
    Start({"--offline"});
    Do("wait 0.5");
    const int coins = State()["coins"];
    Quit();
    const bool flagged = ReadJson("settings.json").value(purchase.flag, "") == purchase.made;
    EXPECT_TRUE(coins == (flagged ? purchase.coinsAfter : kCoins))
        << "coins " << coins << " with " << purchase.flag << (flagged ? " set" : " not set");
    EXPECT_FALSE(ReadJson("settings.json").contains("PurchaseUnsaved")) << "the start left it waiting";
    return flagged;
  }

  // Kills the run at each write, flush or rename in turn, from the first until the run has none left; then
  // fails each of them in a run that must play on.
  void AtEachWrite(const Purchase& purchase) {
    int made = 0;
    int steps = 0;
    for (int step = 1; !HasFailure(); ++step) {
      SCOPED_TRACE(fmt::format("--die-at-write {}", step));
      Begin({"--offline", "--die-at-write", std::to_string(step)}, purchase);
      if (!WIFSIGNALED(Reap())) break;
      made += MadeAsTheNextStartFinds(purchase);
      steps = step;
    }
    for (int step = 1; step <= steps && !HasFailure(); ++step) {
      SCOPED_TRACE(fmt::format("--fail-at-write {}", step));
      Begin({"--offline", "--fail-at-write", std::to_string(step)}, purchase);
      EXPECT_EQ(Reap(), 0) << "play must go on";
      made += MadeAsTheNextStartFinds(purchase);
    }
    // A file that can never be written: the purchase cannot be whole, so none of it may stay.
    for (const char* file : {"settings.json", kSave}) {
      SCOPED_TRACE(fmt::format("--deny-write {}", file));
      Begin({"--offline", "--deny-write", file}, purchase);
      EXPECT_EQ(Reap(), 0) << "play must go on";
      EXPECT_FALSE(MadeAsTheNextStartFinds(purchase));
    }
    EXPECT_GT(made, 0) << "no spoiled write came after the purchase";
    EXPECT_GT(steps, 5) << "the run hardly wrote anything";
    RecordProperty("steps", steps);
    RecordProperty("made", made);
  }

  TempFolder before_;
};

TEST_F(PurchaseDurability, TheStarterPackIsWholeOrNotTakenWhicheverWriteIsSpoiled) {
  SavePlayer({.chawlLevelsWon = 2, .coins = kCoins, .offersOver = false});
  Start({"--offline"});
  ReachMap();
  // Back from a level, the starter offer opens.
  Do("level 0 58; until GAMEPLAY; tap PauseButton; wait 1; tap HomeButton; wait 1; tap LeaveYes;"
     "until LEVEL_SCREEN; wait 1");
  ASSERT_TRUE(CanTap("TakeStarterPack"));
  Quit();
  Keep();
  AtEachWrite({.commands = "until MAP_SCREEN; wait 2; tap SaleButton; wait 0.5; tap TakeStarterPack",
               .coinsAfter = kCoins + Product("STARTER_PACK", "coins"),
               .flag = "IS_SHOWN_ALL_STARTER_PACK",
               .made = "True"});
}

TEST_F(PurchaseDurability, AnAreaIsBoughtWithItsPriceOrNotAtAllWhicheverWriteIsSpoiled) {
  OfferTheCanteen();
  Quit();
  const std::string price = ReadJson("settings.json")["UnlockAreaPurchaseCost1"];
  Keep();
  AtEachWrite({.commands = "until MAP_SCREEN; wait 2; tap Area1; wait 0.5; tap PurchaseButton",
               .coinsAfter = kCoins - std::stoi(price),
               .flag = "IsPurchasedArea1",
               .made = "True"});
}

// What waits on the save on the disk is put back only as the game could have written it: a value that no
// setting holds marks it damaged, and nothing of it is put back.
TEST_F(PurchaseDurability, AWaitingPurchaseHoldingAValueNoSettingHoldsPutsNothingBack) {
  OfferTheCanteen();
  Do("tap PurchaseButton; wait 1");
  Quit();
  const int coins =
      kCoins - std::stoi(ReadJson("settings.json")["UnlockAreaPurchaseCost1"].get<std::string>());
  ASSERT_EQ(ReadJson("settings.json").value("IsPurchasedArea1", ""), "True");
  Keep();
  const std::string save = fmt::format("{:016x}", FingerprintOf(platform::ReadFile(DataFile(kSave)).bytes));
  const struct {
    const char* key;
    Json value;
    bool putBack;
  } rows[] = {{"IsPurchasedArea1", nullptr, true},
              {"IsPurchasedArea1", true, false},
              {"IsPurchasedArea1", 1.5, false},
              {"IsPurchasedArea1", Json::array({1}), false},
              {"IsPurchasedArea1", Json::object(), false},
              {"Ad_Index", 18'446'744'073'709'551'615u, false}};
  for (const auto& [key, value, putBack] : rows) {
    SCOPED_TRACE(fmt::format("{}: {}", key, value.dump()));
    Restore();
    Patch("settings.json",
          {{"PurchaseUnsaved", Json{{"replaces", save}, {"before", {{key, value}}}}.dump()}});
    Start({"--offline"});
    Do("wait 0.5");
    EXPECT_EQ(State()["coins"], coins);
    Quit();
    const Json settings = ReadJson("settings.json");
    EXPECT_EQ(settings.value("IsPurchasedArea1", ""), putBack ? "" : "True");
    EXPECT_FALSE(settings.contains("Ad_Index"));
    EXPECT_FALSE(settings.contains("PurchaseUnsaved"));
  }
}

// A save that cannot be written would lose the purchase at the next start: it is refused before the player
// is shown it, and both files stay as they were.
TEST_F(PurchaseDurability, APurchaseThatTheSaveCannotTakeIsRefused) {
  StartOnMap({.coins = kCoins, .gems = 150, .supplies = 2});
  Quit();
  Keep();
  for (const auto& [opens, takes] : {kCoinPack, kGemPack, kOneSupply}) {
    SCOPED_TRACE(takes);
    Restore();
    Start({"--offline", "--deny-write", kSave});
    Do(fmt::format("until MAP_SCREEN; wait 2; tap {}; wait 1", opens));
    const Json shown = State();
    Do(fmt::format("tap {}; wait 2", takes));
    const Json after = State();
    for (const char* amount : {"coins", "gems", "supplies"})
      EXPECT_EQ(after[amount], shown[amount]) << amount;
    Quit();
    Start({"--offline"});
    Do("wait 0.5");
    const Json next = State();
    for (const char* amount : {"coins", "gems", "supplies"}) EXPECT_EQ(next[amount], shown[amount]) << amount;
    Quit();
  }
}

// No flag: what a pack or supplies grant, and their price, must be on the disk before the flight ends, and a
// crash then keeps them.
TEST_F(PurchaseDurability, WhatStoresNoFlagIsSavedWithItsPriceAsItIsTaken) {
  StartOnMap({.coins = kCoins, .gems = 150, .supplies = 2});
  Quit();
  Keep();
  const struct {
    Unflagged purchase;
    int coins, gems, supplies;
  } rows[] = {{kCoinPack, kCoins + Product("COIN_PACK_1", "gift"), 150, 2},
              {kGemPack, kCoins, 150 + Product("GEM_PACK_1", "gift"), 2},
              {kOneSupply, kCoins, 130, 3},
              {kRefill, kCoins, 50, 5}};
  for (const auto& [purchase, coins, gems, supplies] : rows) {
    SCOPED_TRACE(purchase.takes);
    Restore();
    Start({"--offline"});
    Do(fmt::format("until MAP_SCREEN; wait 2; tap {}; wait 1", purchase.opens));
    Do(fmt::format("tap {}; wait 0.2", purchase.takes));
    Kill();
    Start({"--offline"});
    Do("wait 0.5");
    const Json found = State();
    EXPECT_EQ(found["coins"], coins);
    EXPECT_EQ(found["gems"], gems);
    EXPECT_EQ(found["supplies"], supplies);
    Kill();
  }
}

}  // namespace
}  // namespace zorvas
