/*
 * Pairs variables with values by position in two vectors of equal length. Create copies a list's
 * variables, the constructor adds an empty slot for each, and Find turns a variable into the place
 * that reads and writes use. The variables stay fixed after construction, which keeps the places
 * valid.
 */
#include "ValueMap.h"

namespace statesystem {

// A map of 16 variables is still searched; one of 17 gets the hash index.
constexpr std::size_t kLargestSearchedMap = 16;

nsresult ValueMap::Create(zdIVariableList* list, zdIValueMap** map) {
  NS_ENSURE_ARG_POINTER(list);
  std::uint32_t count = 0;
  NS_TRY(list->GetCount(&count));
  Variables variables(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    NS_TRY(list->GetElementAt(i, getter_AddRefs(variables[i])));
    NS_ENSURE_TRUE(variables[i], NS_ERROR_INVALID_ARG);
  }
  return NS_New<ValueMap>(map, std::move(variables));
}

ValueMap* ValueMap::From(zdIValueMap* map) {
  // The query's own reference is dropped on return, so the pointer is good only while the caller
  // holds the map.
  return map ? do_QueryInterface<ValueMap>(map) : nullptr;
}

ValueMap::ValueMap(Variables variables)
    : VariableSequence(std::move(variables)), mValues(mVariables.size()) {
  if (mVariables.size() <= kLargestSearchedMap) return;
  std::int32_t place = 0;
  // emplace leaves an existing key alone, so a repeated variable keeps its first place, just as
  // Search would find it.
  for (const auto& variable : mVariables) mPlaces.emplace(variable, place++);
}

std::int32_t ValueMap::Find(const zdIStateVariable* variable) const {
  if (mPlaces.empty()) return Search(variable);
  const auto found = mPlaces.find(variable);
  return found == mPlaces.end() ? -1 : found->second;
}

NS_IMETHODIMP ValueMap::IndexOf(zdIStateVariable* variable, std::int32_t* index) {
  return NS_Answer(index, Find(variable));
}

NS_IMETHODIMP ValueMap::GetValueOf(zdIStateVariable* variable, zdIValue** value) {
  const std::int32_t place = Find(variable);
  // An unknown variable and a value not yet set both give null with success.
  return place < 0 ? NS_Answer(value, nullptr) : NS_HandOut(value, mValues[place]);
}

NS_IMETHODIMP ValueMap::SetValueOf(zdIStateVariable* variable, zdIValue* value) {
  const std::int32_t place = Find(variable);
  NS_ENSURE_TRUE(place >= 0, NS_ERROR_INVALID_ARG);
  mValues[place] = value;
  // Counts even when the same value is set again.
  ++mChanges;
  return NS_OK;
}

NS_IMETHODIMP ValueMap::FindVariable(const nsAString& name, zdIStateVariable** variable) {
  nsString candidateName;
  for (const auto& candidate : mVariables) {
    NS_TRY(candidate->GetName(candidateName));
    if (candidateName == name) return NS_HandOut(variable, candidate);
  }
  return NS_Answer(variable, nullptr);
}

}  // namespace statesystem
