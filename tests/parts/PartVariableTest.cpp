/*
 * Exercises the variables of a part from two sides. The first group rebinds a LINE handle to a
 * Listener, which logs the host calls and lets a test choose the answers, so that the order of
 * attach, begin, apply, commit and cancel can be checked exactly. The second group uses real
 * RECTANGLE parts and follows values through the figure, rebinding and observers. In both, a
 * variable has to be fixed before it accepts a value, and the value it holds stays pending until
 * it is unfixed.
 */
#include <zandparts/host/zdIBoundVariable.h>
#include <zandparts/host/zdIState.h>
#include <zandparts/zdIParticipant.h>

#include <cmath>
#include <limits>

#include "Host.h"

namespace test {
namespace {

// A rectangle 4 wide and 2 high, so its area starts at 8 and its corner X3 at (4, 2).
constexpr const char* kFourByTwo = "X1-2: (4, 0); X4-1L: 2; SR: (1, 0);";

/// Stands in for the state, to show what a variable says to it and in which order.
class Listener final : public nsImplements<zdIBoundVariable, zdIVariableInfo> {
 public:
  // A refusal travels in the output flag while the call itself still succeeds, so a variable has
  // to look at both.
  NS_IMETHOD AttachParticipant(
    zdIParticipant*, std::int32_t a, std::int32_t b, std::int32_t c, PRBool* attached) override {
    EXPECT_EQ(std::tuple(a, b, c), std::tuple(0, -1, -1));
    *attached = agrees;
    return Hear("attach");
  }
  NS_IMETHOD DetachParticipant(zdIParticipant*, PRBool* released) override {
    *released = agrees;
    return Hear("detach");
  }
  NS_IMETHOD CanAttach(PRBool* answer) override { return NS_Answer(answer, canAttach); }
  NS_IMETHOD CommitChange() override { return Hear("commit"); }
  NS_IMETHOD CancelChange() override { return Hear("cancel"); }
  NS_IMETHOD BeginChange() override { return Hear("begin"); }
  NS_IMETHOD EndChange() override { return Hear("end"); }
  // NS_OK is zero, so the OR passes applyResult on unchanged.
  NS_IMETHOD ApplyChange() override { return Hear("apply") | applyResult; }
  // Succeeds without a value, which makes reading the variable's text fail.
  NS_IMETHOD GetCurrentValue(zdIValue** value) override { return NS_Answer(value, nullptr); }
  NS_IMETHOD GetValueType(zdValueType* answer) override { return NS_Answer(answer, type); }
  NS_IMETHOD GetFlags(std::int32_t* flags) override { return NS_Answer(flags, 42); }

  // Empties the log as it returns it, so each check covers just the calls since the one before.
  std::string Heard() { return std::exchange(mHeard, ""); }

  bool canAttach = true;
  bool agrees = true;
  nsresult applyResult = NS_OK;
  zdValueType type = zdValueType::Real;

 private:
  nsresult Hear(const char* call) {
    mHeard.append(mHeard.empty() ? "" : " ").append(call);
    return NS_OK;
  }

  std::string mHeard;
};

class BoundToListener : public testing::Test {
 protected:
  void SetUp() override {
    mVariable = VariableOf(NewPart("LINE"), "X1");
    mParticipant = do_QueryInterface<zdIParticipant>(mVariable);
    // Moves the variable from its part's state to the listener, which from here on answers for the
    // host.
    ASSERT_OK(mParticipant->BindForAttach(mListener, 0, 0, 0, &mAnswer));
    ASSERT_TRUE(mAnswer);
  }

  // Gives "none" when the call succeeds without a value, as it does once the variable has been
  // unfixed.
  std::string Pending() const {
    nsCOMPtr<zdIValue> value;
    Require(mParticipant->GetPendingValue(getter_AddRefs(value)));
    return value ? TextOf(value) : "none";
  }

