/*
 * Stands between the tests and the real state system, and makes one chosen call fail. Constructing
 * a FaultyHost registers FaultyService under the state system's class and contract ids, and its
 * methods ask gHost->Admit() before they hand a call to the real service. Maps from
 * CreateValueList come back wrapped in a FaultyMap, so stores into them draw on the same
 * countdown, while reads go uncounted. The host has to outlive the calls it counts, since they
 * reach it through gHost with no null check.
 */
#include "FaultyHost.h"

#include "PassingMap.h"

namespace test {
namespace {

// Holds a single host: a second FaultyHost would replace the first here, so one may exist at a
// time.
FaultyHost* gHost = nullptr;

class FaultyMap final : public PassingMap {
 public:
  using PassingMap::PassingMap;

  NS_IMETHOD SetValueOf(zdIStateVariable* variable, zdIValue* value) override {
    // Asks before it stores, so a store that is made to fail leaves the real map as it was.
    NS_TRY(gHost->Admit());
    return PassingMap::SetValueOf(variable, value);
  }
};

class FaultyService final : public nsImplements<zdIStateSystemService> {
 public:
  NS_IMETHOD CreateIntegerValue(std::int32_t number, zdIValue** value) override {
    return Pass(&Service::CreateIntegerValue, number, value);
  }
  NS_IMETHOD CreateRealValue(double number, zdIValue** value) override {
    return Pass(&Service::CreateRealValue, number, value);
  }
  NS_IMETHOD CreateLengthValue(double length, zdIValue** value) override {
    return Pass(&Service::CreateLengthValue, length, value);
  }
  NS_IMETHOD CreatePointValue(double x, double y, zdIValue** value) override {
    return Pass(&Service::CreatePointValue, x, y, value);
  }
  NS_IMETHOD CreateIntegerPairValue(std::int32_t a, std::int32_t b, zdIValue** value) override {
    return Pass(&Service::CreateIntegerPairValue, a, b, value);
  }
  NS_IMETHOD CreateSizePairValue(double width, double height, zdIValue** value) override {
    return Pass(&Service::CreateSizePairValue, width, height, value);
  }
  NS_IMETHOD CreateMagnitudeAngleValue(double magnitude, double angle, zdIValue** value) override {
    return Pass(&Service::CreateMagnitudeAngleValue, magnitude, angle, value);
  }
  NS_IMETHOD ParseValue(zdValueType type, const nsAString& text, zdIValue** value) override {
    return Pass(&Service::ParseValue, type, text, value);
  }
  NS_IMETHOD CreateDefaultValue(zdValueType type, zdIValue** value) override {
    return Pass(&Service::CreateDefaultValue, type, value);
  }
  NS_IMETHOD CreateValueList(zdIVariableList* variables, zdIValueMap** map) override {
    nsCOMPtr<zdIValueMap> real;
    // Making the map costs one admission and wrapping it costs none. On failure the code goes back
    // before the out parameter is written.
    NS_TRY(Pass(&Service::CreateValueList, variables, getter_AddRefs(real)));
    return NS_New<FaultyMap>(map, real);
  }
  NS_IMETHOD CreateVariableList(zdIVariableList** list) override {
    return Pass(&Service::CreateVariableList, list);
  }
  NS_IMETHOD CreateState(zdIModel* model, zdIValueMap* map, zdIState** state) override {
    return Pass(&Service::CreateState, model, map, state);
  }

 private:
  using Service = zdIStateSystemService;

  template <class Method, class... Arguments>
  static nsresult Pass(Method method, const Arguments&... arguments) {
    // After FailAfter(2), two calls pass and take the count from 2 to 0. The third gets kHostFault
    // and leaves -1, so the calls after it pass again.
    NS_TRY(gHost->Admit());
    return (gHost->Real().*method)(arguments...);
  }
};

constexpr nsModuleComponentInfo kService = {"FaultyService", kStateSystemServiceCID,
  ZD_STATESYSTEMSERVICE_CONTRACTID, NS_GenericConstructor<FaultyService>};
constexpr nsModuleInfo kModule = {NS_MODULEINFO_VERSION, "FaultyHost", &kService, 1};

}  // namespace

FaultyHost::FaultyHost() {
  nsCOMPtr<nsIModule> module;
  // The member initializer has looked up mReal before this body runs. Fetched after the
  // registration, it could be FaultyService itself, and Pass would then call itself without end.
  Require(NS_NewGenericModule2(&kModule, getter_AddRefs(module)));
  Require(NS_RegisterModule(module));
  gHost = this;
}

FaultyHost::~FaultyHost() { gHost = nullptr; }

}  // namespace test
