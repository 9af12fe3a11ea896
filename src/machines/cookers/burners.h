#pragma once

#include "machines/cookers/cooker.h"

namespace zorvas {

// Cooks the one dish that a station or an assembler puts on it, then burns it unless the chef comes in time:
// the quality falls from 100 to 0 under a red ring. A super burner never burns.
class Burner : public Cooker {
 public:
  void Init(bool isLocked, int upgradeLevel) override;
  void StartCooking(MACHINE_STATE state, MACHINE_RECEIPE_TYPE type) override;
  RECEIPE_ID ReadyDish() const override;

  bool IsSuperStove() const { return isSuperStove_; }

 protected:
  using Cooker::Cooker;

  void OnUpdate() override;
  void Trade(Chef& chef) override;

 private:
  void Cook();
  void Burn();
  void SetQuality(int quality);
  void ResetMachine();

  bool isSuperStove_ = false;
};

class StoveScript : public Burner {
 public:
  StoveScript();
};

class TavaScript : public Burner {
 public:
  TavaScript();
};

class R3_DeepFryerScript : public Burner {
 public:
  R3_DeepFryerScript();
};

}  // namespace zorvas
