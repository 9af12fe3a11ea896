#pragma once

#include <string>
#include <vector>

#include "engine/singleton.h"
#include "model/ids/purchase_id.h"

namespace zorvas {

// What taking one offer grants.
struct PRODUCT {
  PURCHASE_ID purchaseID = PURCHASE_ID::NONE;
  std::string purchaseKey;
  int giftValue = 0;  // the coins of a coin pack, the gems of a gem pack
  int customerCount = 0;
  float time = 0;    // spare seconds
  int extraPer = 0;  // the "% more" badge; 0 shows none
  int gemCount = 0;  // of a bundle
  int coinCount = 0;
};

// The table of offers, with the gift values that the server has sent.
class Purchaser : public Singleton<Purchaser> {
 public:
  Purchaser();

  std::vector<PRODUCT> prodcuts;

  // A blank row when there is none.
  const PRODUCT& getProdcut(PURCHASE_ID id) const;
  // The value is stored, and so outlives a restart. A negative one is ignored.
  void setProductGift(PURCHASE_ID id, int giftValue);
};

}  // namespace zorvas
