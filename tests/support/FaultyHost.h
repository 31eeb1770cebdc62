#pragma once

#include "Host.h"

namespace test {

/// A code that neither the library nor the state system gives of its own accord.
inline constexpr nsresult kHostFault = 0x80991234;

/// Puts a state system in front of the real one that fails a chosen call: to make a value, a list,
/// a map or a state, or to store a value in a map.
class FaultyHost {
 public:
  FaultyHost();
  ~FaultyHost();

  /// Lets that many calls through, and fails the one after them with kHostFault.
  void FailAfter(int calls) { mCallsLeft = calls; }
  /// True if the call was made. No later one will fail.
  bool Disarm() { return std::exchange(mCallsLeft, -1) < 0; }

  nsresult Admit() { return mCallsLeft >= 0 && mCallsLeft-- == 0 ? kHostFault : NS_OK; }
  zdIStateSystemService& Real() const { return *mReal; }

 private:
  nsCOMPtr<zdIStateSystemService> mReal = StateSystem();
  int mCallsLeft = -1;
};

}  // namespace test
