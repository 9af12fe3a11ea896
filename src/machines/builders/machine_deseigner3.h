#pragma once

#include "engine/singleton.h"
#include "machines/builders/kitchen_builder.h"

namespace zorvas {

// Furnishes the cafe, where raw samosas and wadas each bring their assembler.
class MachineDeseigner3 : public SceneSingleton<MachineDeseigner3>, public KitchenBuilder {
 public:
  MachineDeseigner3();

  void loadIngredient(INGREDIENTS_IDS ingredient) override;
  void LoadExtras() override;

  const MachineList& DeepFryerMachines() const { return burners_; }
  // Null when the level does not have it.
  Machine* SamosaAssembler() const { return samosaAssembler_.Get(); }
  Machine* WadaAssembler() const { return wadaAssembler_.Get(); }

 private:
  Handle<Machine> samosaAssembler_;
  Handle<Machine> wadaAssembler_;
};

}  // namespace zorvas
