/*
 * Makes parts, each from a model and a fresh set of default values, and property tables from text.
 * The ways to make a part differ in how they obtain the model: by keyword, from a polygon service
 * or from the caller. Each passes that step as a function to CreatePartOf, which finds the state
 * system, runs the step under NS_Guard and leaves the rest to NewPart. NewPart fills a value map
 * for the model's handles and has the host make a state over both.
 */
#include "PartService.h"

#include <zandparts/zdIModel.h>
#include <zandparts/zdIModelService.h>
#include <zandparts/zdIStateVariable.h>

#include "zdPart.h"
#include "zdPropertyTable.h"
#include "zdStateSystem.h"

namespace zandparts {
namespace {

// Gives each handle the default of its own value type, and stops at the first failure or missing
// handle.
nsresult FillWithDefaults(zdIStateSystemService& service, zdIValueMap& values) {
  std::uint32_t count = 0;
  NS_TRY(values.GetCount(&count));
  for (std::uint32_t i = 0; i < count; ++i) {
    nsCOMPtr<zdIStateVariable> handle;
    zdValueType type{};
    nsCOMPtr<zdIValue> value;
    NS_TRY(values.GetElementAt(i, getter_AddRefs(handle)));
    NS_ENSURE_TRUE(handle, NS_ERROR_FAILURE);
    NS_TRY(handle->GetValueType(&type));
    NS_TRY(service.CreateDefaultValue(type, getter_AddRefs(value)));
    NS_ENSURE_TRUE(value, NS_ERROR_FAILURE);
    NS_TRY(values.SetValueOf(handle, value));
  }
  return NS_OK;
}

nsresult NewPart(zdIStateSystemService& service, zdIModel& model, zdIPart** part) {
  nsCOMPtr<zdIVariableList> handles;
  nsCOMPtr<zdIValueMap> values;
  nsCOMPtr<zdIState> state;
  NS_TRY(model.GetHandles(getter_AddRefs(handles)));
  NS_ENSURE_TRUE(handles, NS_ERROR_FAILURE);
  NS_TRY(service.CreateValueList(handles, getter_AddRefs(values)));
  NS_ENSURE_TRUE(values, NS_ERROR_FAILURE);
  // The defaults go in first, so that the state is created over a map in which each handle has a
  // value.
  NS_TRY(FillWithDefaults(service, *values));
  NS_TRY(service.CreateState(&model, values, getter_AddRefs(state)));
  NS_ENSURE_TRUE(state, NS_ERROR_FAILURE);
  return NS_New<zdPart>(part, state, values);
}

/// Makes a part of the model that `obtainModel()` returns. Every failure looks the same to the
/// host.
template <class ObtainModel>
nsresult CreatePartOf(ObtainModel obtainModel, zdIPart** part) {
  NS_TRY(NS_Answer(part, nullptr));
  zdStateSystem service;
  NS_ENSURE_TRUE(NS_SUCCEEDED(FindStateSystemByContract(service)), NS_ERROR_FAILURE);
  const nsresult result = NS_Guard([&] {
    const nsCOMPtr<zdIModel> model = obtainModel();
    return model ? NewPart(*service, *model, part) : NS_ERROR_FAILURE;
  });
  return NS_SUCCEEDED(result) ? NS_OK : NS_ERROR_FAILURE;
}

template <class Service>
nsresult CreatePolygonPart(const char* contractID, std::int32_t vertexCount, zdIPart** part) {
  const auto obtainModel = [=] {
    nsCOMPtr<zdIModel> model;
    // A missing service or a refused vertex count leaves the model null, which CreatePartOf
    // reports as a failure, so the result of CreateModel is not looked at.
    if (const auto service = do_GetService<Service>(contractID)) {
      service->CreateModel(vertexCount, getter_AddRefs(model));
    }
    return model;
  };
  return CreatePartOf(obtainModel, part);
}

}  // namespace

NS_IMETHODIMP PartService::CreatePart(const nsAString& keyword, zdIPart** part) {
  const auto obtainModel = [&] {
    return do_CreateInstance<zdIModel>(ZD_MODEL_CONTRACTID_PREFIX + NS_ConvertUTF16toUTF8(keyword));
  };
  return CreatePartOf(obtainModel, part);
}

NS_IMETHODIMP PartService::CreateUserPolygonPart(std::int32_t vertexCount, zdIPart** part) {
  return CreatePolygonPart<zdIUPModelService>(ZD_UPMODELSERVICE_CONTRACTID, vertexCount, part);
}

NS_IMETHODIMP PartService::CreateRegularPolygonPart(std::int32_t vertexCount, zdIPart** part) {
  return CreatePolygonPart<zdIRPModelService>(ZD_RPMODELSERVICE_CONTRACTID, vertexCount, part);
}

NS_IMETHODIMP PartService::CreatePartFromModel(zdIModel* model, zdIPart** part) {
  return CreatePartOf([model] { return model; }, part);
}

NS_IMETHODIMP PartService::CreatePropertyTable(const nsAString& text, zdIPropertyTable** table) {
  NS_TRY(NS_Answer(table, nullptr));
  nsCOMPtr<zdIPropertyTable> made;
  NS_TRY(NS_New<zdPropertyTable>(getter_AddRefs(made)));
  // The text is set before the table is handed out, so a table that rejects its text is dropped
  // and the caller keeps null.
  NS_TRY(made->SetTableText(text));
  return NS_HandOut(table, made);
}

}  // namespace zandparts
