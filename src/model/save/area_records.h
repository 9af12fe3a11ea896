/*
 * Holds the saved record of each area: a shared part with the levels, the recipes met and the
 * service upgrades, and one derived struct per area for its own upgrade levels and purchases.
 * GAME_DATA keeps one of each derived struct, AddArea fills the shared part for a new player, and
 * reading a save goes over that. A plain field added here reaches the save only once the
 * VisitOwnKeys of its struct lists it.
 */
#pragma once

#include <vector>

#include "model/ids/kitchen_ids.h"

namespace zorvas {

inline constexpr int kStarsPerLevel = 3;

struct LEVEL_INFO {
  LEVEL_STATUS levelStatus = LEVEL_STATUS::LOCKED;
  int starValue = 0;
  int coinsEarned = 0;  // the best result
  int levelPlayedCount = 0;
};

// What the player has done in one area. Each area's own record adds its upgrade levels and bought items.
struct AREA_LEVEL_DATA {
  int areaId = 0;
  // Counts from zero into levelInfo, so with 20 levels the save reader keeps it within 0 to 19,
  // and unlockedLevel within 1 to 20.
  int userCurrentLevel = 0;  // an index
  int unlockedLevel = 1;     // a count
  // These four are the services, of which each area has its own levels; LevelField finds them by
  // SERVICE_ID.
  int ChefSpeedUpgradeLevel = 0;
  int BonusUpgradeLevel = 0;
  int CustomerPatienceUpgradeLevel = 0;
  int ServingTimeUpgradeLevel = 0;
  // Sized by AddArea; reading a save fills entries but does not change the length.
  std::vector<LEVEL_INFO> levelInfo;
  std::vector<RECEIPE_ID> usedRecipeIds;  // in the order first met
};

struct CHAWL_DATA : AREA_LEVEL_DATA {
  int CheeseUpgradeLevel = 0;
  int TomatoUpgradeLevel = 0;
  int EggUpgradeLevel = 0;
  int NoodlesUpgradeLevel = 0;
  int AlooTikkiUpgradeLevel = 0;
  int PastaUpgradeLevel = 0;
  int OliveUpgradeLevel = 0;
  int GarlicBreadUpgradeLevel = 0;
  int RedSauceUpgradeLevel = 0;
  int PaneerTikkaUpgradeLevel = 0;
  // Belongs to a recipe alone, while the levels above it are also reached by an ingredient id.
  int TeaUpgradeLevel = 0;
  int StoveUpgradeLevel = 0;
  int KetaliUpgradeLevel = 0;
  int PastaMakerUpgradeLevel = 0;
  int GrillUpgradeLevel = 0;
  int OvenUpgradeLevel = 0;
  bool SuperStovePurchased = false;
  bool GameStartHelpCompleted = false;
  bool GameUpgradeHelpCompleted = false;
  bool StorageHelpCompleted = false;
  bool R1ExtraStoragePurchased = false;
};

struct CANTEEN_DATA : AREA_LEVEL_DATA {
  int GreenChataniUpgradeLevel = 0;
  int RedChataniUpgradeLevel = 0;
  int DosaBatterUpgradeLevel = 0;
  int ParathaBatterUpgradeLevel = 0;
  int WaterMelonUpgradeLevel = 0;
  int KiviUpgradeLevel = 0;
  int PineAppleUpgradeLevel = 0;
  int BurgerUpgradeLevel = 0;
  int LettuceUpgradeLevel = 0;
  int JalebiUpgradeLevel = 0;
  int JuiceUpgradeLevel = 0;
  int DosaTavaUpgradeLevel = 0;
  int JuicerUpgradeLevel = 0;
  int BurgerGrillUpgradeLevel = 0;
  int JalebiMakerUpgradeLevel = 0;
  bool SuperTavaPurchased = false;
  bool R2ExtraStoragePurchased = false;
};

struct ZORVAS_DATA : AREA_LEVEL_DATA {
  int R3_DeefFryerUpgradeLevel = 0;
  int R3_PavBhajiMachineUpgradeLevel = 0;
  int R3_IdliMakerUpgradeLevel = 0;
  int R3_JuiceMakerUpgradeLevel = 0;
  int R3_SamosaAssemblerUpgradeLevel = 0;
  int R3_WadaAssemblerUpgradeLevel = 0;
  int R3_RedSauceUpgradeLevel = 0;
  int R3_BhajiUpgradeLevel = 0;
  int R3_PavUpgradeLevel = 0;
  int R3_OnionUpgradeLevel = 0;
  int R3_GreenchatiniUpgradeLevel = 0;
  int R3_SambharUpgradeLevel = 0;
  int R3_JuiceUpgradeLevel = 0;
  int R3_SamosaUpgradeLevel = 0;
  int R3_WadaUpgradeLevel = 0;
  bool SuperDeepFryerPurchased = false;
  bool R3ExtraStoragePurchased = false;
};

}  // namespace zorvas
