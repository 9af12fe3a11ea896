#pragma once

#include "machines/cookers/cooker.h"

namespace zorvas {

// An assembler: shapes the samosas or wadas that its raw station loads, and never burns them. A visit moves
// the finished batch into the first free deep fryer.
class R3_DeepFryerUnfriedIngrdientScript : public Cooker {
 public:
  R3_DeepFryerUnfriedIngrdientScript();

  void StartCooking(MACHINE_STATE state, MACHINE_RECEIPE_TYPE type) override;

 protected:
  void OnUpdate() override;
  void Trade(Chef& chef) override;
};

}  // namespace zorvas
