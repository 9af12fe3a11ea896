#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/singleton.h"
#include "kitchen/customers/so_close_check.h"

namespace zorvas {

class ComboScript;
class Customer;

// The customer director, who runs a level: brings the customers in, in batches, keeps the level's clock or
// count, decides when it is over, and counts combos. All of it stands still outside play.
class CustomerManager : public SceneSingleton<CustomerManager> {
 public:
  static constexpr int kMostStands = 4;

  // Where a customer waits, and where the chef stands to serve there.
  struct Stand {
    Vec2 customer;
    Vec2 chef;
  };

  Vec2 SpawnPosition;
  Vec2 ExitPosition;
  std::array<std::vector<Stand>, kMostStands> standLayouts;  // for one to four open stands
  std::function<Customer&(CUSTOMER_IDS)> CustomerTemplate;
  std::function<ComboScript&(const Node& where)> ComboObject;

  // Set when the objective banner has gone.
  bool startSpwaning = false;

  void loadCustomers();

  bool IsTimeBaseLevel() const { return isTimeBaseLevel_; }
  float getCurrentTime() const { return currentTime_; }
  int MaxCustomer() const { return maxCustomer_; }
  int SpawnCount() const { return spawnCount_; }
  // The coins that pass the level.
  int CoinTarget() const { return coinTarget_; }
  bool AlowCustomerGeneration() const;

  // Everyone in the kitchen, walking or waiting, in the order they came.
  const std::vector<Handle<Customer>>& Customers() const { return customers_; }
  int ActiveCustomerCount() const { return static_cast<int>(customers_.size()); }
  void OnCustomerEnter(Customer& customer);
  void OnCustomerExit(Customer& customer);

  Vec2 GetCustomerStandPosition(int slot) const { return StandAt(slot).customer; }
  Vec2 GetChefStandPosition(int slot) const { return StandAt(slot).chef; }
  bool IsVacantStandPositionId(int slot) const { return isVacant_.at(slot); }
  void SetCutomerToStandPosition(int slot) { isVacant_.at(slot) = false; }
  void RemoveCutomerFromStandPosition(int slot) { isVacant_.at(slot) = true; }

  // The two ways to go on after a near miss.
  void AddOneCustomers();
  void AddExtraTime();

  // Dishes met for the first time in this level. The lessons take theirs off the help list.
  bool IsNewReceipe(RECEIPE_ID dish) const;
  bool IsHelpReceipe(RECEIPE_ID dish) const;
  void RemoveHelpReceipe(RECEIPE_ID dish) { std::erase(helpRecipeIds_, dish); }
  const std::vector<RECEIPE_ID>& GetHelpReceipes() const { return helpRecipeIds_; }

  // A dish has been served there (combos.cpp).
  void CheckCombo(const Node& where);
  // The result screen's pop-ups.
  Routine CreateComboEffect(float waitTime, Handle<Node> where, int count, int coins);
  void CreateVideoCoinEffect(const Node& where, int coins);

 protected:
  void OnUpdate() override;

 private:
  const Stand& StandAt(int slot) const;
  void NoteRecipes();
  void RunClock();
  void EndLevelIfOver();
  bool CheckSoCloseCondition();

  // spawning.cpp
  void RunSpawning();
  bool AllowSpawn() const;
  void SpawnAtRandomStand();
  void SpawnAtOwnStand();
  void SpawnCustomerAtPosition(int slot, int row);
  CUSTOMER_IDS DrawLook();
  void DrawBatchSize();
  void DrawLongDelay();

  // combos.cpp
  void CreateCombo(const Node& where, int count, int coins);
  void RunComboTimer();

  // Still to come.
  std::vector<CUSTOMER_DATA> customerData_;
  std::vector<CUSTOMER_DATA> vipCustomerData_;
  int spwanPositionRank_ = 0;  // the spawn count at which the next VIP is due
  int prevuosCustomerId_ = -1;

  std::vector<Handle<Customer>> customers_;
  std::array<bool, kMostStands> isVacant_ = {true, true, true, true};
  int maxSlotOpen_ = 1;
  int maxCustomer_ = 0;
  int spawnCount_ = 0;
  int customersSpwanTaskCount_ = 0;  // left in this batch
  float delay1_ = 0;                 // until the next batch
  float delay2_ = 0;                 // until the batch's next customer

  bool isTimeBaseLevel_ = false;
  float currentTime_ = 0;
  float backUpTime_ = -1;  // the last second that ticked aloud
  int coinTarget_ = 0;
  SoCloseCheck soClose_;

  std::vector<RECEIPE_ID> newRecipeIds_;
  std::vector<RECEIPE_ID> helpRecipeIds_;

  float comboResetTime_ = 0;
  int currentComboCount_ = 0;
};

}  // namespace zorvas
