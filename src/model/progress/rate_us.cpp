/*
 * Decides whether a result brings the rating popup, from a refusal, an activation that is not
 * undone, and a counter that wraps. LoadRateUs has to run first; later changes are stored as they
 * are made.
 */
#include "model/constant.h"
#include "model/design/level_designer.h"
#include "model/progress/game_data.h"
#include "model/stored.h"

namespace zorvas {
namespace {

constexpr std::string_view kNeverKey = "DZ_rate";
constexpr std::string_view kActivatedKey = "DZ_rateactivated";
constexpr std::string_view kCounterKey = "DZ_counter";

constexpr int kFirstLevelNumberToAsk = 8;
constexpr int kResultsPerOffer = 3;

}  // namespace

void GameData::LoadRateUs() {
  ReadStored(kNeverKey, rateUs_.rateNever);
  ReadStored(kActivatedKey, rateUs_.rateActivated);
  ReadStored(kCounterKey, rateUs_.rateCounter);
  if (rateUs_.rateCounter < 0 || rateUs_.rateCounter >= kResultsPerOffer) rateUs_.rateCounter = 0;
}

bool GameData::isRateUsAvailable() {
  if (rateUs_.rateNever) return false;
  if (!rateUs_.rateActivated) {
    const int number = UserCurrentLevel() + 1;
    // Numbers are the index plus one: in kChawlArea index 7 is the first to activate, in later
    // areas index 1 will do.
    const bool farEnough =
        LevelDesigner::Instance().AreaIndex() > kChawlArea || number >= kFirstLevelNumberToAsk;
    if (!farEnough || number % 2 != 0) return false;
    rateUs_.rateActivated = true;
    Store(kActivatedKey, true);
  }

  const bool due = rateUs_.rateCounter == 0;
  // Coming back from the popup asks again, which is not another result.
  if (!due && Constant::PrevousState() == Constant::RATE_US_SCREEN) return false;
  // At 0 the popup is due and the counter goes to 1; the results at 1 and 2 pass, and 2 wraps to
  // 0.
  rateUs_.rateCounter = (rateUs_.rateCounter + 1) % kResultsPerOffer;
  Store(kCounterKey, rateUs_.rateCounter);
  return due;
}

void GameData::SetRateNever() {
  rateUs_.rateNever = true;
  Store(kNeverKey, true);
}

}  // namespace zorvas
