// This program replaces the allocator, for the modules too, in order to count and fail allocations.
#include <cstdlib>

#include "Figure.h"

namespace {

int gAllocationsLeft = -1;  // Until one fails; negative for never.

// Fails exactly one allocation per arming. With the counter at 2, two allocations succeed and
// bring it to 0; the third gets null and leaves it at -1, and from then on requests go to malloc
// as usual.
void* Allocate(std::size_t size) noexcept {
  return gAllocationsLeft >= 0 && gAllocationsLeft-- == 0 ? nullptr : std::malloc(size);
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}
// Draws on the same counter as the throwing form, so code that checks for null gets its turn to
// fail as well.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// Both forms of new take their memory from malloc, so both forms of delete must hand it back to
// free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace test {
namespace {

class Allocator : public testing::Test {
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "Each DLL of MinGW's has its own copy of the C++ library, and so its own "
                    "operator new, which this program cannot replace.";
#endif
  }
};
using OutOfMemory = Allocator;
using Allocations = Allocator;

/// Fails each allocation of the call in turn. An exception that got out would fail the test, and
/// so would a leak under the sanitizers. Returns how many allocations the call needs.
int FailEachAllocation(
  const std::function<nsresult()>& call, const std::function<void(nsresult)>& onFailure) {
  // The call is repeated from the start, so it must be repeatable after a failure. If it allocates
  // three times, rounds 0, 1 and 2 each lose one allocation; round 3 ends with the counter at 0,
  // which is not negative, and 3 is returned.
  for (int allowed = 0;; ++allowed) {
    gAllocationsLeft = allowed;
    const nsresult result = call();
    // Disarms the counter before anything else runs, since the checks and onFailure may allocate
    // too.
    const bool failedOne = std::exchange(gAllocationsLeft, -1) < 0;
    if (!failedOne) {
      EXPECT_OK(result);
      return allowed;
    }
    onFailure(result);
  }
}

void ExpectOutOfMemory(nsresult result) { EXPECT_EQ(result, NS_ERROR_OUT_OF_MEMORY); }

TEST_F(OutOfMemory, LeavesNoHalfMadeModelOrPart) {
  // Called before the counting starts, so that nothing it allocates is among the failures.
  StateSystem();
  const auto makeModel = [] {
    nsresult result = NS_OK;
    do_CreateInstance<zdIModel>(ZD_MODEL_CONTRACTID_PREFIX "CIRCLE", &result);
    return result;
  };
  EXPECT_GT(FailEachAllocation(makeModel, ExpectOutOfMemory), 57);

  const auto parts = Parts();
  const nsString keyword = u"CIRCLE";
  nsCOMPtr<zdIPart> part;
  // A part that cannot be made is reported as a plain failure, not as out of memory, and the
  // output pointer must stay null. The keyword is built outside the call to keep its allocation
  // out of the count.
  FailEachAllocation([&] { return parts->CreatePart(keyword, getter_AddRefs(part)); },
    [&](nsresult result) {
      EXPECT_EQ(result, NS_ERROR_FAILURE);
      EXPECT_FALSE(part);
    });
}

TEST_F(OutOfMemory, LeavesAPartAsItWas) {
  const auto part = NewPart("LINE", "X2: (4, 0);");
  const auto end = VariableOf(part, "X2");
  PRBool fixed = PR_FALSE;
  // The last round succeeds, so the handle ends up fixed, which setting its value below relies on.
  FailEachAllocation([&] { return end->Fix(&fixed); }, ExpectOutOfMemory);
  ASSERT_TRUE(fixed);

  const std::string before = StateOf(part);
  const nsString text = u"(0.12345678901234, 5)";
  FailEachAllocation([&] { return end->SetValueText(text); },
    [&](nsresult result) {
      // Once the figure has changed, all that can still go wrong is finding out whom to tell.
      EXPECT_EQ(StateOf(part) == before, NS_FAILED(result));
      // A round may have changed the figure and still returned success, so the old text is put
      // back for the next round to start from the same state.
      Require(part->SetStateText(Wide(before)));
    });
  nsString state;
  FailEachAllocation([&] { return part->GetStateText(state); }, ExpectOutOfMemory);
  // The text being set is the one the part already has, so whichever step fails, the state must
  // read the same afterwards.
  FailEachAllocation([&] { return part->SetStateText(state); },
    [&](nsresult) { EXPECT_EQ(StateOf(part), Narrow(state)); });
}

TEST_F(Allocations, AreTheValuesHandedOutAndNoMore) {
  for (const char* keyword : {"ARC", "CIRCLE", "CROSS", "ELLIPSE", "ESOTRIANGLE", "KITE", "LINE",
         "PGRAM", "PLINES", "RATRIANGLE", "RECTANGLE", "RHOMBUS", "TRAPEZIUM"}) {
    SCOPED_TRACE(keyword);
    const Figure figure(keyword);
    const std::vector<std::string> handles = Split(figure.Handles());
    for (const std::string& name : {handles.front(), std::string("Xp"), std::string("Xpi")}) {
      const Figure::Drag drag = figure.Prepare({{name, 1, 2}});
      const auto solve = [&] { return drag.solver->Solve(figure.Values(), drag.driven); };
      // Solving may allocate at most once per handle of the figure, while the Compute call below
      // must allocate exactly once.
      EXPECT_LE(FailEachAllocation(solve, ExpectOutOfMemory), std::ssize(handles));
    }
    const auto variable = figure.Variable("BBoxTRX");
    nsCOMPtr<zdIValue> value;
    const auto compute = [&] { return variable->Compute(figure.Values(), getter_AddRefs(value)); };
    EXPECT_EQ(FailEachAllocation(compute, ExpectOutOfMemory), 1);
  }
}

}  // namespace
}  // namespace test
