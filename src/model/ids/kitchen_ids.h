#pragma once

// The things of a kitchen, by number. Save files and animation parameters hold these numbers, so a new member
// may only be added at the end.

#include <array>
#include <string_view>

#include "model/ids/named_enum.h"

namespace zorvas {

inline constexpr int kChawlArea = 0;
inline constexpr int kCanteenArea = 1;
inline constexpr int kCafeArea = 2;
inline constexpr int kAreaCount = 3;
// As the folders and files of content/ spell them.
inline constexpr std::array<std::string_view, kAreaCount> kAreaNames = {"chawl", "canteen", "cafe"};

// Dishes and half-made items: what a hand, a slot, an order or a machine holds.
ZORVAS_NAMED_ENUM(RECEIPE_ID, -1, NONE,
                  // Chawl, from 0
                  TEA, OMLET, OMLET_CHEESE, OMLET_TOMATO, NOODLES, NOODLES_CHEESE, NOODLES_TOMATO, ALOOTIKKI,
                  ALOOTIKKI_CHEESE, ALOOTIKKI_TOMATO, PANEER_TIKKA, RED_SAUCE_PASTA, OLIVE_RED_SAUCE_PASTA,
                  RED_SAUCE_PASTA_WITH_GARLIC_BREAD, OLIVE_RED_SAUCE_PASTA_WITH_GARLIC_BREAD, PASTA,
                  GARLIC_BREAD,
                  // Canteen, from 17
                  JUICE, BURGER_WITH_TIKKI, BURGER_WITH_LETTUCE, WATER_MELLON, KIVI, PINE_APPLE,
                  WATER_MELLON_KIVI, WATER_MELLON_PINE_APPLE, KIVI_PINE_APPLE, WATER_MELLON_KIVI_PINE_APPLE,
                  DOSA, DOSA_WITH_GREEN_CHATENI, DOSA_WITH_RED_CHATENI, PARATHA, PARATHA_WITH_GREEN_CHATENI,
                  PARATHA_WITH_RED_CHATENI, JALEBI, BURGER,
                  // Cafe, from 35
                  R3_JUICE, R3_SINGLE_SAMOSA, R3_DOUBLE_SAMOSA, R3_SINGLE_SAMOSA_SAUCE,
                  R3_DOUBLE_SAMOSA_SAUCE, R3_SINGLE_WADA, R3_DOUBLE_WADA, R3_SINGLE_WADA_PAV,
                  R3_DOUBLE_WADA_PAV, R3_BHAJI, R3_PAV_BAHAJI, R3_PAV_BHAJI_ONION, R3_IDLI, R3_IDLI_CHATANI,
                  R3_IDLI_SAMBHAR, R3_UNFRIED_SAMOSA, R3_UNFRIED_WADA);

// The key of an ingredient station and of a food upgrade.
ZORVAS_NAMED_ENUM(INGREDIENTS_IDS, -1, None,
                  // Chawl, from 0
                  Egg, Noodles, AlooTikki, Cheese, Tomato, Pasta, Olives, GarlicBread, RedSauce, PaneerTikka,
                  // Canteen, from 10
                  Dosa_Batter, Paratha_Batter, Green_Chatani, Red_Chatani, WaterMellon, Kivi, PineApple,
                  Lettuce, Burger, Jalebi, Juice,
                  // Cafe, from 21
                  R3_Raw_Samosa, R3_Raw_Wada, R3_Red_sauce, R3_Pav, R3_Onion, R3_Green_Chatani, R3_Sambhar,
                  R3_Juice, R3_Bhaji);

// The kind of a kitchen object.
ZORVAS_NAMED_ENUM(MACHINE_IDS, -1, NONE,
                  // Chawl, from 0
                  KETALI, STOVE, PASTA_MAKER, OVEN, GRILLER, STOVE_INGREDIENT_MACHINE,
                  CHEESE_INGREDIENT_MACHINE, TOMATO_INGREDIENT_MACHINE, DUSTBIN, PASTA_INGREDIENT_MACHINE,
                  OLIVE_INGREDIENT_MACHINE, STORAGE, SUPER_STOVE_FOR_DEVELOPER,
                  // Canteen, from 13
                  JUICER, DOSA_TAVA, SALAD_MAKER, JALEBI_MAKER, BURGER_GRILL, DOSA_INGREDIENT_MACHINE,
                  GREEN_CHATENI_INGREDIENT_MACHINE, RED_CHATENI_INGREDIENT_MACHINE,
                  LETTUCE_INGREDIENT_MACHINE, BURGER_INGREDIENT_MACHINE, SUPER_TAVA_FOR_DEVELOPER,
                  // Extra shelves, from 24
                  R1_EXTRA_STORAGE, R2_EXTRA_STORAGE,
                  // Cafe, from 26
                  R3_JUICER, R3_DEEP_FRYER, R3_SAMOSA_INGREDIENT_MACHINE,
                  R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, R3_WADA_INGREDIENT_MACHINE,
                  R3_UNFRIED_WADA_INGREDIENT_MACHINE, R3_PAV_INGREDIENT_MACHINE,
                  R3_RED_SAUCE_INGREDIENT_MACHINE, R3_PAV_BHAJI_MACHINE, R3_ONION_INGREDIENT_MACHINE,
                  R3_IDLIMAKER, R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE, R3_SAMBHAR_INGREDIENT_MACHINE,
                  R3_SUPER_DEEP_FRYER_FOR_DEVELOPER, R3_EXTRA_STORAGE);

// The burner that never burns, by area.
inline constexpr std::array<MACHINE_IDS, kAreaCount> kSuperBurners = {
    MACHINE_IDS::SUPER_STOVE_FOR_DEVELOPER, MACHINE_IDS::SUPER_TAVA_FOR_DEVELOPER,
    MACHINE_IDS::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER};

// The placement of a kitchen object: one kind may have several.
ZORVAS_NAMED_ENUM(ALL_MACHINE_IDS, -1, NONE,
                  // Chawl, from 0
                  KETALI, STOVE1, STOVE2, STOVE3, STOVE4, STOVE5, STOVE6, STOVE_INGREDIENT_SLOT1,
                  STOVE_INGREDIENT_SLOT2, STOVE_INGREDIENT_SLOT3, CHEESE_INGRDIENT, TOMATO_INGRDIENT,
                  PASTA_MAKER, OVEN, GRILLER, DUSTBIN, PASTA_INGREDIENT, OLIVE_INGREDIENT, STORAGE,
                  // Canteen, from 19
                  JUICER, DOSA_TAVA_1, DOSA_TAVA_2, DOSA_TAVA_3, DOSA_TAVA_4, DOSA_TAVA_INGREDIENT_SLOT1,
                  DOSA_TAVA_INGREDIENT_SLOT2, GREEN_CHATNEE_INGRDIENT, RED_CHATNEE_INGRDIENT, SALAD_SLOT1,
                  SALAD_SLOT2, SALAD_SLOT3, JALEBI_MAKER, BURGER_GRILL, LETTUCE, BURGER,
                  // Extra shelves, from 35
                  R1_EXTRA_STORAGE, R2_EXTRA_STORAGE,
                  // Cafe, from 37
                  R3_JUICER, R3_DEEP_FRYER_SLOT1, R3_DEEP_FRYER_SLOT2, R3_DEEP_FRYER_SLOT3,
                  R3_DEEP_FRYER_SLOT4, R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE,
                  R3_UNFRIED_WADA_INGREDIENT_MACHINE, R3_SAMOSA_INGREDIENT_MACHINE,
                  R3_WADA_INGREDIENT_MACHINE, R3_PAV_INGREDIENT_MACHINE, R3_RED_SAUCE_INGREDIENT_MACHINE,
                  R3_PAV_BHAJI_MACHINE, R3_ONION_INGREDIENT_MACHINE, R3_IDLIMAKER,
                  R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE, R3_SAMBHAR_INGREDIENT_MACHINE, R3_EXTRA_STORAGE);

ZORVAS_NAMED_ENUM(SERVICE_ID, -1, None, CHEF_SPEED_ID, BONUS_ID, CUSTOMER_PATIENCE_ID, SERVING_TIME);

ZORVAS_NAMED_ENUM(POWERUP_ID, 0, NO_BURN, DISH_TIPS, INSTANT_COOK, SPEED_UP_CHEF);

ZORVAS_NAMED_ENUM(CUSTOMER_IDS, 0, BOY, GIRL, MAN, WOMEN, SENIOR_MAN);

// The four spots at the counter.
ZORVAS_NAMED_ENUM(CUSTOMER_LOCATION_IDS, 0, LOCATION_1, LOCATION_2, LOCATION_3, LOCATION_4);

// GOING_TO_UNLOCKED: just unlocked, and the level list has yet to show it opening.
ZORVAS_NAMED_ENUM(LEVEL_STATUS, 0, LOCKED, UNLOCKED_NOT_PLAYED, UNLOCKED_PLAYED, GOING_TO_UNLOCKED);

}  // namespace zorvas
