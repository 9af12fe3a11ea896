/*
 * Turns the catalogue's rows into dish and ingredient records. A dish may begin as a copy of an
 * earlier one and then override parts of it. Both kinds finish in ReadLevels, which makes the
 * price, XP and cost lists equally long, so that one upgrade level can index all three.
 */
#include "model/tables/catalogue_table.h"

#include "model/tables/table.h"

namespace zorvas {
namespace {

// A row that names no XP or cost is never upgraded itself, and answers 0 at every level.
void ReadLevels(const Table& row, std::vector<int>& price, std::vector<int>& xp, std::vector<int>& cost) {
  row.Override("price", price);
  // Tests the merged list: a dish's prices may have come from its "like" row.
  row.Require(!price.empty(), "price needs an entry for each upgrade level");
  const std::vector<int> zeros(price.size());
  // Unlike the price, XP and cost are not inherited. A dish with three prices and no "xp" gets {0,
  // 0, 0}, even if the row it copies has XP.
  xp = row.Get("xp", zeros);
  cost = row.Get("cost", zeros);
  row.Require(xp.size() == price.size() && cost.size() == price.size(),
              "price, xp and cost must be equally long");
}

RECEIPE_DATA ReadDish(const Table& row, const std::vector<RECEIPE_DATA>& earlier) {
  row.AllowOnly({"id", "like", "unlockAt", "cook", "burn", "wait", "price", "xp", "cost"});
  RECEIPE_DATA dish;
  if (row.Has("like")) {
    // Only rows already read are searched, so a dish cannot copy itself or a later one.
    const RECEIPE_DATA* base = FindRow(earlier, &RECEIPE_DATA::receipeId, row.Get<RECEIPE_ID>("like"));
    if (!base) row.Fail("\"like\" must name an earlier row");
    dish = *base;
  }
  // Must follow the copy, which brings the base's id with it.
  dish.receipeId = row.Get<RECEIPE_ID>("id");
  row.Override("unlockAt", dish.UnlockedAtLevel);
  row.Override("cook", dish.receipeCookingTime);
  row.Override("burn", dish.receipeBurningTime);
  row.Override("wait", dish.receipeWaitingTime);
  ReadLevels(row, dish.receipePrice, dish.xpOnUpgrade, dish.UpgradePrice);
  return dish;
}

INGREDIENT_DATA ReadIngredient(const Table& row) {
  row.AllowOnly({"id", "price", "xp", "cost"});
  INGREDIENT_DATA ingredient{.ingId = row.Get<INGREDIENTS_IDS>("id")};
  ReadLevels(row, ingredient.ingPrice, ingredient.xpOnUpgrade, ingredient.UpgradePrice);
  return ingredient;
}

}  // namespace

Catalogue ReadCatalogue(const Table& file) {
  Catalogue catalogue;
  for (const Table& row : file["dishes"].Rows())
    catalogue.receipedata.push_back(ReadDish(row, catalogue.receipedata));
  for (const Table& row : file["ingredients"].Rows()) catalogue.ingdata.push_back(ReadIngredient(row));
  return catalogue;
}

}  // namespace zorvas
