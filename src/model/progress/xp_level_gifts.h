#pragma once

namespace zorvas {

// Besides its coins and gems, an XP level gives one of these, drawn when its popup first opens. Stored as
// numbers, so they never change.
enum class XpExtra { kNone = 1, kSupplies, kCustomer, kTime };

struct XpLevelGift {
  int coins = 0;
  int gems = 0;
  int supplies = 0;
  int customers = 0;
  int seconds = 0;
};

XpLevelGift GiftOf(int xpLevel, XpExtra extra);
// By the player's stocks and the world's chance.
XpExtra DrawXpExtra(int xpLevel);

}  // namespace zorvas
