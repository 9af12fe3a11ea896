/*
 * Pairs each plain saved field with its JSON key by calling a visitor once per field, with one
 * VisitOwnKeys overload per record type. The field is passed by reference, so the same list serves
 * WriteKeys, whose visitor takes copies, and ReadKeys, whose visitor assigns. The order of the
 * calls is the order in the file, because the writer's JSON type keeps insertion order. The
 * visitor must accept the type of each field, so a field of a new kind may need its own ToJson and
 * Read overloads.
 */
#pragma once

// The plain keys of each record in the save file, in file order. Writing and reading walk the same lists.

#include "model/save/game_record.h"

namespace zorvas {

// The prices, caps and defaults in GAME_DATA are left out and so keep their built values after a
// load; the areas are nested, and WriteArea and ReadArea handle them. Once a key is added to one
// of these lists, SaveFile judges a save without it as not as written.
void VisitOwnKeys(GAME_DATA& data, auto&& visit) {
  visit("UnlockedAreaCount", data.UnlockedAreaCount);
  visit("GAME_COINS", data.GAME_COINS);
  visit("GAME_GEMS", data.GAME_GEMS);
  visit("GAME_ENERGY", data.GAME_ENERGY);
  visit("GAME_XP_LEVEL", data.GAME_XP_LEVEL);
  visit("GAME_XP_LEVEL_POINTS", data.GAME_XP_LEVEL_POINTS);
  visit("GAME_EXTRA_CUSTOMERS", data.GAME_EXTRA_CUSTOMERS);
  visit("GAME_EXTRA_TIME", data.GAME_EXTRA_TIME);
  visit("RichestChefCoins", data.RichestChefCoins);
}

// Each area struct derives from this record but has a closer overload of its own, so the call must
// be made on an AREA_LEVEL_DATA to get here. The level and recipe lists are not plain values and
// are written and read separately.
void VisitOwnKeys(AREA_LEVEL_DATA& area, auto&& visit) {
  // Written and read like the rest, but ReadSharedAreaKeys then restores the built id.
  visit("areaId", area.areaId);
  visit("userCurrentLevel", area.userCurrentLevel);
  visit("unlockedLevel", area.unlockedLevel);
  visit("ChefSpeedUpgradeLevel", area.ChefSpeedUpgradeLevel);
  visit("BonusUpgradeLevel", area.BonusUpgradeLevel);
  visit("CustomerPatienceUpgradeLevel", area.CustomerPatienceUpgradeLevel);
  visit("ServingTimeUpgradeLevel", area.ServingTimeUpgradeLevel);
}

void VisitOwnKeys(LEVEL_INFO& level, auto&& visit) {
  // An enum saved as its number, so the numbers of LEVEL_STATUS are part of the format.
  visit("levelStatus", level.levelStatus);
  visit("starValue", level.starValue);
  visit("coinsEarned", level.coinsEarned);
  visit("levelPlayedCount", level.levelPlayedCount);
}

void VisitOwnKeys(CHAWL_DATA& area, auto&& visit) {
  visit("CheeseUpgradeLevel", area.CheeseUpgradeLevel);
  visit("TomatoUpgradeLevel", area.TomatoUpgradeLevel);
  visit("EggUpgradeLevel", area.EggUpgradeLevel);
  visit("NoodlesUpgradeLevel", area.NoodlesUpgradeLevel);
  visit("AlooTikkiUpgradeLevel", area.AlooTikkiUpgradeLevel);
  visit("PastaUpgradeLevel", area.PastaUpgradeLevel);
  visit("OliveUpgradeLevel", area.OliveUpgradeLevel);
  visit("GarlicBreadUpgradeLevel", area.GarlicBreadUpgradeLevel);
  visit("RedSauceUpgradeLevel", area.RedSauceUpgradeLevel);
  visit("PaneerTikkaUpgradeLevel", area.PaneerTikkaUpgradeLevel);
  visit("TeaUpgradeLevel", area.TeaUpgradeLevel);
  visit("StoveUpgradeLevel", area.StoveUpgradeLevel);
  visit("KetaliUpgradeLevel", area.KetaliUpgradeLevel);
  visit("PastaMakerUpgradeLevel", area.PastaMakerUpgradeLevel);
  visit("GrillUpgradeLevel", area.GrillUpgradeLevel);
  visit("OvenUpgradeLevel", area.OvenUpgradeLevel);
  // A flag reads as true only from a JSON true; the number 1 reads as false.
  visit("SuperStovePurchased", area.SuperStovePurchased);
  visit("GameStartHelpCompleted", area.GameStartHelpCompleted);
  visit("GameUpgradeHelpCompleted", area.GameUpgradeHelpCompleted);
  visit("StorageHelpCompleted", area.StorageHelpCompleted);
  visit("R1ExtraStoragePurchased", area.R1ExtraStoragePurchased);
}

void VisitOwnKeys(CANTEEN_DATA& area, auto&& visit) {
  visit("GreenChataniUpgradeLevel", area.GreenChataniUpgradeLevel);
  visit("RedChataniUpgradeLevel", area.RedChataniUpgradeLevel);
  visit("DosaBatterUpgradeLevel", area.DosaBatterUpgradeLevel);
  visit("ParathaBatterUpgradeLevel", area.ParathaBatterUpgradeLevel);
  visit("WaterMelonUpgradeLevel", area.WaterMelonUpgradeLevel);
  visit("KiviUpgradeLevel", area.KiviUpgradeLevel);
  visit("PineAppleUpgradeLevel", area.PineAppleUpgradeLevel);
  visit("BurgerUpgradeLevel", area.BurgerUpgradeLevel);
  visit("LettuceUpgradeLevel", area.LettuceUpgradeLevel);
  visit("JalebiUpgradeLevel", area.JalebiUpgradeLevel);
  visit("JuiceUpgradeLevel", area.JuiceUpgradeLevel);
  visit("DosaTavaUpgradeLevel", area.DosaTavaUpgradeLevel);
  visit("JuicerUpgradeLevel", area.JuicerUpgradeLevel);
  visit("BurgerGrillUpgradeLevel", area.BurgerGrillUpgradeLevel);
  visit("JalebiMakerUpgradeLevel", area.JalebiMakerUpgradeLevel);
  visit("SuperTavaPurchased", area.SuperTavaPurchased);
  visit("R2ExtraStoragePurchased", area.R2ExtraStoragePurchased);
}

// The spelling of a key is part of the format. A member can be renamed freely, but if the string
// changed, say for R3_GreenchatiniUpgradeLevel, the level in an existing save would not be found
// and would read as 0.
void VisitOwnKeys(ZORVAS_DATA& area, auto&& visit) {
  visit("R3_DeefFryerUpgradeLevel", area.R3_DeefFryerUpgradeLevel);
  visit("R3_PavBhajiMachineUpgradeLevel", area.R3_PavBhajiMachineUpgradeLevel);
  visit("R3_IdliMakerUpgradeLevel", area.R3_IdliMakerUpgradeLevel);
  visit("R3_JuiceMakerUpgradeLevel", area.R3_JuiceMakerUpgradeLevel);
  visit("R3_SamosaAssemblerUpgradeLevel", area.R3_SamosaAssemblerUpgradeLevel);
  visit("R3_WadaAssemblerUpgradeLevel", area.R3_WadaAssemblerUpgradeLevel);
  visit("R3_RedSauceUpgradeLevel", area.R3_RedSauceUpgradeLevel);
  visit("R3_BhajiUpgradeLevel", area.R3_BhajiUpgradeLevel);
  visit("R3_PavUpgradeLevel", area.R3_PavUpgradeLevel);
  visit("R3_OnionUpgradeLevel", area.R3_OnionUpgradeLevel);
  visit("R3_GreenchatiniUpgradeLevel", area.R3_GreenchatiniUpgradeLevel);
  visit("R3_SambharUpgradeLevel", area.R3_SambharUpgradeLevel);
  visit("R3_JuiceUpgradeLevel", area.R3_JuiceUpgradeLevel);
  visit("R3_SamosaUpgradeLevel", area.R3_SamosaUpgradeLevel);
  visit("R3_WadaUpgradeLevel", area.R3_WadaUpgradeLevel);
  visit("SuperDeepFryerPurchased", area.SuperDeepFryerPurchased);
  visit("R3ExtraStoragePurchased", area.R3ExtraStoragePurchased);
}

}  // namespace zorvas
