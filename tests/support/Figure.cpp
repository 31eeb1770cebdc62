/*
 * Runs drags on a model without a part around it, and checks what comes out. A Figure keeps one
 * value map over the model's handles: Set writes to it directly, Read computes a variable from it,
 * and Drive has a solver change it. Prepare builds the solver's input from the present values and
 * the wanted ones, and Drive then solves once. Set-up errors throw through Require or Variable,
 * while the Expect functions report mismatches through gtest and build their own figures, so that
 * a table of cases is all a test has to supply.
 */
#include "Figure.h"

#include <algorithm>

namespace test {
namespace {

// Works for variable lists and value maps alike, as both have GetCount and GetElementAt. A smart
// pointer does not match Sequence* in deduction, which is why callers that hold one pass get().
template <class Sequence>
std::vector<nsCOMPtr<zdIStateVariable>> Elements(Sequence* sequence) {
  std::uint32_t count = 0;
  Require(sequence->GetCount(&count));
  std::vector<nsCOMPtr<zdIStateVariable>> elements(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    Require(sequence->GetElementAt(i, getter_AddRefs(elements[i])));
  }
  return elements;
}

// The variable's own type picks the kind of value. The second number is ignored for Integer, Real
// and Length, and a type that no line below matches gives null.
nsCOMPtr<zdIValue> NewValue(zdIStateVariable* variable, double first, double second) {
  const auto service = StateSystem();
  zdValueType type{};
  Require(variable->GetValueType(&type));
  // Drops the fraction, then keeps the low 32 bits: 2.7 gives 2, and 4294967295 gives -1.
  // Converting such a large double straight to 32 bits would be undefined.
  const auto integer = [](double number) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(number));
  };
  nsCOMPtr<zdIValue> value;
  // Points into value itself, so value must stay in place, and only one of the calls below may
  // write through it.
  zdIValue** out = getter_AddRefs(value);
  using enum zdValueType;
  if (type == Integer) Require(service->CreateIntegerValue(integer(first), out));
  if (type == Real) Require(service->CreateRealValue(first, out));
  if (type == Length) Require(service->CreateLengthValue(first, out));
  if (type == IntegerPair) {
    Require(service->CreateIntegerPairValue(integer(first), integer(second), out));
  }
  if (type == Point) Require(service->CreatePointValue(first, second, out));
  if (type == SizePair) Require(service->CreateSizePairValue(first, second, out));
  if (type == MagnitudeAngle) Require(service->CreateMagnitudeAngleValue(first, second, out));
  return value;
}

// Needs a first number, as value() throws without one; a missing second counts as 0. The setting's
// name is not read, for the variable is given separately.
void Store(zdIValueMap* map, zdIStateVariable* variable, const Setting& setting) {
  Require(map->SetValueOf(
    variable, NewValue(variable, setting.first.value(), setting.second.value_or(0))));
}

void ExpectNumber(std::optional<double> actual, std::optional<double> expected, double tolerance) {
  // A number that is missing on one side only ends this helper, not its caller. If both are
  // missing, the next line compares 0 with 0 and passes.
  ASSERT_EQ(actual.has_value(), expected.has_value());
  EXPECT_NEAR(actual.value_or(0), expected.value_or(0), tolerance);
}

}  // namespace

// Overriding rests on order: both entries of a repeated name stay in the list, and Figure::Set
// stores the later one last.
Settings With(Settings settings, const Settings& more) {
  settings.insert(settings.end(), more.begin(), more.end());
  return settings;
}

std::vector<std::string> Split(std::string_view names) {
  std::vector<std::string> split;
  for (std::string_view name; !(name = nsCRT::strtok(names, " ")).empty();)
    split.emplace_back(name);
  return split;
}

std::string NameOf(zdIStateVariable* variable) {
  nsString name;
  Require(variable->GetName(name));
  return Narrow(name);
}

// Keeps the list's order and puts no blank at the end, so the result can be compared with a
// literal such as "X1 X2".
std::string NamesIn(zdIVariableList* list) {
  std::string names;
  for (const auto& variable : Elements(list))
    names += (names.empty() ? "" : " ") + NameOf(variable);
  return names;
}

