#pragma once

namespace zorvas::drive {

class Driver;

// Taps away whatever popup or advert is on top, taking what is handed out and declining what is offered.
// False when there is none. The screens that a player walks through on purpose are left alone.
bool DismissPopup(Driver& driver);

}  // namespace zorvas::drive
