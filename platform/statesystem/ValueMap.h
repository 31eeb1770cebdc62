#pragma once

#include <zandparts/host/zdIValue.h>
#include <zandparts/host/zdIValueMap.h>

#include <unordered_map>

#include "VariableList.h"

namespace statesystem {

class ValueMap final : public VariableSequence<zdIValueMap> {
 public:
  /// NS_ERROR_INVALID_ARG for a list with a null entry.
  static nsresult Create(zdIVariableList* list, zdIValueMap** map);

  explicit ValueMap(Variables variables);

  NS_IMETHOD IndexOf(zdIStateVariable* variable, std::int32_t* index) override;
  NS_IMETHOD GetValueOf(zdIStateVariable* variable, zdIValue** value) override;
  NS_IMETHOD SetValueOf(zdIStateVariable* variable, zdIValue* value) override;
  NS_IMETHOD FindVariable(const nsAString& name, zdIStateVariable** variable) override;

 private:
  /// The variable's first place, or -1.
  std::int32_t Find(const zdIStateVariable* variable) const;

  std::vector<nsCOMPtr<zdIValue>> mValues;
  /// Empty in a small map, where searching is quicker.
  std::unordered_map<const zdIStateVariable*, std::int32_t> mPlaces;
};

}  // namespace statesystem
