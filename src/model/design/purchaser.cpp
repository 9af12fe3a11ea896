/*
 * Builds the offers from the products table, then lays any stored gift values over the designed
 * ones. A later change goes to both the row in memory and the store, under the same key, so the
 * next construction finds it.
 */
#include "model/design/purchaser.h"

#include "model/stored.h"
#include "model/tables/table.h"

namespace zorvas {
namespace {

// The key derives from purchaseKey, so renaming that in the table abandons the stored gift.
std::string GiftKey(const PRODUCT& product) { return product.purchaseKey + "GiftValue"; }

}  // namespace

Purchaser::Purchaser() {
  for (const Table& row : Table::Load("products")["products"].Rows()) {
    row.AllowOnly({"id", "key", "gift", "customers", "seconds", "extraPercent", "gems", "coins"});
    PRODUCT product{.purchaseID = row.Get<PURCHASE_ID>("id"),
                    .purchaseKey = row.Get<std::string>("key"),
                    .giftValue = row.Get("gift", 0),
                    .customerCount = row.Get("customers", 0),
                    .time = row.Get("seconds", 0.f),
                    .extraPer = row.Get("extraPercent", 0),
                    .gemCount = row.Get("gems", 0),
                    .coinCount = row.Get("coins", 0)};
    // A negative stored value is passed over, and the table's gift stays.
    if (int gift = 0; ReadStored(GiftKey(product), gift) && gift >= 0) product.giftValue = gift;
    prodcuts.push_back(std::move(product));
  }
}

const PRODUCT& Purchaser::getProdcut(PURCHASE_ID id) const {
  // Static because a reference to it is returned and must outlive the call.
  static const PRODUCT kBlank;
  const PRODUCT* row = FindRow(prodcuts, &PRODUCT::purchaseID, id);
  return row ? *row : kBlank;
}

void Purchaser::setProductGift(PURCHASE_ID id, int giftValue) {
  const int index = RowIndex(prodcuts, &PRODUCT::purchaseID, id);
  // An unknown id is dropped here, before the index is used.
  if (index < 0 || giftValue < 0) return;
  prodcuts[index].giftValue = giftValue;
  Store(GiftKey(prodcuts[index]), giftValue);
}

}  // namespace zorvas
