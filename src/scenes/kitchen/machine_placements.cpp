/*
 * Turns the rows of the placements table into entries of the area's kitchen builder. Each entry
 * pairs a position and the chef's place with a function that makes the machine on demand, so no
 * machine is built here. Until that function runs, an optional prop stands in the machine's place.
 */
#include "scenes/kitchen/machine_placements.h"

#include "kitchen/sorting_layers.h"
#include "machines/builders/machine_deseigner.h"
#include "machines/builders/machine_deseigner2.h"
#include "machines/builders/machine_deseigner3.h"
#include "scenes/kit/pictures.h"
#include "scenes/kitchen/machine_templates.h"

namespace zorvas {
namespace {

// Above this line objects stand on the side counters, where they must not hide the dishes that the chef
// holds.
constexpr float kFrontCounterEdge = -240;

Vec2 ReadPair(const Table& pair) {
  const std::vector<Table> numbers = pair.Rows(2);
  return {numbers[0].As<float>(), numbers[1].As<float>()};
}

// The chawl's builder is one that exists already, while the other two are added to the room here.
// The canteen's also needs its fruit container, which just that area's table has to provide.
KitchenBuilder& AddBuilder(const KitchenScene& kitchen, Node& room) {
  if (kitchen.area == kChawlArea) return MachineDeseigner::Instance();
  if (kitchen.area == kCafeArea) return room.Add<MachineDeseigner3>();

  auto& canteen = room.Add<MachineDeseigner2>();
  const Table crate = kitchen.placements["fruitContainer"];
  canteen.FruitContainer =
      kit::Animated(room, crate.Get<std::string>("rig"), ReadPair(crate["at"])).GetNode();
  return canteen;
}

// Dresses a place until a level puts its machine there.
Handle<Node> BuildProp(Node& parent, const std::string& sprite, Vec2 at) {
  if (sprite.empty()) return nullptr;
  Node& prop = kit::Picture(parent, sprite, at).GetNode();
  // The comparison is strict: a prop at y = -200 goes to the side layer, and one at exactly -240
  // stays on the room's layer. The machine's node follows the same rule below.
  if (at.y > kFrontCounterEdge) prop.SetSortingLayer(layer::kSideMachines);
  return prop;
}

}  // namespace

void BuildMachinePlacements(const KitchenScene& kitchen) {
  Node& room = kitchen.stage.AddChild("Machines").SetSortingLayer(layer::kMachines);
  Node& props = room.AddChild("Props");
  KitchenBuilder& builder = AddBuilder(kitchen, room);
  // The loop only appends, so entries left in a builder from before would be offered next to the
  // new ones.
  builder.machinedata.clear();
  for (const Table& row : kitchen.placements["machines"].Rows()) {
    const auto id = row.Get<ALL_MACHINE_IDS>("id");
    const Vec2 at = ReadPair(row["at"]);
    const Vec2 tap = ReadPair(row["tap"]);
    const auto rig = row.Get<std::string>("rig");
    const Handle<Node> prop = BuildProp(props, row.Get<std::string>("prop", ""), at);
    // Runs after this function has returned, so it captures by value: a copy of the KitchenScene
    // and handles to the room and prop. Capturing the reference `room` itself by value would try
    // to copy the node.
    const auto prefab = [=, room = Handle<Node>(room)]() -> Machine& {
      if (prop) prop->SetActive(false);
      Node& node = room->AddChild(NameOf(id), {}, tap);
      if (at.y > kFrontCounterEdge) node.SetSortingLayer(layer::kSideMachines);
      return BuildMachine(kitchen, node, id, rig);
    };
    builder.machinedata.push_back({id, at, ReadPair(row["chef"]), prefab});
  }
}

}  // namespace zorvas
