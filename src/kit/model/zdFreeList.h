#pragma once

#include "variables/zdVariableBase.h"

namespace zandparts {

/// The variables that can still be fixed, while the rules take out what is determined. The tests
/// are over roles, in which a component answers for its whole.
class zdFreeList {
 public:
  explicit zdFreeList(zdVariables variables) : mVariables(std::move(variables)) {}

  const zdVariables& Variables() const { return mVariables; }

  /// Null if the variable is not free.
  zdVariableBase* Find(const zdRole& role) const { return FindByRole(mVariables, role); }

  template <class Test>
  void RemoveIf(Test test) {
    std::erase_if(mVariables, [&](const zdRole* free) { return test(*free); });
  }

  /// Removes each whole that passes, with its components. A whole that is gone already has left at
  /// most the partner of a fixed component behind, and that stays: fixing it costs nothing more.
  template <class Test>
  void RemoveWholesIf(Test test) {
    const zdRole* doomed = nullptr;  // Components come straight after their whole.
    RemoveIf([&](const zdRole& free) {
      if (free.IsWhole()) doomed = test(free) ? &free : nullptr;
      return doomed && free.Whole() == *doomed;
    });
  }

  void RemoveSizes() {
    RemoveIf([](const zdRole& free) { return free.IsSize(); });
  }
  void RemoveSides() {
    RemoveWholesIf([](const zdRole& free) { return free.IsSide(); });
  }
  void RemoveVectorsFrom(int index) {
    RemoveWholesIf([index](const zdRole& free) { return free.IsSide(index); });
  }
  void RemoveFirstSide() {
    RemoveIf([](const zdRole& free) { return free.IsSide(1, 2); });
  }
  void RemoveVertices() {
    RemoveWholesIf([](const zdRole& free) { return free.IsVertex(); });
  }
  void RemoveVertex(int index) {
    RemoveIf([index](const zdRole& free) { return free.IsVertex(index); });
  }

 private:
  zdVariables mVariables;
};

/// The part of the free-variable analysis that is the same for all figures. Takes out of `free`
/// what the fixed variables determine; false if one of them is determined by the others, or if
/// they fix more than `constraintLimit` points and sides.
bool RemoveDetermined(const zdVariables& fixed, int constraintLimit, zdFreeList& free);

/// The rule of a figure whose sizes are its sides under other names: a fixed size takes the sides
/// out of `free`, and a size together with a side is refused.
bool CheckSizesAgainstSides(const zdVariables& fixed, zdFreeList& free);

}  // namespace zandparts
