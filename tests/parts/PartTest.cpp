/*
 * Checks how parts are made, how they read and write their state text, and how they look up
 * variables by name. Parts come from the service by keyword or from an existing model, and most
 * results are compared through the state text.
 */
#include <zandparts/host/zdIState.h>

#include "FaultyHost.h"

namespace test {
namespace {

TEST(Part, StartsAtZeroAndKeepsItsOwnValues) {
  const auto model = Shape("LINE").NewModel();
  nsCOMPtr<zdIPart> part;
  ASSERT_OK(Parts()->CreatePartFromModel(model, getter_AddRefs(part)));
  const auto other = NewPart("LINE", "X2: (4, 0);");
  EXPECT_EQ(StateOf(part), "X1: (0, 0); X2: (0, 0); Xpi: (0, 0); SR: (0, 0); PivotLine: (0, 0);");
  EXPECT_EQ(TextOf(VariableOf(other, "Length")), "4");
}

TEST(Part, IsNotMadeOfNothing) {
  nsCOMPtr<zdIPart> part;
  // Keywords are matched by case and full length: the six characters with an embedded null must
  // not be cut down to "LINE".
  for (const nsString& keyword : {nsString(), nsString(u"line"), nsString(u"LINE\0S", 6)}) {
    EXPECT_EQ(Parts()->CreatePart(keyword, getter_AddRefs(part)), NS_ERROR_FAILURE);
  }
  EXPECT_EQ(Parts()->CreatePartFromModel(nullptr, getter_AddRefs(part)), NS_ERROR_FAILURE);
  EXPECT_EQ(Parts()->CreatePart(u"LINE", nullptr), NS_ERROR_NULL_POINTER);
}

TEST(Part, IsNotMadeIfAnyCallToTheHostFails) {
  FaultyHost host;
  // Lets one more host call succeed in each round until Disarm() reports that no failure was
  // reached, which means creation ran to its end.
  for (int calls = 0;; ++calls) {
    nsCOMPtr<zdIPart> part;
    host.FailAfter(calls);
    const nsresult result = Parts()->CreatePart(u"LINE", getter_AddRefs(part));
    if (!host.Disarm()) {
      EXPECT_OK(result);
      EXPECT_GT(calls, 10);
      break;
    }
    EXPECT_EQ(result, NS_ERROR_FAILURE) << calls;
    EXPECT_FALSE(part);
  }
}

TEST(Part, SkipsWhatItCannotReadOfAStateText) {
  const auto part = NewPart("RECTANGLE");
  EXPECT_OK(part->SetStateText(
    u"\r\n\tX1:(1, 2);; Area: 5; X1-2: (oops); Xpi\u0100: (7, 7); X4-1L 3; Windedness: 1"));
  EXPECT_EQ(StateOf(part),
    "X1: (1, 2); Xpi: (0, 0); X4-1L: 3; X1-2: (0, 0); SR: (0, 0); PivotLine: (0, 0); "
    "Windedness: 0;");
}

TEST(Part, AsksItsStateByName) {
  const auto part = NewPart("LINE");
  nsCOMPtr<zdIVariable> variable;
  EXPECT_EQ(part->GetVariable(u"", getter_AddRefs(variable)), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(part->GetVariable(u"Area", getter_AddRefs(variable)), NS_ERROR_FAILURE);
  EXPECT_FALSE(variable);
  EXPECT_EQ(part->GetVariable(u"X1", nullptr), NS_ERROR_NULL_POINTER);

  nsCOMPtr<zdIState> state;
  ASSERT_OK(part->GetState(getter_AddRefs(state)));
  EXPECT_EQ(part->RequestByName(u"", nullptr), NS_ERROR_INVALID_ARG);
  // The part must give the same answer as its state does.
  EXPECT_EQ(part->RequestByName(u"anything", nullptr), state->RequestByName(u"anything", nullptr));
}

}  // namespace
}  // namespace test
