/*
 * Hands out the current wait, then doubles the next one up to the cap: first 5 and cap 30 give 5,
 * 10, 20, 30, 30.
 */
#include "game/ads/RetryBackoff.h"

#include <algorithm>

double RetryBackoff::AfterFailure() {
  const double wait = std::min(next_, cap_);
  next_ = std::min(next_ * 2, cap_);
  return wait;
}
