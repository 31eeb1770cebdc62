#pragma once

#include <zandparts/host/zdIValue.h>
#include <zandparts/host/zdIValueMap.h>

#include <unordered_map>

#include "VariableList.h"

namespace statesystem {

class ValueMap final : public VariableSequence<zdIValueMap> {
 public:
  static constexpr nsIID kIID = "8E4F1A62-27C9-4B3D-A5E0-6D19F7C3B84A"_id;

  /// NS_ERROR_INVALID_ARG for a list with a null entry.
  static nsresult Create(zdIVariableList* list, zdIValueMap** map);
  /// The map behind the face, without a new reference; null if it is not of this state system.
  static ValueMap* From(zdIValueMap* map);

  explicit ValueMap(Variables variables);

  NS_IMETHOD IndexOf(zdIStateVariable* variable, std::int32_t* index) override;
  NS_IMETHOD GetValueOf(zdIStateVariable* variable, zdIValue** value) override;
  NS_IMETHOD SetValueOf(zdIStateVariable* variable, zdIValue* value) override;
  NS_IMETHOD FindVariable(const nsAString& name, zdIStateVariable** variable) override;

  /// How often a value has been set. While it stays the same, so do the values of the map.
  std::uint64_t Changes() const { return mChanges; }

 protected:
  void* FindFace(const nsIID& iid) override {
    return iid == kIID ? this : VariableSequence::FindFace(iid);
  }

 private:
  /// The variable's first place, or -1.
  std::int32_t Find(const zdIStateVariable* variable) const;

  std::vector<nsCOMPtr<zdIValue>> mValues;
  std::uint64_t mChanges = 0;
  /// Empty in a small map, where searching is quicker.
  std::unordered_map<const zdIStateVariable*, std::int32_t> mPlaces;
};

}  // namespace statesystem
