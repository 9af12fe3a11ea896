/*
 * Maps a player's actions to calls on the Driver; `clock` alone moves the wall clock without
 * stepping the game.
 */
#include "drive/command.h"

namespace zorvas::drive {

void AddInputCommands(Commands& commands) {
  commands["wait"] = [](Driver& driver, Arguments& arguments, Answer&) { driver.Wait(arguments.Seconds()); };
  commands["clock"] = [](Driver&, Arguments& arguments, Answer&) { WallClock().Advance(arguments.Number()); };
  commands["type"] = [](Driver& driver, Arguments& arguments, Answer&) { driver.Type(arguments.Rest()); };
  commands["back"] = [](Driver& driver, Arguments&, Answer&) { driver.Back(); };

  commands["tap"] = [](Driver& driver, Arguments& arguments, Answer&) {
    // "tap 120 300" taps a point and "tap Next Level" a name with its space. A name that begins
    // with a digit or a minus is read as a point.
    if (arguments.NumberFollows()) {
      driver.Tap(arguments.Point());
    } else {
      driver.Tap(arguments.Rest());
    }
  };

  commands["drag"] = [](Driver& driver, Arguments& arguments, Answer&) {
    const Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
  };
}

}  // namespace zorvas::drive
