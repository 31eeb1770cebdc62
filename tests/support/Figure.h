// The harness for figures. A case is a row: start, driven values, expected values.
//
// It works on a model and a value map of the real state system. That is one level below a part's
// variables, which would solve once for each value that is set, and not once for all of them.
#pragma once

#include <zandparts/zdIModelObject.h>
#include <zandparts/zdIStateVariable.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "Host.h"

namespace test {

inline constexpr double kPi = std::numbers::pi;

/// {"Height", 3} or {"X3", -1, 3}. Driven without numbers, as {"X1"}, a variable is held.
struct Setting {
  std::string name;
  std::optional<double> first;
  std::optional<double> second;
};
using Settings = std::vector<Setting>;

/// The first settings, overridden by the second.
Settings With(Settings settings, const Settings& more);

/// Names stand in one text, with blanks between them.
std::vector<std::string> Split(std::string_view names);
std::string NameOf(zdIStateVariable* variable);
std::string NamesIn(zdIVariableList* list);

/// What Driving and Free answer for a set that the model refuses.
inline constexpr const char* kRefused = "(refused)";

class Figure {
 public:
  /// Handles that are not named start at zero, but for "SR" at (1, 0).
  explicit Figure(const Shape& shape, const Settings& start = {});

  zdIModel* Model() const { return mModel; }
  zdIValueMap* Values() const { return mValues; }
  nsCOMPtr<zdIStateVariable> Variable(std::string_view name) const;
  nsCOMPtr<zdIVariableList> List(std::string_view names) const;

  std::string Handles() const;
  std::string Usable() const;
  std::string Driving(std::string_view driven) const;
  std::string Free(std::string_view fixed) const;

  void Set(const Settings& handles);
  /// Has no numbers if the variable has no value.
  Setting Read(std::string_view name) const;
  /// The handles' values, to the last bit.
  std::string State() const;

  /// A solver with its driven map filled in, or the failure to get one.
  struct Drag {
    nsresult result;
    nsCOMPtr<zdIModelObject> solver;
    nsCOMPtr<zdIValueMap> driven;
  };
  Drag Prepare(const Settings& driven) const;
  /// Solves once for these values, and for the present ones of whatever else is held.
  nsresult Drive(const Settings& driven);

  /// Sides that collapse are left 1e-6 long, so a test of one may need a wider tolerance.
  void Expect(const Settings& expected, double tolerance = 1e-9) const;

 private:
  nsCOMPtr<zdIValue> Compute(zdIStateVariable* variable) const;

  nsCOMPtr<zdIModel> mModel;
  nsCOMPtr<zdIValueMap> mValues;
};

struct DragCase {
  const char* name;
  Settings start;
  Settings driven;
  Settings expected;
  double tolerance = 1e-9;
};
void ExpectDrags(const Shape& shape, const std::vector<DragCase>& cases);

/// The set is accepted, but the solve fails and changes nothing.
void ExpectDragFails(const Shape& shape, const Settings& start, const Settings& driven);

struct HoldCase {
  const char* driven;
  const char* driving;  // The whole driving list, or kRefused.
};
void ExpectHolds(const Shape& shape, const std::vector<HoldCase>& cases);

struct FreeCase {
  const char* fixed;
  const char* free;        // Some of what stays free, or kRefused.
  const char* taken = "";  // Some of what does not.
};
void ExpectFree(const Shape& shape, const std::vector<FreeCase>& cases);

}  // namespace test
