#pragma once

#include "model/ids/named_enum.h"

namespace zorvas {

// The offers of the shops and packs. The server's gift list is in this order.
ZORVAS_NAMED_ENUM(PURCHASE_ID, -1, NONE, SUPER_STOVE_ID, GEM_PACK_1, GEM_PACK_2, GEM_PACK_3, GEM_PACK_4,
                  GEM_PACK_5, GEM_PACK_6, COIN_PACK_1, COIN_PACK_2, COIN_PACK_3, COIN_PACK_4, COIN_PACK_5,
                  COIN_PACK_6, SUPER_TAVA_ID, R2_EXTRA_STORAGE, SUPER_DEEP_FRYER_ID, R3_EXTRA_STORAGE,
                  All_CHARACTER, CHARACTER2, CHARACTER3, CHARACTER4, CHARACTER5, CHARACTER6, STARTER_PACK,
                  KOVIS_PACK, GRAND_PACK_1, GRAND_PACK_1_WITHOUT_DISCOUNT, GRAND_PACK_2,
                  GRAND_PACK_2_WITHOUT_DISCOUNT, KOVIS_PACK_OLD, REMOVE_ADS_ID);

}  // namespace zorvas
