#pragma once

#include "machines/builders/kitchen_builder.h"
#include "machines/stations/station.h"

namespace zorvas {

// Puts its ingredient on the first free burner, whatever the chef holds. With none free the visit is lost.
class BurnerStation : public Station {
 protected:
  void Trade(Chef& chef) override;
  virtual const MachineList& Burners() const = 0;
};

// Eggs, noodles or aloo tikki.
class StoveIngrdientScript : public BurnerStation {
 protected:
  const MachineList& Burners() const override;
};

// Dosa or paratha batter.
class TavaIngrdientScript : public BurnerStation {
 protected:
  const MachineList& Burners() const override;
};

// Raw samosas or wadas. One visit loads the assembler; a second doubles the batch, once that dish is
// unlocked.
class R3_DeepFryerRawIngrdientScript : public Station {
 protected:
  void Trade(Chef& chef) override;
};

}  // namespace zorvas
