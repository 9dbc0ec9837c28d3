#pragma once
// How long to wait before trying again after a failure: `first` seconds after
// the first failure, twice as long after each further one, never more than
// `cap`; a success starts again from `first`. So a network that cannot fill is
// asked less and less often instead of every second for ever.
class RetryBackoff {
 public:
  RetryBackoff(double first, double cap) : first_(first), cap_(cap), next_(first) {}

  // The wait before the next try, after one more failure.
  double AfterFailure();
  void Reset() { next_ = first_; }

 private:
  double first_, cap_, next_;
};
