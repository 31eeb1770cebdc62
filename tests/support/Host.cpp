/*
 * Starts and stops the runtime, and wraps the library's calls so that tests can work with plain
 * strings and smart pointers. Helpers that set something up pass their result codes to Require,
 * which throws, while the TextOf pair answers "(failed)" instead and so can be used in observers
 * and messages. Restart has to come before any service is asked for, and what was fetched earlier
 * belongs to the runtime that it shuts down.
 */
#include "Host.h"

#include <nsISecurityCheckedComponent.h>
#include <plstr.h>
#include <zandparts/zdIModelService.h>

#include <stdexcept>

namespace test {

void Require(nsresult result) {
  // Tests for failure and not for NS_OK, so other success codes pass.
  if (NS_FAILED(result)) throw std::runtime_error("set-up failed: " + std::to_string(result));
}

void Restart(bool withStateSystem) {
  // The result is left unchecked, since at the start of a test there is no runtime to shut down.
  NS_ShutdownXPCOM();
  Require(NS_InitXPCOM());
  Require(NS_LoadModule(ZANDPARTS_MODULE));
  if (withStateSystem) Require(NS_LoadModule(STATESYSTEM_MODULE));
}

// Looks the service up on each call and keeps nothing, so that no pointer here outlives a Restart.
nsCOMPtr<zdIStateSystemService> StateSystem() {
  return do_GetService<zdIStateSystemService>(ZD_STATESYSTEMSERVICE_CONTRACTID);
}

nsCOMPtr<zdIPartService> Parts() {
  return do_GetService<zdIPartService>(ZD_PARTSERVICE_CONTRACTID);
}

// Polygons come from their own services because they need a vertex count; for any other keyword
// the count is ignored. Every branch leaves its code in result, for the one check at the end.
nsCOMPtr<zdIModel> Shape::NewModel() const {
  nsCOMPtr<zdIModel> model;
  nsresult result = NS_OK;
  if (keyword == "regular polygon") {
    result = do_GetService<zdIRPModelService>(ZD_RPMODELSERVICE_CONTRACTID)
               ->CreateModel(vertexCount, getter_AddRefs(model));
  } else if (keyword == "user polygon") {
    result = do_GetService<zdIUPModelService>(ZD_UPMODELSERVICE_CONTRACTID)
               ->CreateModel(vertexCount, getter_AddRefs(model));
  } else {
    // The keyword completes the contract id, so "LINE" asks for the prefix followed by LINE.
    model = do_CreateInstance<zdIModel>(ZD_MODEL_CONTRACTID_PREFIX + keyword, &result);
  }
  Require(result);
  return model;
}

nsCOMPtr<zdIPart> NewPart(const Shape& shape, std::string_view state) {
  nsCOMPtr<zdIPart> part;
  if (shape.keyword == "regular polygon") {
    Require(Parts()->CreateRegularPolygonPart(shape.vertexCount, getter_AddRefs(part)));
  } else if (shape.keyword == "user polygon") {
    Require(Parts()->CreateUserPolygonPart(shape.vertexCount, getter_AddRefs(part)));
  } else {
    Require(Parts()->CreatePart(Wide(shape.keyword), getter_AddRefs(part)));
  }
  // Runs for the default state too. A text that the part rejects throws, so a caller never gets a
  // part in another state than it asked for.
  Require(part->SetStateText(Wide(state)));
  return part;
}

std::string StateOf(zdIPart* part) {
  nsString text;
  Require(part->GetStateText(text));
  return Narrow(text);
}

nsCOMPtr<zdIVariable> VariableOf(zdIPart* part, std::string_view name) {
  nsCOMPtr<zdIVariable> variable;
  Require(part->GetVariable(Wide(name), getter_AddRefs(variable)));
  return variable;
}

nsCOMPtr<zdIVariable> Fixed(zdIPart* part, std::string_view name) {
  nsCOMPtr<zdIVariable> variable = VariableOf(part, name);
  PRBool fixed = PR_FALSE;
  Require(variable->Fix(&fixed));
  // Fix can succeed as a call and still answer no. This turns that answer into a failure, so that
  // it throws as well.
  Require(fixed ? NS_OK : NS_ERROR_FAILURE);
  return variable;
}

std::string TextOf(zdIVariable* variable) {
  nsString text;
  return variable && NS_SUCCEEDED(variable->GetValueText(text)) ? Narrow(text) : "(failed)";
}

std::string TextOf(zdIValue* value) {
  nsString text;
  return value && NS_SUCCEEDED(value->GetText(text)) ? Narrow(text) : "(failed)";
}

nsCOMPtr<Observer> Observe(zdIVariable* variable) {
  nsCOMPtr<Observer> observer = new Observer;
  Require(variable->AddObserver(observer));
  return observer;
}

std::string AccessThrough(nsISupports* object, const nsIID& iid) {
  const auto security = do_QueryInterface<nsISecurityCheckedComponent>(object);
  if (!security) return "(no security face)";
  // Starts as nulls, and a null answer is later read as "", meaning that nothing is granted.
  std::array<char*, 4> answers{};
  Require(security->canCreateWrapper(&iid, answers.data()));
  Require(security->canCallMethod(&iid, u"method", &answers[1]));
  Require(security->canGetProperty(&iid, u"property", &answers[2]));
  Require(security->canSetProperty(&iid, u"property", &answers[3]));
  std::string agreed = answers[0] ? answers[0] : "";
  // Compares each answer with the first and frees it. The loop runs to the end even after a
  // mismatch, because all four strings have to be freed.
  for (char* answer : answers) {
    if (agreed != (answer ? answer : "")) agreed = "(the answers differ)";
    PL_strfree(answer);
  }
  return agreed;
}

}  // namespace test