  const nsCOMPtr<Listener> mListener = new Listener;
  nsCOMPtr<zdIVariable> mVariable;
  nsCOMPtr<zdIParticipant> mParticipant;
  PRBool mAnswer = PR_FALSE;
};

TEST_F(BoundToListener, CommitsWhatTheHostGrantsAndCancelsTheRest) {
  // A variable that is not fixed refuses both calls by itself, and so does one that the host says
  // cannot attach; the empty log shows that no attach was even tried.
  EXPECT_EQ(mVariable->SetValueText(u"1"), NS_ERROR_FAILURE);
  EXPECT_EQ(mVariable->Unfix(), NS_ERROR_FAILURE);
  mListener->canAttach = false;
  EXPECT_EQ(mVariable->Fix(&mAnswer), NS_ERROR_FAILURE);
  EXPECT_EQ(mVariable->IsFixed(&mAnswer), NS_ERROR_FAILURE);
  EXPECT_EQ(mListener->Heard(), "");

  mListener->canAttach = true;
  mListener->agrees = false;
  // A refused attach is no error: Fix succeeds and answers false. IsFixed works by trying to
  // attach and cancelling again, so a refusal makes it answer true.
  EXPECT_TRUE(mVariable->Fix(&mAnswer) == NS_OK && !mAnswer);
  EXPECT_TRUE(mVariable->IsFixed(&mAnswer) == NS_OK && mAnswer);
  EXPECT_EQ(mListener->Heard(), "attach cancel attach cancel");

  mListener->agrees = true;
  EXPECT_TRUE(mVariable->IsFixed(&mAnswer) == NS_OK && !mAnswer);
  EXPECT_TRUE(mVariable->Fix(&mAnswer) == NS_OK && mAnswer);
  EXPECT_TRUE(mVariable->Fix(&mAnswer) == NS_OK && !mAnswer);
  EXPECT_TRUE(mParticipant->BindForDetach(mListener, &mAnswer) == NS_OK && mAnswer);
  EXPECT_OK(mVariable->SetValueText(u"1"));
  // The first "attach cancel" is the probe by IsFixed and "attach commit" is the first Fix. The
  // second Fix answers false without a host call, and BindForDetach leaves no trace either; the
  // rest comes from setting the value.
  EXPECT_EQ(mListener->Heard(), "attach cancel attach commit begin apply end");

  mListener->agrees = false;
  // A refused detach is cancelled and the value 1 stays pending. Once the host agrees, the detach
  // is committed and the value is dropped.
  EXPECT_EQ(mVariable->Unfix(), NS_ERROR_FAILURE);
  EXPECT_EQ(Pending(), "1");
  mListener->agrees = true;
  EXPECT_OK(mVariable->Unfix());
  EXPECT_EQ(Pending(), "none");
  EXPECT_EQ(mListener->Heard(), "detach cancel detach commit");
}

TEST_F(BoundToListener, KeepsItsPendingValueThroughAFailure) {
  ASSERT_OK(mVariable->Fix(&mAnswer));
  ASSERT_OK(mVariable->SetValueText(u"1"));
  mListener->Heard();
  // Text is judged inside an open change, so even unreadable text runs through begin, apply and
  // end. The end call must come on failure too, or the host would be left with a change open.
  EXPECT_EQ(mVariable->SetValueText(u"abc"), NS_ERROR_FAILURE);
  EXPECT_EQ(mListener->Heard(), "begin apply end");
  mListener->applyResult = NS_ERROR_UNEXPECTED;
  // An error from apply reaches the caller with its own code, and the variable goes back to its
  // earlier value 1.
  EXPECT_EQ(mVariable->SetValueText(u"2"), NS_ERROR_UNEXPECTED);
  EXPECT_EQ(mListener->Heard(), "begin apply end");
  EXPECT_EQ(do_QueryInterface<zdIRealVariable>(mVariable)->SetReal(NAN), NS_ERROR_FAILURE);
  EXPECT_EQ(
    do_QueryInterface<zdIPointVariable>(mVariable)->SetPoint(0, INFINITY), NS_ERROR_FAILURE);
  EXPECT_EQ(Pending(), "1");
}

TEST_F(BoundToListener, ReadsTextByTheTypeOfTheValue) {
  using enum zdValueType;
  // A single number takes its base from its prefix, so an Integer "010" is 8, but within a pair it
  // is decimal 10. Trailing characters are ignored: " -3px" gives -3 and "0x" gives 0. Integers
  // and lengths must not be negative, 2147483648 is one above the 32-bit limit, and 1e999
  // overflows a double. A null expectation means that the text is refused.
  const struct {
    zdValueType type;
    const char16_t* text;
    const char* expected;
  } cases[] = {
    {Integer, u"0x10", "16"},
    {Integer, u"010", "8"},
    {Real, u" -3px", "-3"},
    {Real, u"+2.5e1", "25"},
    {Real, u"-0x10", "-16"},
    {Real, u"0x", "0"},
    {Integer, u"0x", "0"},
    {Point, u"0xy 0x1", "(0, 1)"},
    {Length, u"0", "0"},
    {IntegerPair, u"010,2", "(10, 2)"},
    {Point, u"(3, 4)", "(3, 4)"},
    {Point, u"3 4 5", "(3, 4)"},
    {SizePair, u"(-1,2.5)", "(-1, 2.5)"},
    {Integer, u"-1", nullptr},
    {Integer, u"2147483648", nullptr},
    {Real, u"", nullptr},
    {Real, u"--1", nullptr},
    {Real, u"\u0131", nullptr},
    {Real, u"1e999", nullptr},
    {Length, u"-0.5", nullptr},
    {Length, u"nan", nullptr},
    {IntegerPair, u"2,-1", nullptr},
    {Point, u"(3)", nullptr},
    {Point, u"(3, y)", nullptr},
    {MagnitudeAngle, u"(1, 2)", nullptr},
  };
  ASSERT_OK(mVariable->Fix(&mAnswer));
  for (const auto& [type, text, expected] : cases) {
    SCOPED_TRACE(Narrow(text));
    const std::string before = Pending();
    mListener->type = type;
    EXPECT_EQ(mVariable->SetValueText(text), expected ? NS_OK : NS_ERROR_FAILURE);
    // The pending value carries over from case to case, so a refused text must leave the previous
    // one: after "-1" it is still "(-1, 2.5)".
    EXPECT_EQ(Pending(), expected ? expected : before);
  }
}

// The numeric setters keep the same limits as the text: zero passes, while negative or NaN input
// is refused. Unlike text, a bad number is turned down before the change begins, so the host hears
// nothing.
TEST_F(BoundToListener, SetsByNumberOnlyWhatItWouldReadAsText) {
  const auto pair = do_QueryInterface<zdIIntPairVariable>(mVariable);
  const auto length = do_QueryInterface<zdILengthVariable>(mVariable);
  ASSERT_OK(mVariable->Fix(&mAnswer));
  ASSERT_OK(pair->SetPair(0, 2));
  mListener->Heard();
  EXPECT_EQ(pair->SetPair(-1, 2), NS_ERROR_FAILURE);
  EXPECT_EQ(pair->SetPair(2, std::numeric_limits<std::int32_t>::min()), NS_ERROR_FAILURE);
  EXPECT_EQ(length->SetLength(-0.5), NS_ERROR_FAILURE);
  EXPECT_EQ(length->SetLength(NAN), NS_ERROR_FAILURE);
  EXPECT_EQ(mListener->Heard(), "");
  EXPECT_EQ(Pending(), "(0, 2)");
  ASSERT_OK(length->SetLength(0));
  EXPECT_EQ(Pending(), "0");
}

TEST_F(BoundToListener, PassesOnWhatTheHostKnows) {
  zdValueType type{};
  std::int32_t number = 0;
  EXPECT_TRUE(mVariable->GetType(&type) == NS_OK && type == zdValueType::Real);
  EXPECT_TRUE(mVariable->GetFlags(&number) == NS_OK && number == 42);
  EXPECT_TRUE(mParticipant->GetParticipantClass(&number) == NS_OK && number == 3);
  // The listener has no current value to give, so there is no text to show.
  EXPECT_EQ(TextOf(mVariable), "(failed)");
  // Both pointers lead to one object, and COM requires a query for nsISupports to give the same
  // identity from either.
  EXPECT_EQ(do_QueryInterface<nsISupports>(mVariable), mParticipant.get());
  // Binding to null succeeds and leaves the variable without a host, after which calls that need
  // one fail.
  ASSERT_OK(mParticipant->BindForAttach(nullptr, 0, 0, 0, &mAnswer));
  EXPECT_EQ(mVariable->GetType(&type), NS_ERROR_FAILURE);
  EXPECT_EQ(mVariable->Fix(&mAnswer), NS_ERROR_FAILURE);
}

// Fixes the named variable and returns it through the interface that sets its type of value, ready
// for a setter call.
template <class Face>
nsCOMPtr<Face> FixedAs(zdIPart* part, const char* name) {
  return do_QueryInterface<Face>(Fixed(part, name));
}

TEST(PartVariable, IsReadAndSetByType) {
  const auto part = NewPart("RECTANGLE", kFourByTwo);
  // The steps build on one another: WH makes the figure 6 by 3, Width narrows it to 5, and X3Y
  // moves the corner to a height of -1. That puts X3 at (5, -1), which the reads below expect.
  ASSERT_OK(FixedAs<zdIPointVariable>(part, "WH")->SetPoint(6, 3));
  ASSERT_OK(FixedAs<zdILengthVariable>(part, "Width")->SetLength(5));
  ASSERT_OK(FixedAs<zdIRealVariable>(part, "X3Y")->SetReal(-1));
  {
    const auto pivotLine = FixedAs<zdIIntPairVariable>(part, "PivotLine");
    ASSERT_OK(pivotLine->SetPair(2, 3));
    EXPECT_EQ(pivotLine->SetPair(-1, 2), NS_ERROR_FAILURE);
  }

  double number = 0;
  std::int32_t integer = 0;
  const auto corner = FixedAs<zdIPointVariable>(part, "X3");
  EXPECT_TRUE(corner->GetX(&number) == NS_OK && number == 5);
  EXPECT_TRUE(corner->GetY(&number) == NS_OK && number == -1);
  EXPECT_EQ(corner->GetY(nullptr), NS_ERROR_NULL_POINTER);
  // The typed getters do not convert: a point cannot be read as a real number.
  EXPECT_EQ(do_QueryInterface<zdIRealVariable>(corner)->GetReal(&number), NS_ERROR_FAILURE);
  EXPECT_OK(do_QueryInterface<zdIRealVariable>(VariableOf(part, "XMX"))->GetReal(&number));
  // Half the width of 5. The area below is 5 times 1, positive although the corner lies at -1.
  EXPECT_EQ(number, 2.5);
  EXPECT_OK(do_QueryInterface<zdILengthVariable>(VariableOf(part, "Area"))->GetLength(&number));
  EXPECT_EQ(number, 5);
  EXPECT_OK(
    do_QueryInterface<zdIIntegerVariable>(VariableOf(part, "Windedness"))->GetInt(&integer));
  EXPECT_EQ(integer, 1);
  const auto line = do_QueryInterface<zdIIntPairVariable>(VariableOf(part, "PivotLine"));
  // The numeric getter of a pair is not implemented, so the value is checked through its text
  // instead.
  EXPECT_EQ(line->GetFirst(&integer), NS_ERROR_NOT_IMPLEMENTED);
  EXPECT_EQ(TextOf(line), "(2, 3)");
}

// The hold went with the old binding, so the handle is free on the new one, and can be fixed again.
TEST(PartVariable, StartsFreeWhenBoundAgain) {
  const auto part = NewPart("RECTANGLE", kFourByTwo);
  const auto width = FixedAs<zdILengthVariable>(part, "Width");
  nsCOMPtr<zdIState> state;
  Require(part->GetState(getter_AddRefs(state)));
  nsCOMPtr<nsISupports> object;
  std::int32_t number = 0;
  // Binds the variable to the same state under the same name while it is still fixed, with no
  // Unfix in between.
  ASSERT_OK(state->BindParticipant(
    do_QueryInterface<zdIParticipant>(width), Wide("Width"), getter_AddRefs(object), &number));

  PRBool fixed = PR_TRUE;
  EXPECT_OK(width->IsFixed(&fixed));
  EXPECT_FALSE(fixed);
  EXPECT_EQ(width->SetLength(5), NS_ERROR_FAILURE);
  EXPECT_EQ(width->Unfix(), NS_ERROR_FAILURE);
  ASSERT_OK(width->Fix(&fixed));
  EXPECT_TRUE(fixed);
  EXPECT_OK(width->SetLength(5));
  // The width is now 5 and the height is still 2.
  EXPECT_EQ(TextOf(VariableOf(part, "X3")), "(5, 2)");
  EXPECT_OK(width->Unfix());
}

TEST(PartVariable, ReportsAValueThatTheFigureCannotTake) {
  const auto part = NewPart("RECTANGLE", kFourByTwo);
  const auto area = FixedAs<zdILengthVariable>(part, "Area");
  const auto position = Fixed(part, "Xp");
  // The area grows from 8 to 32, four times as much, so both sides double and X3 moves to (8, 4).
  // The refused -1 must not disturb that, and moving Xp by 1 then gives (9, 4).
  ASSERT_OK(area->SetLength(32));
  EXPECT_EQ(area->SetLength(-1), NS_ERROR_FAILURE);
  EXPECT_OK(position->SetValueText(u"(1, 0)"));
  EXPECT_EQ(TextOf(VariableOf(part, "X3")), "(9, 4)");
}

TEST(PartVariable, CallsItsObserversUntilTheyAreRemoved) {
  const auto width = Fixed(NewPart("RECTANGLE", kFourByTwo), "Width");
  // A null observer is accepted without an error and must not upset the notifications that follow.
  ASSERT_OK(width->AddObserver(nullptr));
  const auto first = Observe(width);
  const auto removed = Observe(width);
  const auto last = Observe(width);
  nsCOMPtr<Observer> added;
  // Changes the list of observers in the middle of a notification. When 5 arrives, the first
  // observer removes itself and the second, which must then miss the 5 although its turn was still
  // to come. The one added here sees 5 just once, and the last is still served.
  first->action = [&] {
    EXPECT_OK(width->RemoveObserver(first));
    EXPECT_OK(width->RemoveObserver(removed));
    added = Observe(width);
  };
  for (const auto* text : {u"5", u"6"}) ASSERT_OK(width->SetValueText(text));
  EXPECT_EQ(first->seen, "4 5 ");
  EXPECT_EQ(removed->seen, "4 ");
  EXPECT_EQ(last->seen, "4 5 6 ");
  EXPECT_EQ(added->seen, "5 6 ");
  EXPECT_EQ(width->RemoveObserver(first), NS_ERROR_INVALID_ARG);
}

TEST(PartVariable, LetsADyingObserverSignOff) {
  auto width = VariableOf(NewPart("RECTANGLE"), "Width");
  std::vector<nsresult> answers;
  for (int i = 0; i < 2; ++i) {
    const nsCOMPtr<Observer> observer = Observe(width);
    // The shared pointer owns nothing; its deleter merely runs when the observer's action is
    // destroyed, and signs the observer off. The variable is captured as a raw pointer because a
    // counted one would keep it alive through its own observers.
    const auto signOff = [&answers, variable = width.get()](
                           Observer* dying) { answers.push_back(variable->RemoveObserver(dying)); };
    observer->action = [onDeath = std::shared_ptr<Observer>(observer.get(), signOff)] {};
  }
  // Dropping the variable releases its observers, which call back into it while it is being
  // destroyed. Both must get an ordinary error, as they are no longer registered by then.
  width = nullptr;
  EXPECT_EQ(answers, std::vector(2, NS_ERROR_INVALID_ARG));
}

TEST(PartVariable, SurvivesAnObserverThatDropsIt) {
  auto width = Fixed(NewPart("RECTANGLE", kFourByTwo), "Width");
  // The action drops the test's own reference while SetValueText is still running. The variable
  // has to last until the call is done, so that the last observer still gets the 5.
  Observe(width)->action = [&] { width = nullptr; };
  const auto last = Observe(width);
  EXPECT_OK(width->SetValueText(u"5"));
  EXPECT_EQ(last->seen, "4 5 ");
}

}  // namespace
}  // namespace test
