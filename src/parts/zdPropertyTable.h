/*
 * Declares a table of observable text variables that are found by key. A variable is made when its
 * key is first set, and reused from then on.
 */
#pragma once

#include <zandparts/zdIPropertyTable.h>

#include <vector>

#include "zdStringVariable.h"

namespace zandparts {

class zdPropertyTable final : public zdGuardedObject<zdIPropertyTable> {
 public:
  NS_IMETHOD GetProperty(const nsAString& name, zdIVariable** property) override;
  NS_IMETHOD SetProperty(const nsAString& name, const nsAString& value) override;
  NS_IMETHOD GetTableText(nsAString& text) override;
  NS_IMETHOD SetTableText(const nsAString& text) override;

 private:
  struct Entry {
    nsString key;
    nsCOMPtr<zdStringVariable> variable;
  };

  std::vector<Entry>& EntriesLike(std::u16string_view key);
  nsCOMPtr<zdStringVariable> Find(std::u16string_view key);

  // No key occurs twice, as SetProperty adds one only after Find has failed.
  std::vector<Entry> mSimple;
  std::vector<Entry> mDotted;
};

}  // namespace zandparts
