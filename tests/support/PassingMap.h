// A map that passes every call on to another, for test hosts that watch or fail some of them.
#pragma once

#include <zandparts/host/zdIValueMap.h>

#include "Host.h"

namespace test {

class PassingMap : public nsImplements<zdIValueMap> {
 public:
  explicit PassingMap(zdIValueMap* real) : mReal(real) {}

  NS_IMETHOD GetCount(std::uint32_t* count) override { return mReal->GetCount(count); }
  NS_IMETHOD GetElementAt(std::uint32_t index, zdIStateVariable** variable) override {
    return mReal->GetElementAt(index, variable);
  }
  NS_IMETHOD IndexOf(zdIStateVariable* variable, std::int32_t* index) override {
    return mReal->IndexOf(variable, index);
  }
  NS_IMETHOD GetValueOf(zdIStateVariable* variable, zdIValue** value) override {
    return mReal->GetValueOf(variable, value);
  }
  NS_IMETHOD SetValueOf(zdIStateVariable* variable, zdIValue* value) override {
    return mReal->SetValueOf(variable, value);
  }
  NS_IMETHOD FindVariable(const nsAString& name, zdIStateVariable** variable) override {
    return mReal->FindVariable(name, variable);
  }

 private:
  nsCOMPtr<zdIValueMap> mReal;
};

}  // namespace test
