#pragma once

#include "engine/singleton.h"
#include "machines/builders/kitchen_builder.h"

namespace zorvas {

// Furnishes the canteen.
class MachineDeseigner2 : public SceneSingleton<MachineDeseigner2>, public KitchenBuilder {
 public:
  MachineDeseigner2();

  // The crate under the fruit stations; hidden until a level has one of them.
  Handle<Node> FruitContainer;

  void LoadExtras() override;

  const MachineList& TavaMachines() const { return burners_; }

 private:
  void LoadFruitConatiner();
};

}  // namespace zorvas
