#pragma once

#include <nsCOMPtr.h>
#include <nsImplements.h>
#include <zandparts/host/zdIState.h>
#include <zandparts/host/zdIValueMap.h>
#include <zandparts/zdIModel.h>
#include <zandparts/zdIModelObject.h>
#include <zandparts/zdIStateVariable.h>

#include <optional>
#include <vector>

namespace statesystem {

class BoundVariable;
class ValueMap;

/// The state of one part. Ownership runs one way, participant -> bound variable -> state -> model,
/// so they can be dropped in any order; a bound variable signs off when it dies.
class State final : public nsImplements<zdIState> {
 public:
  State(zdIModel* model, zdIValueMap* values);

  NS_IMETHOD BindParticipant(zdIParticipant* participant, const nsAString& name,
                             nsISupports** object, std::int32_t* number) override;
  /// This state system defines no requests: NS_ERROR_NOT_IMPLEMENTED.
  NS_IMETHOD RequestByName(const nsAString& name, nsISupports* argument) override;

  void Forget(const BoundVariable* bound);
  nsresult Compute(zdIStateVariable* variable, zdIValue** value) const;
  /// Stays the same while the map does; nothing for a map of a host's own, which could change
  /// unseen.
  std::optional<std::uint64_t> Changes() const;
  /// True while participants are told of changes: what they read then has just been computed.
  bool IsTelling() const { return mTelling != 0; }

  bool IsHeld(const zdIStateVariable* variable) const;
  /// A number that sorts after that of every variable fixed so far.
  std::uint64_t NextTurn() { return ++mTurns; }
  void OnFixedSetChanged() { mSolver.reset(); }
  /// Fails if the model does not accept the variables that are fixed.
  nsresult PrepareSolver();

  /// Solves for the fixed variables' values, and tells the participants whose value changed.
  nsresult Apply();

 private:
  struct Driver {
    nsCOMPtr<zdIStateVariable> variable;
    BoundVariable* fixedBy;  // Null if it is the model that holds the variable.
  };

  struct Solver {
    nsCOMPtr<zdIModelObject> object;
    nsCOMPtr<zdIValueMap> driven;
    std::vector<Driver> drivers;
  };

  std::vector<BoundVariable*> FixedInOrder() const;
  nsresult Solve();
  void TellParticipants();

  nsCOMPtr<zdIModel> mModel;
  nsCOMPtr<zdIValueMap> mValues;
  const ValueMap* mOwnValues;  // The same map, if it is this state system's.
  int mTelling = 0;
  std::vector<BoundVariable*> mBound;
  std::uint64_t mTurns = 0;
  std::optional<Solver> mSolver;
};

}  // namespace statesystem
