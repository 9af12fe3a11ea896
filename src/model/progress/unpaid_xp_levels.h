#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/progress/xp_level_gifts.h"

namespace zorvas {

class GameData;

// The XP levels reached whose gifts are not all in the save yet, kept in the settings store (the save has no
// place for them) so that neither a quit nor a crash loses a gift or pays one twice.
//
// The two files cannot be written together, so a part of a gift that is credited waits for the next save;
// just before that save, the part is tied to the save file that it replaces. A later start counts the part
// as saved exactly when the save file is no longer that one, and owes it otherwise.
class UnpaidXpLevels {
 public:
  // The extra is a customer or time, credited as the popup opens, or supplies, credited as they land.
  enum Part { kCoins, kGems, kExtra, kPartCount };

  struct Payment {
    enum State { kOwed, kCredited, kTied, kSaved } state = kOwed;
    uint64_t file = 0;  // the save file's fingerprint, when tied
  };
  struct Level {
    int xpLevel = 0;
    XpExtra extra = XpExtra::kNone;
    bool drawn = false;
    bool collected = false;
    std::array<Payment, kPartCount> parts;
  };

  UnpaidXpLevels(GameData& progress, std::string savePath);

  // Forgets them all, for a new player; the stored list is left to the settings store's owner.
  void Clear();
  // After the save is read: forgets levels that it does not hold, pays what a collected popup still owes and
  // answers the levels whose popups are due, oldest first. While a save file that exists cannot be read,
  // nothing is saved, and the stored list is left untouched for the run.
  std::vector<int> Load();

  // Each of these XP levels, both included.
  void Reached(int fromXpLevel, int toXpLevel);
  // Its extra, drawn the first time; an extra customer or time is credited unless it was already.
  XpExtra Open(int xpLevel);
  // Answers the parts that are still owed, which the popup's flights then credit.
  std::array<bool, kPartCount> Collect(int xpLevel);
  // The part has just been credited by a flight.
  void Credited(int xpLevel, Part part);
  // Ties what was credited to the save about to be written.
  void BeforeSave();

 private:
  Level& Find(int xpLevel);
  // Resolves tied parts against the save file as it is now: a part tied to another file is saved, and one
  // tied to this file is owed after a restart. Otherwise credited parts are tied to this file.
  void Settle(uint64_t saveFile, bool restarted);
  void Pay(Level& level, Part part);
  void Persist() const;

  GameData& progress_;
  std::string savePath_;
  std::vector<Level> levels_;  // oldest first
  bool writable_ = true;
};

}  // namespace zorvas
