#pragma once

#include <array>

#include "model/ids/kitchen_ids.h"
#include "model/ids/screen_ids.h"

namespace zorvas {

inline constexpr int kChefCount = 6;

// The run-time state that screens share, across scenes. None of it is in the save file. The starting values
// are those of Restore().
class Constant {
 public:
  using enum ScreenState;

  Constant() = delete;

  static ScreenState CurrentState() { return currentState; }
  static ScreenState PrevousState() { return prevousState; }
  // Remembers the state it leaves, and matches the music to the new one.
  static void SetCurrentState(ScreenState state);
  static void SetPrevousState(ScreenState state) { prevousState = state; }

  // How the player left the kitchen; the map's controller reads and clears them.
  static inline bool HomePressed;
  static inline bool ResultNextPressed;
  static inline bool ResultRetryPressed;
  static inline bool ResultClosePressed;

  // The running level.
  static inline int CurrentLevelCoin;
  static inline int CurrentLevelComboCoins;
  static inline int CurrentLevelCombos;
  static inline int ServedCustomerCount;
  static inline bool CurrentLevelPlayed;     // it had been played before
  static inline bool CurrentLevelHighScore;  // ...and has now beaten its best

  // Zeroes the four tallies.
  static void Reset();
  // Credits a payment to the level and the player, and raises the level's best.
  static void AddLevelCoins(int coin);
  // A penalty never takes more than the level has earned.
  static void SubLevelCoins(int coin);
  // Only counts; the result screen pays.
  static void AddLevelComboCoins(int coin);

  // Avatars and timed offers. Whoever changes one stores it under its own name.
  static inline int ChefId;
  static inline std::array<bool, kChefCount> IspurchasedChef;
  static inline int SalePackID;  // -1 none, 0 starter pack, 1 heroine outfits, 2 limited offer
  static inline bool IS_SHOWN_ALL_STARTER_PACK;
  static inline bool IS_STARTER_PACK_OPENED;
  static inline bool IS_KOVIS_PACK_OPENED;
  static inline bool IS_LIMITED_OFFER_PACK_OPENED;
  static inline bool IS_WAIT_TIME_FOR_LIMITED_OFFER_PACK_START;
  static inline bool IS_KOVI_PACK_WAIT_TIME_START;
  static inline bool IS_LIMITED_OFFER_PACK_PURCHASED;
  static inline bool IS_UNLIMITED_SUPPLY_1H_OPEN;
  static inline bool IS_UNLIMITED_SUPPLY_2H_OPEN;
  static inline bool IS_UNLIMITED_SUPPLY_3H_OPEN;

  // Sets one of the IS_ flags above and stores it.
  static void StoreOfferFlag(bool& flag, bool value);
  // Reads the avatars and offers from the settings store.
  static void LoadStoredValues();

  static inline bool CameraSizeChanged;
  static inline CameraType CameraRatio;

  // What the upgrade screen last had selected, by area.
  static inline std::array<UpGradeScreenId, kAreaCount> CurrentSelectedUpgradeSreen;
  static inline std::array<INGREDIENTS_IDS, kAreaCount> CurrentSelectedInGreDient;
  static inline std::array<MACHINE_IDS, kAreaCount> CurrentSelectedMachine;
  static inline std::array<SERVICE_ID, kAreaCount> CurrentSelectedService;
  static inline std::array<RECEIPE_ID, kAreaCount> CurrentSelectedRecipe;
  static inline INGREDIENTS_IDS CurrentRecommendedInGreDient;
  static inline MACHINE_IDS CurrentRecommendedMachine;

  // Gives everything its starting value.
  static void Restore();
  // The same for all that belongs to a player; the screen state and the camera stay.
  static void RestorePlayerValues();

 private:
  static inline ScreenState currentState;
  static inline ScreenState prevousState;
};

}  // namespace zorvas