Figure::Figure(const Shape& shape, const Settings& start) : mModel(shape.NewModel()) {
  nsCOMPtr<zdIVariableList> handles;
  Require(mModel->GetHandles(getter_AddRefs(handles)));
  Require(StateSystem()->CreateValueList(handles, getter_AddRefs(mValues)));
  // Gives each handle a value before any setting is applied, so that State and the solver do not
  // meet an empty entry.
  for (const auto& handle : Elements(handles.get())) Store(mValues, handle, {"", 0, 0});
  // "SR" goes in front of the caller's settings, so a start that names it still wins.
  Set(With({{"SR", 1, 0}}, start));
}

nsCOMPtr<zdIStateVariable> Figure::Variable(std::string_view name) const {
  nsCOMPtr<zdIStateVariable> variable;
  if (NS_FAILED(mModel->GetParameter(Wide(name), getter_AddRefs(variable)))) {
    // Throws here and not through Require, so that the message tells which name was wrong.
    throw std::runtime_error("no variable " + std::string(name));
  }
  return variable;
}

nsCOMPtr<zdIVariableList> Figure::List(std::string_view names) const {
  nsCOMPtr<zdIVariableList> list;
  Require(StateSystem()->CreateVariableList(getter_AddRefs(list)));
  for (const std::string& name : Split(names)) Require(list->AppendElement(Variable(name)));
  return list;
}

std::string Figure::Handles() const {
  nsCOMPtr<zdIVariableList> list;
  Require(mModel->GetHandles(getter_AddRefs(list)));
  return NamesIn(list);
}

std::string Figure::Usable() const {
  nsCOMPtr<zdIVariableList> list;
  Require(mModel->GetUsableVariables(getter_AddRefs(list)));
  return NamesIn(list);
}

std::string Figure::Driving(std::string_view driven) const {
  nsCOMPtr<zdIModelObject> solver;
  const nsresult result = mModel->CreateModelInput(List(driven), getter_AddRefs(solver));
  // Only NS_ERROR_FAILURE counts as a refusal, here and in Free. Any other failure is an error in
  // the set-up and throws.
  if (result == NS_ERROR_FAILURE) return kRefused;
  Require(result);
  nsCOMPtr<zdIVariableList> list;
  Require(solver->GetDrivingVariables(getter_AddRefs(list)));
  return NamesIn(list);
}

std::string Figure::Free(std::string_view fixed) const {
  nsCOMPtr<zdIVariableList> list;
  const nsresult result = mModel->GetFreeVariables(List(fixed), getter_AddRefs(list));
  if (result == NS_ERROR_FAILURE) return kRefused;
  Require(result);
  return NamesIn(list);
}

// Stores in the order given and does not solve, unlike Drive.
void Figure::Set(const Settings& handles) {
  for (const Setting& setting : handles) Store(mValues, Variable(setting.name), setting);
}

// The result code is not looked at; callers get a null pointer when there is no value.
nsCOMPtr<zdIValue> Figure::Compute(zdIStateVariable* variable) const {
  nsCOMPtr<zdIValue> value;
  variable->Compute(mValues, getter_AddRefs(value));
  return value;
}

Setting Figure::Read(std::string_view name) const {
  Setting setting = {std::string(name)};
  const nsCOMPtr<zdIValue> value = Compute(Variable(name));
  if (!value) return setting;
  const std::string text = TextOf(value);
  std::string_view rest = text;
  // A text like "(4, 0)" gives the tokens "4" and "0", and a lone "3" leaves the second number
  // unset. The copy into a string is there because strtod needs a terminated text.
  for (std::optional<double>* number : {&setting.first, &setting.second}) {
    const std::string token(nsCRT::strtok(rest, "(), "));
    if (!token.empty()) *number = std::strtod(token.c_str(), nullptr);
  }
  return setting;
}

std::string Figure::State() const {
  std::string state;
  for (const auto& handle : Elements(mValues.get())) {
    nsCOMPtr<zdIValue> value;
    Require(mValues->GetValueOf(handle, getter_AddRefs(value)));
    state += NameOf(handle) + ": " + TextOf(value) + "; ";
  }
  return state;
}

