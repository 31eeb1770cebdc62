// The host that the tests play. Each test starts with a fresh runtime and both modules loaded.
#pragma once

#include <gtest/gtest.h>
#include <nsImplements.h>
#include <nsXPCOM.h>
#include <zandparts/host/zdIStateSystemService.h>
#include <zandparts/zdIModel.h>
#include <zandparts/zdIPartService.h>

#include <functional>
#include <string>

#define EXPECT_OK(call) EXPECT_EQ(call, NS_OK)
#define ASSERT_OK(call) ASSERT_EQ(call, NS_OK)

namespace test {

inline nsString Wide(std::string_view text) { return NS_ConvertASCIItoUTF16(text); }
inline std::string Narrow(const nsString& text) { return NS_ConvertUTF16toUTF8(text); }

/// For setting a test up: a failure ends the test.
void Require(nsresult result);

/// Starts the runtime anew with the library, and with the state system if it is wanted.
void Restart(bool withStateSystem = true);

nsCOMPtr<zdIStateSystemService> StateSystem();
nsCOMPtr<zdIPartService> Parts();

/// A figure's keyword, or a polygon.
struct Shape {
  Shape(const char* name, int count = 0) : keyword(name), vertexCount(count) {}

  std::string Name() const {
    return keyword + (vertexCount ? ' ' + std::to_string(vertexCount) : "");
  }
  nsCOMPtr<zdIModel> NewModel() const;

  std::string keyword;
  int vertexCount;
};

inline Shape RegularPolygon(int vertexCount) { return {"regular polygon", vertexCount}; }
inline Shape UserPolygon(int vertexCount) { return {"user polygon", vertexCount}; }

nsCOMPtr<zdIPart> NewPart(const Shape& shape, std::string_view state = "");
std::string StateOf(zdIPart* part);

nsCOMPtr<zdIVariable> VariableOf(zdIPart* part, std::string_view name);
/// The same, fixed.
nsCOMPtr<zdIVariable> Fixed(zdIPart* part, std::string_view name);

/// "(failed)" if there is no text to be had.
std::string TextOf(zdIVariable* variable);
std::string TextOf(zdIValue* value);

/// Writes down what it sees, as in "1 2 ", and then does what it is told.
class Observer final : public nsImplements<zdIVariableObserver> {
 public:
  NS_IMETHOD OnVariableChanged(zdIVariable* variable) override {
    seen += TextOf(variable) + ' ';
    if (action) action();
    return NS_OK;
  }

  std::string seen;
  std::function<void()> action;
};

/// A new observer, added to the variable.
nsCOMPtr<Observer> Observe(zdIVariable* variable);

/// What the object grants through an interface, if its four security methods agree; "" for nothing.
std::string AccessThrough(nsISupports* object, const nsIID& iid);

}  // namespace test
