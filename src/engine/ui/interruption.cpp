/*
 * Lists interruptions in the order they were enabled, and answers with the last one still running.
 */
#include "engine/ui/interruption.h"

#include "engine/world.h"

namespace zorvas {
namespace {

constexpr int kTopLayer = 1000;

std::vector<Handle<Interruption>> begun;

}  // namespace

Node& Interruption::AddCover(std::string name, std::function<void()> back) {
  Node& cover = World::Current().KeptCanvas().AddChild(std::move(name));
  cover.Stretch().SetSortingLayer(kTopLayer).SetActive(false).Add<Interruption>(std::move(back));
  return cover;
}

Interruption* Interruption::Current() {
  // Nothing leaves the list on being disabled or destroyed, so such entries are dropped here
  // before the last is taken.
  std::erase_if(begun, [](const Handle<Interruption>& one) { return !one || !one->Running(); });
  return begun.empty() ? nullptr : begun.back().Get();
}

void Interruption::OnEnable() { begun.push_back(this); }

}  // namespace zorvas