// Leaves the figure's own values alone. If the model refuses the set, result holds the code, and
// driven stays null.
Figure::Drag Figure::Prepare(const Settings& driven) const {
  std::string names;
  for (const Setting& setting : driven) names += setting.name + ' ';
  Drag drag{};
  drag.result = mModel->CreateModelInput(List(names), getter_AddRefs(drag.solver));
  if (NS_FAILED(drag.result)) return drag;

  nsCOMPtr<zdIVariableList> driving;
  Require(drag.solver->GetDrivingVariables(getter_AddRefs(driving)));
  Require(StateSystem()->CreateValueList(driving, getter_AddRefs(drag.driven)));
  // The driving list may hold more than the names asked for, so each entry first gets its present
  // value. The settings must come after this: with {"X1"} and {"X2", 5, 1}, X1 keeps its place and
  // X2 is sent to (5, 1).
  for (const auto& variable : Elements(driving.get())) {
    Require(drag.driven->SetValueOf(variable, Compute(variable)));
  }
  for (const Setting& setting : driven) {
    if (setting.first) Store(drag.driven, Variable(setting.name), setting);
  }
  return drag;
}

nsresult Figure::Drive(const Settings& driven) {
  const Drag drag = Prepare(driven);
  // The solver takes the figure's map as the one to change and the driven map as its input. A
  // refused set returns its code with no solve.
  return NS_FAILED(drag.result) ? drag.result : drag.solver->Solve(mValues, drag.driven);
}

void Figure::Expect(const Settings& expected, double tolerance) const {
  for (const Setting& setting : expected) {
    SCOPED_TRACE(setting.name + " in " + State());
    const Setting actual = Read(setting.name);
    ExpectNumber(actual.first, setting.first, tolerance);
    ExpectNumber(actual.second, setting.second, tolerance);
  }
}

void ExpectDrags(const Shape& shape, const std::vector<DragCase>& cases) {
  for (const DragCase& row : cases) {
    SCOPED_TRACE(row.name);
    // A new figure for each row keeps one drag's result out of the next.
    Figure figure(shape, row.start);
    EXPECT_OK(figure.Drive(row.driven));
    figure.Expect(row.expected, row.tolerance);
  }
}

// Needs at least one driven setting, as the trace names the first. A refusal by the model stops at
// ASSERT_OK, so it cannot pass for a failed solve.
void ExpectDragFails(const Shape& shape, const Settings& start, const Settings& driven) {
  const Figure figure(shape, start);
  const std::string before = figure.State();
  SCOPED_TRACE(driven.front().name + " in " + before);
  const Figure::Drag drag = figure.Prepare(driven);
  ASSERT_OK(drag.result);
  EXPECT_EQ(drag.solver->Solve(figure.Values(), drag.driven), NS_ERROR_FAILURE);
  EXPECT_EQ(figure.State(), before);
}

void ExpectHolds(const Shape& shape, const std::vector<HoldCase>& cases) {
  // One figure serves all rows, because Driving only asks the model and changes no value.
  const Figure figure(shape);
  for (const HoldCase& row : cases) {
    EXPECT_EQ(figure.Driving(row.driven), row.driving) << "driving " << row.driven;
  }
}

void ExpectFree(const Shape& shape, const std::vector<FreeCase>& cases) {
  const Figure figure(shape);
  for (const FreeCase& row : cases) {
    SCOPED_TRACE(std::string("fixing ") + row.fixed);
    const std::vector<std::string> free = Split(figure.Free(row.fixed));
    // Compares whole names, so "X1" is not found in "X1-2" as it would be in a search of the text.
    const auto has = [&](const std::string& name) { return std::ranges::count(free, name) != 0; };
    // Refusal must agree both ways. kRefused has no blank, so Split keeps it as one word and the
    // loop below finds it like a name.
    EXPECT_EQ(has(kRefused), std::string_view(row.free) == kRefused);
    for (const std::string& name : Split(row.free)) EXPECT_TRUE(has(name)) << name;
    for (const std::string& name : Split(row.taken)) {
      figure.Variable(name);  // A misspelt name would pass.
      EXPECT_FALSE(has(name)) << name;
    }
  }
}

}  // namespace test
