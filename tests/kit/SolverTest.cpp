/*
 * Drives figures through their solvers and checks what is left in their value maps. The first
 * tests are tables whose rows give a label, a starting state, the driven values and the values
 * expected afterwards. The later ones prepare a drag, which pairs a solver with a map of driven
 * values, and call Solve on it directly. Solve reads the figure's present values from one map,
 * takes the driven ones from the other and writes its result back into the first, so tests that
 * expect a failure compare the figure's state before and after.
 */
#include "FaultyHost.h"
#include "Figure.h"

namespace test {
namespace {

const Settings kFourLong = {{"X2", 4, 0}};
// X1 stays at the origin, so the corners run to (4, 2) and the pivot sits at the centre. The scale
// starts at 2, not 1, which makes a driven scale of 4 a doubling.
const Settings kFourByTwo = {{"X1-2", 4, 0}, {"X4-1L", 2}, {"Xpi", 2, 1}, {"SR", 2, 1}};
const std::vector<Settings> kOneOfEachSolver = {{{"Xpi", 5, 7}}, {{"Scale", 3}}, {{"X3", 5, 3}}};

/// Solves with one driven value replaced by this one, which need not be of the right type.
nsresult DriveWith(const Figure& figure, const char* name, zdValueType type, const char* text) {
  // Preparing with a bare name sets up the solver for that variable; its value is put in
  // afterwards, so its type can be wrong on purpose.
  const Figure::Drag drag = figure.Prepare({{name}});
  nsCOMPtr<zdIValue> value;
  Require(StateSystem()->ParseValue(type, Wide(text), getter_AddRefs(value)));
  Require(drag.driven->SetValueOf(figure.Variable(name), value));
  return drag.solver->Solve(figure.Values(), drag.driven);
}

TEST(Moving, MovesThePivotAlone) {
  const Settings start = With(kFourLong, {{"Xpi", 1, 2}, {"PivotLine", 1, 2}});
  ExpectDrags("LINE",
    {
      {"whole", start, {{"Xpi", 5, 7}}, {{"Xpi", 5, 7}, {"PivotLine", 1, 2}, {"X2", 4, 0}}},
      {"by a coordinate", start, {{"XpiY", 4}}, {{"Xpi", 1, 4}}},
      {"to another line", start, {{"PivotLine", 3, 4}}, {{"Xpi", 1, 2}, {"PivotLine", 3, 4}}},
      {"not by another point", start, {{"Xpi", 1, 0}, {"XM", 9, 0}}, {{"Xpi", 1, 0}}},
    });
}

TEST(Rescaling, ScalesAndTurnsAboutThePivot) {
  // Sizes change by the ratio of new to old about the pivot (2, 1). Scale 4 over 2 doubles the
  // offset of X1 from (-2, -1) to (-4, -2), which puts it at (-2, -1). Driving Area from 8 to 2
  // halves the lengths but leaves SR as it was. X3SR at (0, 5) turns the offset (2, 1) into (-2,
  // 4), a doubling with a quarter turn, so X1 lands on (4, -3).
  ExpectDrags("RECTANGLE",
    {
      {"by scale", kFourByTwo, {{"Scale", 4}}, {{"X1", -2, -1}, {"WH", 8, 4}, {"SR", 4, 1}}},
      {"a negative one is half a turn", kFourByTwo, {{"SR", -2, 1}}, {{"X1", 4, 2}, {"X3", 0, 0}}},
      {"a small one is clamped", kFourByTwo, {{"Scale", 0}}, {{"Scale", 0.1}, {"Width", 0.2}}},
      {"on its own side of zero", kFourByTwo, {{"Scale", -0.02}}, {{"Scale", -0.1}}},
      {"by rotation", kFourByTwo, {{"Rotation", 1 + kPi / 2}},
        {{"X1", 3, -1}, {"X3", 1, 3}, {"SR", 2, 1 + kPi / 2}}},
      {"by area, keeping the scale", kFourByTwo, {{"Area", 2}}, {{"X1", 1, 0.5}, {"SR", 2, 1}}},
      {"to no area", kFourByTwo, {{"Area", 0}}, {{"Area", 1e-6}}},
      {"by perimeter and rotation", kFourByTwo, {{"PR", 24, 1 + kPi}},
        {{"X1", 6, 3}, {"SR", 2, 1 + kPi}}},
      {"by a vertex, keeping both", kFourByTwo, {{"X3SR", 0, 5}}, {{"X1", 4, -3}, {"SR", 2, 1}}},
      {"by a vertex's coordinate", kFourByTwo, {{"X3SRY", 0}}, {{"X3", 4, 0}, {"X1", 0, 2}}},
      {"not by a vertex on the pivot", With(kFourByTwo, {{"Xpi", 0, 0}}), {{"X1SR", 5, 5}},
        {{"X1", 0, 0}, {"X3", 4, 2}}},
      {"about a new place", kFourByTwo, {{"SR", 4, 1}, {"XpX", 10}},
        {{"X1", 6, -1}, {"Xpi", 10, 1}}},
    });
  ExpectDrags("LINE", {{"by both coordinates of the position", kFourLong, {{"XpX", 3}, {"XpY", 1}},
                        {{"X1", 3, 1}, {"X2", 7, 1}}}});
}

TEST(Rescaling, WorksOnANewPartWhoseScaleIsZero) {
  const Settings start = {{"Xr", 1, 0}, {"SR", 0, 0}};
  // A scale of zero gives no ratio to resize by, so driving Scale just records the number and the
  // radius stays 1. Area, perimeter and vertex are measured against the present shape and still
  // resize it.
  ExpectDrags("CIRCLE",
    {
      {"a scale names the present size", start, {{"Scale", 3}}, {{"Radius", 1}, {"Scale", 3}}},
      {"an area", start, {{"Area", 4 * kPi}}, {{"Radius", 2}}},
      {"a perimeter", start, {{"Perimeter", 6 * kPi}}, {{"Radius", 3}}},
      {"a vertex", start, {{"XrSR", 0, 4}}, {{"Xr", 0, 4}}},
    });
  // The move holds "SR" at its present value, which is no scale to clamp.
  const Settings newRectangle = {{"X1-2", 4, 0}, {"X4-1L", 2}, {"SR", 0, 0}};
  ExpectDrags("RECTANGLE", {
                             {"moving it leaves the scale unnamed", newRectangle, {{"Xp", 1, 1}},
                               {{"X1", 1, 1}, {"X3", 5, 3}, {"SR", 0, 0}}},
                             {"and so does turning it", newRectangle, {{"Rotation", kPi / 2}},
                               {{"X1-2", 0, 4}, {"SR", 0, kPi / 2}}},
                           });
}

TEST(Solving, FailsRatherThanWriteWhatIsNotFinite) {
  ExpectDragFails("RECTANGLE", {{"X1-2", 4, 0}, {"X4-1L", 1e-12}}, {{"Area", 1}});
  ExpectDragFails("CIRCLE", {}, {{"Perimeter", 1}});
  ExpectDragFails("LINE", kFourLong, {{"Scale", 1e308}});
  // The end would lie at 2e308, beyond the largest double.
  ExpectDragFails("LINE", {{"X1", 1e308, 0}}, {{"X1-2", 1e308, 0}});
  ExpectDragFails("LINE", kFourLong, {{"XpiX", NAN}});
}

TEST(Solving, IgnoresADrivenValueOfTheWrongType) {
  for (const char* name : {"Xpi", "Xp", "Scale", "Area", "PR", "X3SR", "X3SRX", "X3", "Width"}) {
    SCOPED_TRACE(name);
    const Figure figure("RECTANGLE", kFourByTwo);
    // Solve still reports success: a value it cannot read counts as no change, not as an error.
    EXPECT_OK(DriveWith(figure, name, zdValueType::Integer, "7"));
    figure.Expect({{"X1", 0, 0}, {"X3", 4, 2}, {"Xpi", 2, 1}});
  }
}

TEST(Solving, ReadsAPairThroughAnyFaceWithTwoReals) {
  using enum zdValueType;
  for (const zdValueType type : {Point, SizePair, MagnitudeAngle}) {
    const Figure figure("RECTANGLE", kFourByTwo);
    EXPECT_OK(DriveWith(figure, "WH", type, "(3, 1)"));
    // The second drag starts from the first one's result. WH becomes 3 by 1, and an area of 12 in
    // place of 3 then doubles both lengths to 6 by 2.
    EXPECT_OK(DriveWith(figure, "AR", type, "(12, 1)"));
    figure.Expect({{"WH", 6, 2}});
  }
}

TEST(Solving, NeedsBothMapsAndEveryHandle) {
  for (const Settings& driven : kOneOfEachSolver) {
    const Figure figure("RECTANGLE", kFourByTwo);
    const Figure::Drag drag = figure.Prepare(driven);
    EXPECT_EQ(drag.solver->Solve(nullptr, drag.driven), NS_ERROR_NULL_POINTER);
    EXPECT_EQ(drag.solver->Solve(figure.Values(), nullptr), NS_ERROR_NULL_POINTER);
    // The driven map lacks the figure's handles, so it cannot stand in for the figure's own
    // values.
    EXPECT_EQ(drag.solver->Solve(drag.driven, drag.driven), NS_ERROR_FAILURE);
    ASSERT_OK(figure.Values()->SetValueOf(figure.Variable("PivotLine"), nullptr));
    // Taken after the handle is cleared, so the comparison below covers what Solve does and not
    // the clearing.
    const std::string before = figure.State();
    EXPECT_EQ(drag.solver->Solve(figure.Values(), drag.driven), NS_ERROR_FAILURE);
    EXPECT_EQ(figure.State(), before);
  }
}

TEST(Solving, WritesEverythingOrNothing) {
  FaultyHost host;
  for (const Settings& driven : kOneOfEachSolver) {
    const Figure figure("RECTANGLE", kFourByTwo);
    const Figure::Drag drag = figure.Prepare(driven);
    const std::string before = figure.State();
    // Each pass lets one more host call through before the fault. The loop ends when Disarm
    // reports that the fault did not go off, which means that Solve ran to its end.
    for (int calls = 0;; ++calls) {
      host.FailAfter(calls);
      const nsresult result = drag.solver->Solve(figure.Values(), drag.driven);
      if (!host.Disarm()) break;
      EXPECT_EQ(result, kHostFault);
      // An unchanged state also makes the next pass start from the same figure, with no need to
      // rebuild it.
      EXPECT_EQ(figure.State(), before) << driven.front().name << " after " << calls;
    }
    figure.Expect(driven);
  }
}

TEST(Solving, OutlivesTheModel) {
  // The optional allows the figure to be destroyed halfway through the test, while the drag, the
  // map and the variable live on through their own references.
  std::optional<Figure> line(std::in_place, "LINE", kFourLong);
  const Figure::Drag drag = line->Prepare({{"Length", 6}});
  const nsCOMPtr<zdIValueMap> values = line->Values();
  const auto end = line->Variable("X2");
  line.reset();
  ASSERT_OK(drag.solver->Solve(values, drag.driven));
  nsCOMPtr<zdIValue> value;
  ASSERT_OK(values->GetValueOf(end, getter_AddRefs(value)));
  EXPECT_EQ(TextOf(value), "(6, 0)");
}

}  // namespace
}  // namespace test
