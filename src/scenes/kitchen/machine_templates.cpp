/*
 * Makes a bare node into a working machine. The rig's picture comes first, because the tick, timer
 * rings and shelf dish hang on its parts; the placement id then picks the component that gives the
 * machine its behaviour. Cookers, storage shelves and dustbins get extra pieces, found by asking
 * the finished node for those types, so the id is examined in one place only.
 */
#include "scenes/kitchen/machine_templates.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "engine/ui/tap_target.h"
#include "kitchen/chef/recipe_handler.h"
#include "kitchen/sorting_layers.h"
#include "machines/cookers/assembler.h"
#include "machines/cookers/bowl_cookers.h"
#include "machines/cookers/burners.h"
#include "machines/cookers/grills.h"
#include "machines/cookers/loop_cookers.h"
#include "machines/cookers/pourers.h"
#include "machines/stations/dustbin.h"
#include "machines/stations/hand_stations.h"
#include "machines/stations/raw_stations.h"
#include "machines/stations/storage_handler.h"
#include "scenes/kit/pictures.h"
#include "scenes/kitchen/chef_builder.h"
#include "scenes/kitchen/effect_builders.h"

namespace zorvas {
namespace {

constexpr float kSlotRingScale = 0.72f;
constexpr float kShelfDishScale = 0.9f;
// Lifts the dustbin's value pop-up above the bin: a bin at (100, -200) shows it at (100, -130).
constexpr Vec2 kFineOffset{0, 70};

// Maps a placement to its component. Numbered slots of one kind share a class, so STOVE1 to STOVE6
// all become a StoveScript. The switch has no default, which lets a compiler warn about an
// enumerator that is not handled.
Machine& AddMachineOf(ALL_MACHINE_IDS placement, Node& node) {
  using enum ALL_MACHINE_IDS;
  switch (placement) {
    case KETALI: return node.Add<TeaPotMachine>();
    case STOVE1:
    case STOVE2:
    case STOVE3:
    case STOVE4:
    case STOVE5:
    case STOVE6: return node.Add<StoveScript>();
    case STOVE_INGREDIENT_SLOT1:
    case STOVE_INGREDIENT_SLOT2:
    case STOVE_INGREDIENT_SLOT3: return node.Add<StoveIngrdientScript>();
    case CHEESE_INGRDIENT:
    case TOMATO_INGRDIENT: return node.Add<StoveToppingIngredientScript>();
    case PASTA_MAKER: return node.Add<PastaMakerMachine>();
    case OVEN: return node.Add<OvenScript>();
    case GRILLER: return node.Add<GrileMachine>();
    case PASTA_INGREDIENT:
    case OLIVE_INGREDIENT: return node.Add<PastaIngrdientScript>();

    case JUICER: return node.Add<JuicerMachine>();
    case DOSA_TAVA_1:
    case DOSA_TAVA_2:
    case DOSA_TAVA_3:
    case DOSA_TAVA_4: return node.Add<TavaScript>();
    case DOSA_TAVA_INGREDIENT_SLOT1:
    case DOSA_TAVA_INGREDIENT_SLOT2: return node.Add<TavaIngrdientScript>();
    case GREEN_CHATNEE_INGRDIENT:
    case RED_CHATNEE_INGRDIENT: return node.Add<TavaToppingIngredientScript>();
    case SALAD_SLOT1:
    case SALAD_SLOT2:
    case SALAD_SLOT3: return node.Add<FruitIngrdientScript>();
    case JALEBI_MAKER: return node.Add<JalebiMakerMachine>();
    case BURGER_GRILL: return node.Add<PattiGrileMachine>();
    case LETTUCE:
    case BURGER: return node.Add<BurgerIngrdientScript>();

    case R3_JUICER: return node.Add<R3_JuicerMachine>();
    case R3_DEEP_FRYER_SLOT1:
    case R3_DEEP_FRYER_SLOT2:
    case R3_DEEP_FRYER_SLOT3:
    case R3_DEEP_FRYER_SLOT4: return node.Add<R3_DeepFryerScript>();
    case R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE:
    case R3_UNFRIED_WADA_INGREDIENT_MACHINE: return node.Add<R3_DeepFryerUnfriedIngrdientScript>();
    case R3_SAMOSA_INGREDIENT_MACHINE:
    case R3_WADA_INGREDIENT_MACHINE: return node.Add<R3_DeepFryerRawIngrdientScript>();
    case R3_PAV_INGREDIENT_MACHINE:
    case R3_RED_SAUCE_INGREDIENT_MACHINE:
    case R3_ONION_INGREDIENT_MACHINE:
    case R3_IDLI_GREEN_CHATENI_INGREDIENT_MACHINE:
    case R3_SAMBHAR_INGREDIENT_MACHINE: return node.Add<R3_ToppingIngrdientScript>();
    case R3_PAV_BHAJI_MACHINE: return node.Add<R3_PavBhajiScript>();
    case R3_IDLIMAKER: return node.Add<R3_IdliMakerMachine>();

    case DUSTBIN: return node.Add<Dustbin>();
    case STORAGE:
    case R1_EXTRA_STORAGE:
    case R2_EXTRA_STORAGE:
    case R3_EXTRA_STORAGE: return node.Add<StorageHandler>();
    // NONE leaves the switch and reaches the throw, as does a value that matches no enumerator.
    // The function therefore never returns without a machine.
    case NONE: break;
  }
  throw ContentError("a placement names no machine");
}

// The ring stays hidden until its cooker needs it. The dial, the two pies and the glass are added
// in that order, from the back of the clock to its front.
CircularProgressBar& BuildTimerRing(Node& socket, float scale) {
  Node& node = socket.AddChild("Ring").SetScale(scale).SetSortingLayer(layer::kMachineMarks).SetActive(false);
  auto& ring = node.Add<CircularProgressBar>();
  ring.progressBarBgImge = node.AddChild().Add<Image>("ui/timers/dial");
  ring.greenProgressBar = node.AddChild().Add<Image>("ui/timers/pie-green");
  ring.redProgressBar = node.AddChild().Add<Image>("ui/timers/pie-red");
  // Radial fill lets a pie be shown in part, as a sector of the circle. Both pies need it, since
  // either may show the time.
  ring.greenProgressBar->fill = ring.redProgressBar->fill = Image::Fill::kRadial;
  node.AddChild().Add<Image>("ui/timers/glass");
  return ring;
}

// Adds a ring for each matching part that the rig has, so the artwork decides how many timers a
// cooker gets. The single "ring" is full size and the slot rings are smaller.
void BuildTimerRings(Cooker& cooker, Animator& picture) {
  if (picture.HasPart("ring")) cooker.progressBars.emplace_back(BuildTimerRing(picture.AddSocket("ring"), 1));
  for (const char* part : {"ring0", "ring1", "ring2"}) {
    // A missing part is skipped without leaving a gap: a rig with just "ring1" and "ring2" has the
    // ring of "ring1" first in progressBars. Rigs should number their parts from 0 if slots and
    // rings are to match by index.
    if (picture.HasPart(part))
      cooker.progressBars.emplace_back(BuildTimerRing(picture.AddSocket(part), kSlotRingScale));
  }
}

}  // namespace

Machine& BuildMachine(const KitchenScene& kitchen, Node& node, ALL_MACHINE_IDS placement,
                      const std::string& rig) {
  Animator& picture = kit::Animated(node, rig);
  Machine& machine = AddMachineOf(placement, node);
  machine.machineAnimator = picture;
  machine.tickMark = BuildTickMark(picture.AddSocket("tick"));
  // The reference stays good because the machine and the tap area are components of the same node.
  node.Add<TapArea>([&machine] { machine.OnTap(); });

  // Get gives null when the node has no such component, so a machine of another kind passes
  // through these blocks unchanged.
  if (auto* cooker = node.Get<Cooker>()) BuildTimerRings(*cooker, picture);
  if (auto* shelf = node.Get<StorageHandler>()) {
    shelf->recipeHandler = BuildDishView(kitchen, picture.AddSocket("dish0"), {}, kShelfDishScale);
  }
  if (auto* dustbin = node.Get<Dustbin>()) {
    // A factory rather than a pop-up: a new one is built at each call. `stage` is bound to the
    // stage node itself, so the callback does not depend on the KitchenScene passed in.
    dustbin->ValueObject = [&stage = kitchen.stage, &node]() -> DustbinValue& {
      // The position is read at the time of the call. The template creates the node at the origin,
      // so a position stored now would miss any later move.
      return BuildDustbinValue(stage, node.Position() + kFineOffset);
    };
  }
  return machine;
}

}  // namespace zorvas
