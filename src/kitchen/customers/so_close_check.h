#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/tables/level_table.h"

namespace zorvas {

// Decides whether a level that counts customers ended so close to its next star that one more customer is
// worth offering. It draws two candidates from the level's own customers, and makes at most two offers for
// each star.
class SoCloseCheck {
 public:
  explicit SoCloseCheck(std::vector<CUSTOMER_DATA> spare = {}) : extraCustomerData_(std::move(spare)) {}

  // Whether the candidates' orders would reach the next target. Counts as a check.
  bool Check(int stars, int coins, const std::array<int, 3>& targets);
  // The candidate of the last check, who leaves the spare list.
  std::optional<CUSTOMER_DATA> TakeCandidate();

 private:
  void DrawCandidates();
  int OrderValue(int index) const;

  std::vector<CUSTOMER_DATA> extraCustomerData_;
  int customerIndex_ = -1;
  int nextIndex_ = -1;
  int checkCount_ = 0;
  int starCount_ = -1;
};

}  // namespace zorvas
