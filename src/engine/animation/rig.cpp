/*
 * Answers what reading and playing a rig ask of its data: conditions, pictures, track values and
 * indexes by name.
 */
#include "engine/animation/rig.h"

#include <algorithm>

namespace zorvas {
namespace {

template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

bool Condition::Holds(const std::vector<int>& values) const {
  return std::ranges::all_of(terms, [&](const Term& term) {
    const int value = values[term.parameter];
    const auto covers = [value](Range range) { return value >= range.min && value <= range.max; };
    // Ranges are alternatives, terms must all hold. For "A!=1,2" a value of 3 lies in no range, so
    // the negated term is true.
    return std::ranges::any_of(term.ranges, covers) != term.negated;
  });
}

const SpriteData* Rig::Part::Picture(const std::vector<int>& values) const {
  const SpriteData* picture = nullptr;
  for (const Variant& variant : variants) {
    // The last variant not above the value wins: with 0, 3 and 6, a value of 5 shows 3.
    if (selector < 0 || variant.number <= values[selector]) picture = variant.sprite.get();
  }
  return picture;
}

float Rig::Track::ValueAt(float time) const {
  // Finds the first key later than the time, so the division below cannot meet two equal times.
  // The keys must not be empty.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  return last.value +
         (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

int Rig::FindParameter(std::string_view parameterName) const { return IndexOf(parameters, parameterName); }

int Rig::FindPart(std::string_view partName) const { return IndexOf(parts, partName); }

int Rig::FindClip(std::string_view clipName) const { return IndexOf(clips, clipName); }

}  // namespace zorvas
