/*
 * Gives access to one figure's values, by name as variables or all at once as text. GetVariable
 * and RequestByName go to the host's state, while the two text methods work on the value map
 * directly. GetStateText writes the entries in the order of the map, and SetStateText reads the
 * same form back, finding each handle by name, so that entries may be reordered or left out.
 */
#include "zdPart.h"

#include <zandparts/zdIStateVariable.h>

#include <vector>

#include "zdPartVariable.h"
#include "zdStateSystem.h"

namespace zandparts {
namespace {

struct Entry {
  nsCOMPtr<zdIStateVariable> handle;
  nsCOMPtr<zdIValue> value;
};

/// The entries of a state text that name a handle and give it a readable value.
std::vector<Entry> ReadEntries(zdIStateSystemService& service, zdIValueMap& handles,
                               const nsAString& text) {
  // rest is a view into this string, which must therefore outlive the loop. With no ";" in the
  // text, rfind gives npos, npos + 1 wraps to 0 and nothing is read.
  const nsCString narrow = NS_LossyConvertUTF16toASCII(text);
  // What follows the last ";" may have been cut short, in the middle of a number even.
  std::string_view rest = std::string_view(narrow).substr(0, narrow.rfind(';') + 1);
  std::vector<Entry> entries;
  while (!rest.empty()) {
    // The text "A: 1; B: 2; C" loses its C above and yields A with " 1", then B with " 2".
    const nsString name = NS_ConvertASCIItoUTF16(nsCRT::strtok(rest, " \t\r\n:"));
    const nsString valueText = NS_ConvertASCIItoUTF16(nsCRT::strtok(rest, ";"));
    if (valueText.empty()) break;
    Entry entry;
    zdValueType type{};
    handles.FindVariable(name, getter_AddRefs(entry.handle));
    // Both tokens are already taken, so an unknown name is skipped along with its value and
    // reading goes on with the next entry.
    if (!entry.handle || NS_FAILED(entry.handle->GetValueType(&type))) continue;
    service.ParseValue(type, valueText, getter_AddRefs(entry.value));
    if (entry.value) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

NS_IMETHODIMP zdPart::GetVariable(const nsAString& name, zdIVariable** variable) {
  NS_TRY(NS_Answer(variable, nullptr));
  NS_ENSURE_TRUE(!name.empty(), NS_ERROR_INVALID_ARG);
  const nsCOMPtr handle = new (std::nothrow) zdPartVariable;
  NS_ENSURE_TRUE(handle, NS_ERROR_FAILURE);
  nsCOMPtr<nsISupports> unusedObject;
  std::int32_t unusedNumber = 0;
  NS_TRY(mState->BindParticipant(handle, name, getter_AddRefs(unusedObject), &unusedNumber));
  return NS_HandOut(variable, nsCOMPtr(handle->AsVariable()));
}

NS_IMETHODIMP zdPart::RequestByName(const nsAString& name, nsISupports* argument) {
  NS_ENSURE_TRUE(!name.empty(), NS_ERROR_INVALID_ARG);
  return mState->RequestByName(name, argument);
}

nsresult zdPart::AppendEntry(std::uint32_t index, nsAString& text) const {
  Entry entry;
  nsString name;
  nsString valueText;
  NS_TRY(mValues->GetElementAt(index, getter_AddRefs(entry.handle)));
  NS_TRY(entry.handle->GetName(name));
  NS_TRY(mValues->GetValueOf(entry.handle, getter_AddRefs(entry.value)));
  if (entry.value) NS_TRY(entry.value->GetText(valueText));
  // The ";" also ends the last entry, because ReadEntries drops whatever has none after it. Two
  // entries give "A: 1; B: 2;".
  text.append(index == 0 ? u"" : u" ").append(name).append(u": ").append(valueText).append(u";");
  return NS_OK;
}

NS_IMETHODIMP zdPart::GetStateText(nsAString& text) {
  return NS_Guard([&] {
    text.clear();
    std::uint32_t count = 0;
    NS_TRY(mValues->GetCount(&count));
    for (std::uint32_t i = 0; i < count; ++i) NS_TRY(AppendEntry(i, text));
    return NS_OK;
  });
}

NS_IMETHODIMP zdPart::SetStateText(const nsAString& text) {
  zdStateSystem service;
  NS_ENSURE_TRUE(NS_SUCCEEDED(FindStateSystemByContract(service)), NS_ERROR_FAILURE);
  return NS_Guard([&] {
    // The whole text is read before the first value is set. An entry that cannot be set does not
    // stop the others, and the call still succeeds.
    for (const auto& [handle, value] : ReadEntries(*service, *mValues, text)) {
      mValues->SetValueOf(handle, value);
    }
    return NS_OK;
  });
}

}  // namespace zandparts
