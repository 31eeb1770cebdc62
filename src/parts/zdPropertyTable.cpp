/*
 * Keeps named text properties and reads or writes them one at a time or as a single string of
 * entries. KeyOf cuts a name down to its key, and a dot in that key decides which of the two lists
 * is searched. SetTableText hands its entries to SetProperty, which changes a known variable in
 * place, so its observers stay attached.
 */
#include "zdPropertyTable.h"

#include <algorithm>

namespace zandparts {
namespace {

constexpr std::size_t kNowhere = nsString::npos;
constexpr std::u16string_view kWhiteSpace = u" \t\n\v\f\r";

/// A simple name, or the first three parts of a dotted one; empty if it is neither.
std::u16string_view KeyOf(std::u16string_view name) {
  // "a.b.c.d" gives "a.b.c" and so shares a property with "a.b.c.e"; "a.b" gives an empty key,
  // which the callers refuse.
  const std::size_t firstDot = name.find(u'.');
  if (firstDot == kNowhere) return name;
  const std::size_t secondDot = name.find(u'.', firstDot + 1);
  if (secondDot == kNowhere) return {};
  return name.substr(0, name.find(u'.', secondDot + 1));
}

/// What stands between the semicolons, less all white space. Blank entries are left out.
std::vector<nsString> SplitEntries(const nsAString& text) {
  // One entry from the start, so that back() is valid before the first semicolon.
  std::vector<nsString> entries(1);
  for (const char16_t unit : text) {
    if (unit == u';') {
      entries.emplace_back();
    } else if (kWhiteSpace.find(unit) == kNowhere) {
      // White space inside a value goes too: "a: b c" becomes "a:bc".
      entries.back() += unit;
    }
  }
  std::erase(entries, u"");
  return entries;
}

}  // namespace

std::vector<zdPropertyTable::Entry>& zdPropertyTable::EntriesLike(std::u16string_view key) {
  return key.find(u'.') == kNowhere ? mSimple : mDotted;
}

nsCOMPtr<zdStringVariable> zdPropertyTable::Find(std::u16string_view key) {
  const std::vector<Entry>& entries = EntriesLike(key);
  const auto found = std::ranges::find(entries, key, &Entry::key);
  return found == entries.end() ? nullptr : found->variable;
}

NS_IMETHODIMP zdPropertyTable::GetProperty(const nsAString& name, zdIVariable** property) {
  NS_ENSURE_ARG_POINTER(property);
  const std::u16string_view key = KeyOf(name);
  NS_ENSURE_TRUE(!key.empty(), NS_ERROR_INVALID_ARG);
  return NS_HandOut(property, Find(key));
}

NS_IMETHODIMP zdPropertyTable::SetProperty(const nsAString& name, const nsAString& value) {
  const std::u16string_view key = KeyOf(name);
  NS_ENSURE_TRUE(!key.empty(), NS_ERROR_INVALID_ARG);
  if (const nsCOMPtr<zdStringVariable> known = Find(key)) return known->SetValueText(value);
  return NS_Guard([&] {
    Entry entry{nsString(key), new zdStringVariable};
    // Set before the entry joins its list, so that a failure leaves no half-made property behind.
    NS_TRY(entry.variable->SetValueText(value));
    EntriesLike(key).push_back(std::move(entry));
    return NS_OK;
  });
}

NS_IMETHODIMP zdPropertyTable::GetTableText(nsAString& text) {
  const auto write = [&text](const Entry& entry) {
    text.append(entry.key).append(u": ").append(entry.variable->Text()).append(u"; ");
  };
  return NS_Guard([&] {
    // The "; " after the last entry does no harm on reading back, as SplitEntries drops blanks.
    std::ranges::for_each(mSimple, write);
    std::ranges::for_each(mDotted, write);
    return NS_OK;
  });
}

NS_IMETHODIMP zdPropertyTable::SetTableText(const nsAString& text) {
  const nsCOMPtr<zdPropertyTable> alive = this;  // An observer may drop the last reference.
  return NS_Guard([&] {
    // A bad entry ends the loop, but those before it stay set. Properties that the text does not
    // name are left alone.
    for (const nsString& entry : SplitEntries(text)) {
      // Only the first colon splits: "a:b:c" sets "a" to "b:c".
      const std::size_t colon = entry.find(u':');
      NS_ENSURE_TRUE(colon != kNowhere, NS_ERROR_FAILURE);
      NS_TRY(SetProperty(entry.substr(0, colon), entry.substr(colon + 1)));
    }
    return NS_OK;
  });
}

}  // namespace zandparts
