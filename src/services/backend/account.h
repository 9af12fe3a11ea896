#pragma once

namespace zorvas {

// Makes this device a new player's after the account was deleted on the server: signs out, and resets the
// stored settings, the analytics counters, the guest profile, the progress and the downloaded kitchens.
void WipeLocalAccount();

}  // namespace zorvas
