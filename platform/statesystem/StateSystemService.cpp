// A state system for hosts that have none of their own, as a component module.
#include <nsIModule.h>
#include <zandparts/host/zdIStateSystemService.h>

#include "State.h"
#include "Value.h"
#include "ValueMap.h"

namespace statesystem {
namespace {

// Adds no fields of its own, so one instance serves as well as another. The calls that take plain
// numbers go straight to NewValue, which packs them into the array of the named class.
class StateSystemService final : public nsImplements<zdIStateSystemService> {
 public:
  NS_IMETHOD CreateIntegerValue(std::int32_t number, zdIValue** value) override {
    return NewValue<IntegerValue>(value, number);
  }
  NS_IMETHOD CreateRealValue(double number, zdIValue** value) override {
    return NewValue<RealValue>(value, number);
  }
  NS_IMETHOD CreateLengthValue(double length, zdIValue** value) override {
    return NewValue<LengthValue>(value, length);
  }
  NS_IMETHOD CreatePointValue(double x, double y, zdIValue** value) override {
    return NewValue<PointValue>(value, x, y);
  }
  NS_IMETHOD CreateIntegerPairValue(std::int32_t first, std::int32_t second,
                                    zdIValue** value) override {
    // The interface passes signed integers but the pair stores unsigned ones, so the casts wrap
    // modulo 2^32: -1 is kept as 4294967295.
    return NewValue<IntegerPairValue>(value, static_cast<std::uint32_t>(first),
                                      static_cast<std::uint32_t>(second));
  }
  NS_IMETHOD CreateSizePairValue(double width, double height, zdIValue** value) override {
    return NewValue<SizePairValue>(value, width, height);
  }
  NS_IMETHOD CreateMagnitudeAngleValue(double magnitude, double angle, zdIValue** value) override {
    return NewValue<MagnitudeAngleValue>(value, magnitude, angle);
  }
  NS_IMETHOD ParseValue(zdValueType type, const nsAString& text, zdIValue** value) override {
    // The text is converted before NS_New puts up its own guard, so the whole call needs one. Text
    // that does not fit the type gives NS_OK with a null value, so callers must test the value
    // too.
    return NS_Guard([&] { return NewValueFromText(type, text, value); });
  }
  NS_IMETHOD CreateDefaultValue(zdValueType type, zdIValue** value) override {
    return NewDefaultValue(type, value);
  }
  NS_IMETHOD CreateValueList(zdIVariableList* variables, zdIValueMap** map) override {
    // Create fills a vector of variables before it reaches NS_New, hence the guard here.
    return NS_Guard([&] { return ValueMap::Create(variables, map); });
  }
  NS_IMETHOD CreateVariableList(zdIVariableList** list) override {
    return NS_New<VariableList>(list);
  }
  NS_IMETHOD CreateState(zdIModel* model, zdIValueMap* map, zdIState** state) override {
    NS_ENSURE_ARG_POINTER(model && map);
    return NS_New<State>(state, model, map);
  }
};

constexpr nsModuleComponentInfo kService = {"StateSystemService", kStateSystemServiceCID,
                                            ZD_STATESYSTEMSERVICE_CONTRACTID,
                                            NS_GenericConstructor<StateSystemService>};
// The 1 is the length of the table at &kService, which is a single object; a second component
// needs an array and a matching count.
constexpr nsModuleInfo kModule = {NS_MODULEINFO_VERSION, "StateSystemModule", &kService, 1};

}  // namespace
}  // namespace statesystem

// Gets its C linkage from the declaration in nsIModule.h, so it has to stay at global scope with
// the same signature.
nsresult NSGetModule(nsIComponentManager*, nsIFile*, nsIModule** result) {
  return NS_NewGenericModule2(&statesystem::kModule, result);
}
