/*
 * Holds an ordered run of variables, each kept alive by a counted reference, and finds them by
 * object identity rather than by name. The shared base only reads the run; the list class adds the
 * calls that change it. A value map builds on the same base without those calls, so its positions
 * never shift.
 */
#pragma once

#include <nsCOMPtr.h>
#include <nsImplements.h>
#include <zandparts/host/zdIVariableList.h>
#include <zandparts/zdIStateVariable.h>

#include <algorithm>
#include <vector>

namespace statesystem {

using Variables = std::vector<nsCOMPtr<zdIStateVariable>>;

/// What a list and a value map share: numbered variables.
template <class Face>
class VariableSequence : public nsImplements<Face> {
 public:
  explicit VariableSequence(Variables variables = {}) : mVariables(std::move(variables)) {}

  NS_IMETHOD GetCount(std::uint32_t* count) override {
    return NS_Answer(count, static_cast<std::uint32_t>(mVariables.size()));
  }

  NS_IMETHOD GetElementAt(std::uint32_t index, zdIStateVariable** variable) override {
    // The index is unsigned, so one bound is enough: a count of 3 admits 0 to 2.
    NS_ENSURE_TRUE(index < mVariables.size(), NS_ERROR_INVALID_ARG);
    return NS_HandOut(variable, mVariables[index]);
  }

 protected:
  /// The variable's first place, or -1.
  std::int32_t Search(const zdIStateVariable* variable) const {
    const auto found = std::find(mVariables.begin(), mVariables.end(), variable);
    return found == mVariables.end() ? -1 : static_cast<std::int32_t>(found - mVariables.begin());
  }

  Variables mVariables;
};

class VariableList final : public VariableSequence<zdIVariableList> {
 public:
  using VariableSequence::VariableSequence;

  NS_IMETHOD IndexOf(zdIStateVariable* variable, std::int32_t* index) override {
    return NS_Answer(index, Search(variable));
  }

  NS_IMETHOD AppendElement(zdIStateVariable* variable) override {
    return NS_Guard([&] {
      // Duplicates and null are accepted here, but a list with a null entry cannot be made into a
      // value map.
      mVariables.emplace_back(variable);
      return NS_OK;
    });
  }

  NS_IMETHOD RemoveElement(zdIStateVariable* variable) override {
    // Removes the first occurrence only, so A, B, A becomes B, A and later indices drop by one. A
    // variable that is absent still counts as success.
    if (const int index = Search(variable); index >= 0)
      mVariables.erase(mVariables.begin() + index);
    return NS_OK;
  }

  NS_IMETHOD Clear() override {
    mVariables.clear();
    return NS_OK;
  }

  NS_IMETHOD Clone(zdIVariableList** copy) override {
    // Copies the vector, not the variables: both lists refer to the same objects but can then be
    // edited separately.
    return NS_New<VariableList>(copy, mVariables);
  }
};

}  // namespace statesystem
