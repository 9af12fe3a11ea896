/*
 * Works out what an XP level gives. GiftOf answers from the level and the extra alone, while
 * DrawXpExtra depends on chance and the player's stocks, so its answer has to be kept and passed
 * to GiftOf.
 */
#include "model/progress/xp_level_gifts.h"

#include "engine/world.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"

namespace zorvas {
namespace {

constexpr int kGenerousLevel = 2;
constexpr int kGenerousSupplies = 5;
constexpr int kPlainLevel = 3;
constexpr int kExtraSeconds = 10;

bool DrawsOdd() { return World::Current().Chance().Range(0, 100) % 2 == 1; }

}  // namespace

XpLevelGift GiftOf(int xpLevel, XpExtra extra) {
  const LevelDesigner& design = LevelDesigner::Instance();
  XpLevelGift gift{.coins = design.GetCoinsForXpLevel(xpLevel), .gems = design.GetGemsForXpLevel(xpLevel)};
  switch (extra) {
    case XpExtra::kSupplies: gift.supplies = xpLevel == kGenerousLevel ? kGenerousSupplies : 1; break;
    case XpExtra::kCustomer: gift.customers = 1; break;
    case XpExtra::kTime: gift.seconds = kExtraSeconds; break;
    case XpExtra::kNone: break;
  }
  return gift;
}

XpExtra DrawXpExtra(int xpLevel) {
  if (xpLevel == kPlainLevel) return XpExtra::kNone;
  const GameData& progress = GameData::Instance();
  const bool stocksFull = progress.IsTimeFull() && progress.IsExtraCustomerFull();
  // Chance is consulted only for levels other than 2 and 3, and only while at least one stock is
  // not full. An odd first draw rules out supplies, and a second draw then picks customer or time.
  if (xpLevel == kGenerousLevel || stocksFull || !DrawsOdd()) return XpExtra::kSupplies;
  return DrawsOdd() ? XpExtra::kCustomer : XpExtra::kTime;
}

}  // namespace zorvas
