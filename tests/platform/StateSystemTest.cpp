/*
 * Checks values, lists of variables, and the state that a part shares with the variables taken
 * from it. Values are parsed from text and written back. In the state tests a part is made from
 * state text, some of its variables are fixed, and setting one of these makes the part solve for
 * the rest, after which observers are told. Both fixing and releasing decide which other variables
 * can be fixed, so the order of these calls matters.
 */
#include "Figure.h"

namespace test {
namespace {

using enum zdValueType;

// Text that cannot be parsed must pass Require too; the refusal only shows later, when TextOf
// gives "(failed)".
nsCOMPtr<zdIValue> Parse(zdValueType type, std::string_view text) {
  nsCOMPtr<zdIValue> value;
  Require(StateSystem()->ParseValue(type, Wide(text), getter_AddRefs(value)));
  return value;
}

// A refusal is not an error: the call succeeds and the answer is in the flag.
bool Fix(zdIVariable* variable) {
  PRBool fixed = PR_FALSE;
  Require(variable->Fix(&fixed));
  return fixed;
}

TEST(Values, AreParsedStrictly) {
  const struct {
    zdValueType type;
    const char* text;
    const char* expected;
  } cases[] = {
    {Integer, " -3 ", "-3"},
    {Real, "\t2.50\n", "2.5"},
    {Length, "1e-7", "1e-07"},
    {Point, " ( 1,-2 ) ", "(1, -2)"},
    {IntegerPair, "(4294967295, 0)", "(4294967295, 0)"},
    {Integer, "2.5", nullptr},
    {Integer, "2147483648", nullptr},
    {Real, "", nullptr},
    {Real, "3px", nullptr},
    {Real, "nan", nullptr},
    {Real, "1e999", nullptr},
    {Length, "-1", nullptr},
    {Point, "1, 2", nullptr},
    {SizePair, "(1, inf)", nullptr},
    {MagnitudeAngle, "(1, 2) 3", nullptr},
    {IntegerPair, "(-1, 2)", nullptr},
  };
  // The limits differ by type: 2147483648 is one too many for an Integer, while an IntegerPair
  // goes up to 4294967295 but takes no negative number, and neither does a Length. White space
  // around a value is skipped, but anything else left over, as in "3px", spoils it.
  for (const auto& [type, text, expected] : cases) {
    EXPECT_EQ(TextOf(Parse(type, text)), expected ? expected : "(failed)") << text;
  }
}

TEST(Values, ReadBackToTheSameBits) {
  // These need up to 17 digits, and the last two are the smallest positive double and the lowest
  // finite one.
  for (const double number : {0.1 + 0.2, -1.0 / 3, 5e-324, -1.7976931348623157e308}) {
    nsCOMPtr<zdIValue> value;
    ASSERT_OK(StateSystem()->CreateRealValue(number, getter_AddRefs(value)));
    double read = 0;
    ASSERT_OK(do_QueryInterface<zdIRealValue>(Parse(Real, TextOf(value)))->GetValue(&read));
    EXPECT_EQ(read, number);
  }
}

TEST(Values, OfferTheirOwnFaceOnly) {
  // The order must match the numbers of zdValueType, as face i is expected of type i alone. Types
  // 0 to 2 hold one number and the others two.
  const nsIID faces[] = {zdIIntegerValue::kIID, zdIRealValue::kIID, zdILengthValue::kIID,
    zdIIntegerPairValue::kIID, zdIPointValue::kIID, zdISizePairValue::kIID,
    zdIMagnitudeAngleValue::kIID};
  for (int type = 0; type < 7; ++type) {
    nsCOMPtr<zdIValue> value;
    ASSERT_OK(
      StateSystem()->CreateDefaultValue(static_cast<zdValueType>(type), getter_AddRefs(value)));
    EXPECT_EQ(TextOf(value), type < 3 ? "0" : "(0, 0)");
    for (int i = 0; i < 7; ++i) {
      // The interface is known only at run time, so the lambda ignores the ID it is given and asks
      // for faces[i].
      const auto face = do_Query<nsISupports>(
        [&](const nsIID&, void** result) { return value->QueryInterface(faces[i], result); });
      EXPECT_EQ(face != nullptr, i == type);
    }
  }
}

TEST(Lists, KeepOrderAndCloneApart) {
  const Figure line("LINE");
  const auto list = line.List("X1 X2 X1");
  nsCOMPtr<zdIVariableList> copy;
  ASSERT_OK(list->Clone(getter_AddRefs(copy)));
  // Removes the first match only, so "X1 X2 X1" becomes "X2 X1". Removing XM, which is not in the
  // list, succeeds and changes nothing.
  ASSERT_OK(list->RemoveElement(line.Variable("X1")));
  ASSERT_OK(list->RemoveElement(line.Variable("XM")));
  EXPECT_EQ(NamesIn(list), "X2 X1");
  std::int32_t index = 0;
  ASSERT_OK(list->IndexOf(line.Variable("X1"), &index));
  EXPECT_EQ(index, 1);
  ASSERT_OK(list->Clear());
  ASSERT_OK(list->IndexOf(line.Variable("X1"), &index));
  EXPECT_EQ(index, -1);
  nsCOMPtr<zdIStateVariable> variable;
  EXPECT_TRUE(NS_FAILED(list->GetElementAt(0, getter_AddRefs(variable))));
  EXPECT_EQ(NamesIn(copy), "X1 X2 X1");
}

TEST(State, FixesWhatTheModelAcceptsAndNobodyHolds) {
  const auto part = NewPart("LINE", "X2: (4, 0);");
  auto end = Fixed(part, "X2");
  const auto sameEnd = VariableOf(part, "X2");
  const auto scale = VariableOf(part, "Scale");
  // This is a second variable for X2, and it is refused while the first one holds X2.
  EXPECT_FALSE(Fix(sameEnd));
  EXPECT_FALSE(Fix(scale));
  // Letting go of the variable frees what it held, just as Unfix does.
  end = nullptr;
  EXPECT_TRUE(Fix(scale));
  EXPECT_FALSE(Fix(sameEnd));
  ASSERT_OK(scale->Unfix());
  EXPECT_TRUE(Fix(sameEnd));
}

TEST(State, LeavesNothingOfATrial) {
  const auto part = NewPart("LINE", "X2: (4, 0);");
  const auto length = Fixed(part, "Length");
  const auto end = VariableOf(part, "X2");
  // Starts as true, so that the answer has to be written.
  PRBool fixed = PR_TRUE;
  ASSERT_OK(end->IsFixed(&fixed));
  EXPECT_FALSE(fixed);
  // Had the question left X2 held at (4, 0), the length could not become 6.
  ASSERT_OK(length->SetValueText(u"6"));
  EXPECT_EQ(TextOf(end), "(6, 0)");
}

TEST(State, HoldsAVariableAtTheValueThatItWasFixedAt) {
  const auto part = NewPart("LINE", "X2: (4, 0);");
  const auto length = Fixed(part, "Length");
  const auto start = Fixed(part, "X1");
  // The state text goes past the fixed variables, so the length reads 9 for now. The next solve
  // brings back the 4 at which it was fixed: with X1 at (1, 0), X2 comes to (5, 0) and not to (10,
  // 0).
  ASSERT_OK(part->SetStateText(u"X2: (9, 0);"));
  EXPECT_EQ(TextOf(length), "9");
  ASSERT_OK(start->SetValueText(u"(1, 0)"));
  EXPECT_EQ(TextOf(VariableOf(part, "X2")), "(5, 0)");
}

TEST(State, TellsThoseWhoseValueChanged) {
  const auto part = NewPart("LINE", "X2: (4, 0);");
  const auto length = VariableOf(part, "Length");
  const auto start = VariableOf(part, "X1");
  const auto lengths = Observe(length);
  const auto starts = Observe(start);
  const auto end = Fixed(part, "X2");
  // From (4, 0) to (0, 4) the length stays 4 and its observer hears nothing; (3, 4) then makes it
  // 5.
  for (const auto* to : {u"(0, 4)", u"(3, 4)"}) ASSERT_OK(end->SetValueText(to));
  EXPECT_EQ(lengths->seen, "4 5 ");
  EXPECT_EQ(starts->seen, "(0, 0) ");
}

// Values are told apart by their numbers, and each is compared with what the map gave just before
// the solve, though the state text may have changed it unseen since it was last told.
TEST(State, TellsExactlyThoseWhoseValueChanged) {
  const auto part = NewPart("LINE", "X2: (4, 0);");
  const auto end = Fixed(part, "X2");
  const char* const names[] = {"X2X", "X2Y", "Length", "X1-2T", "X1"};
  std::vector<nsCOMPtr<zdIVariable>> watched;
  std::vector<nsCOMPtr<Observer>> observers;
  for (const char* name : names) {
    watched.push_back(VariableOf(part, name));
    observers.push_back(Observe(watched.back()));
  }
  ASSERT_OK(end->SetValueText(u"(0, 4)"));  // As long as before, but upright.
  // This makes the length 3 without telling anyone. The next solve also ends at 3, so the length's
  // observer has only its first 4, and the observer of X1 still has (0, 0).
  ASSERT_OK(part->SetStateText(u"X1: (0, 1);"));
  ASSERT_OK(end->SetValueText(u"(3, 1)"));  // As long as the state text left it.
  const char* const expected[] = {"4 0 3 ", "0 4 1 ", "4 ", "0 1.5707963267948966 0 ", "(0, 0) "};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(observers[i]->seen, expected[i]) << names[i];
  }
}

TEST(State, LetsAnObserverChangeThePart) {
  const auto part = NewPart("LINE", "X2: (4, 0);");
  auto doomed = VariableOf(part, "X2X");
  const auto end = Fixed(part, "X2");
  const auto start = Fixed(part, "X1");
  const auto length = VariableOf(part, "Length");
  const auto lengths = Observe(length);
  const auto ends = Observe(end);
  // Runs while the part is telling observers of the solve for (8, 0). It drops another variable
  // whose value changed, and starts a second solve. X2 keeps its value in that one, so the action
  // is not called again. Length is told only the final 7, not the 8 in between.
  ends->action = [&] {
    doomed = nullptr;
    EXPECT_OK(start->SetValueText(u"(1, 0)"));
  };
  ASSERT_OK(end->SetValueText(u"(8, 0)"));
  EXPECT_EQ(lengths->seen, "4 7 ");
}

TEST(State, OutlivesThePartAndTheRuntime) {
  // The part is a temporary, so from here on only the variable keeps the state alive.
  const auto end = Fixed(NewPart("LINE"), "X2");
  ASSERT_OK(end->SetValueText(u"(1, 2)"));
  EXPECT_EQ(TextOf(end), "(1, 2)");
  ASSERT_OK(NS_ShutdownXPCOM());
  EXPECT_EQ(end->SetValueText(u"(3, 4)"), NS_ERROR_FAILURE);
}

}  // namespace
}  // namespace test
