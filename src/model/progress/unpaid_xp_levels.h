#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/progress/xp_level_gifts.h"

namespace zorvas {

class GameData;

// The whole rule for the gifts of XP levels: which are due, what each popup shows and credits, and what a
// quit or a crash between two writes still owes. The levels whose gifts are not all in the save yet are kept
// in the settings store (the save has no place for them), and fill XpLevelUpManager's queue of popups.
//
// The two files cannot be written together, so a part of a gift that is credited waits for the next save;
// just before that save, the part is tied to the fingerprint of the save file that it replaces. A later start
// counts the part as saved exactly when the save file is no longer that one, and owes it otherwise.
class UnpaidXpLevels {
 public:
  // The extra is a customer or time, credited as the popup opens, or supplies, credited as they land.
  enum Part { kCoins, kGems, kExtra, kPartCount };

  struct Payment {
    enum State { kOwed, kCredited, kTied, kSaved } state = kOwed;
    uint64_t replacedSave = 0;  // when tied: the fingerprint of the save file that the next save replaces
  };
  struct Level {
    int xpLevel = 0;
    XpExtra extra = XpExtra::kNone;
    bool drawn = false;  // its popup has opened, in this run or an earlier one
    bool collected = false;
    std::array<Payment, kPartCount> parts;
  };

  UnpaidXpLevels(GameData& progress, std::string savePath);

  // Forgets them all, for a new player; the stored list is left to the settings store's owner.
  void Clear();
  // After the save is read: forgets levels that it does not hold, pays what a collected popup still owes and
  // queues the popups that are due, oldest first. While a save file that exists cannot be read, nothing is
  // saved, and the stored list is left untouched for the run.
  void Load();

  // Each of these XP levels, both included, and queues their popups.
  void Reached(int fromXpLevel, int toXpLevel);
  // Whether its popup has opened before, in this run or an earlier one.
  bool HasOpened(int xpLevel) const;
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
  // A part tied to a save file other than this one went into the save that replaced it.
  void CountReplacedAsSaved(uint64_t saveNow);
  // At a start, a part still tied to the save file on the disk was never saved.
  void OweUnsaved();
  // Just before a save replaces this file.
  void TieCredited(uint64_t saveNow);
  void ForgetFinished();
  void Pay(Level& level, Part part);
  void Persist() const;

  GameData& progress_;
  std::string savePath_;
  std::vector<Level> levels_;  // oldest first
  bool writable_ = true;
};

}  // namespace zorvas
