/*
 * Picks a random voice line from a table with one row for each customer type.
 */
#include "kitchen/customers/customer_sound_designer.h"

#include "engine/world.h"
#include "model/sound/sound_manager.h"

namespace zorvas {

void CustomerSoundDesigner::play(CUSTOMER_IDS customerId) {
  using enum SoundId;
  // By CUSTOMER_IDS. The boy borrows two of the girl's lines.
  static const std::vector<SoundId> kCustomerSoundList[] = {
      {GIRL_2, GIRL_3},
      {GIRL_1, GIRL_2, GIRL_3},
      {MAN_1, MAN_2},
      {WOMEN_1, WOMEN_2, WOMEN_3},
      {SENIOR_MAN_1, SENIOR_MAN_2},
  };
  // The enum value is the row index, so a new type needs a row in the same place, with at least
  // one line in it.
  const std::vector<SoundId>& lines = kCustomerSoundList[ToInt(customerId)];
  PlaySound(lines[World::Current().Chance().Range(0, static_cast<int>(lines.size()))]);
}

}  // namespace zorvas
