#pragma once

#include "model/ids/kitchen_ids.h"

namespace zorvas {

// Of a machine or one of its slots. Rigs know these by number. Only burners reach BURNED.
ZORVAS_NAMED_ENUM(MACHINE_STATE, -1, NONE, IDLE, START_COOKING, READY, BURNED);

// What lies on a burner or an assembler. Each odd value is the premium or double form of the one before it.
ZORVAS_NAMED_ENUM(MACHINE_RECEIPE_TYPE, -1, NONE, OMLET, BROWN_OMLET, NOODLES, NOODLES_PREMUIM, ALOOTIKKI,
                  ALOOTIKKI_HEARTSHAPE, DOSA, DOSA_PREMIUM, PARATHA, PARATHA_PREMIUM, R3_SINGLE_SAMOSA,
                  R3_DOUBLE_SAMOSA, R3_SINGLE_WADA, R3_DOUBLE_WADA);

constexpr MACHINE_RECEIPE_TYPE RicherFormOf(MACHINE_RECEIPE_TYPE plain) {
  return static_cast<MACHINE_RECEIPE_TYPE>(ToInt(plain) + 1);
}

// What comes off the burner.
constexpr RECEIPE_ID DishOf(MACHINE_RECEIPE_TYPE type) {
  using enum RECEIPE_ID;
  constexpr RECEIPE_ID kDishes[] = {
      OMLET, OMLET,   NOODLES, NOODLES,          ALOOTIKKI,        ALOOTIKKI,      DOSA,
      DOSA,  PARATHA, PARATHA, R3_SINGLE_SAMOSA, R3_DOUBLE_SAMOSA, R3_SINGLE_WADA, R3_DOUBLE_WADA};
  return type == MACHINE_RECEIPE_TYPE::NONE ? NONE : kDishes[ToInt(type)];
}

}  // namespace zorvas
