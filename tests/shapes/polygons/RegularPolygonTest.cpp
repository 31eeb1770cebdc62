/*
 * Checks the regular polygon, whose vertices all follow from X1, the side X1-2 and the windedness.
 * It compares computed values, looks at which variables may be driven together, and then drags
 * vertices, sides and sizes. Even and odd counts are dragged apart, since an even one has a vertex
 * opposite the dragged one to hold on to and an odd one has a side there. The starts are mostly
 * polygons of side 2, so that results can be worked out by hand.
 */
#include "Figure.h"

namespace test {
namespace {

const Shape kTriangle = RegularPolygon(3);
const Shape kSquare = RegularPolygon(4);
const Shape kPentagon = RegularPolygon(5);
const Shape kHexagon = RegularPolygon(6);

// The square is (0, 0), (2, 0), (2, 2), (0, 2), and the triangle has its tip at (1, √3).
const Settings kSideTwo = {{"X1-2", 2, 0}};
// Windedness 1 puts the polygon below its first side: the square's other corners are then (2, -2)
// and (0, -2).
const Settings kClockwise = With(kSideTwo, {{"Windedness", 1}});
constexpr double kRoot3 = std::numbers::sqrt3;

TEST(RegularPolygon, DeclaresItsVariables) {
  const Figure pentagon(kPentagon);
  EXPECT_EQ(pentagon.Handles(), "X1 Xpi X1-2 SR PivotLine Windedness");
  EXPECT_TRUE(pentagon.Usable().ends_with(
    " X0-1T SR Rotation Scale AR Area PR Perimeter Width Height MouseMove PivotLine Windedness"
    " BBoxTR BBoxTRX BBoxTRY BBoxBL BBoxBLX BBoxBLY"));
  ExpectFree(kPentagon, {{"", "X1-2 X4-5L X5-1 Width Height", "X1-3 X1-5 X2-5L WH"}});
}

TEST(RegularPolygon, ComputesItsVariables) {
  // Sides of 3, 4 and 5 keep the coordinates whole, which allows a tolerance of 0. Width and
  // height are measured along the sides and are 5, while the upright box around the tilted square
  // is 7 by 7. X0-3 starts at the pivot: (0, 8) less (1, 0).
  Figure(kSquare, {{"X1", 1, 1}, {"X1-2", 3, 4}, {"Xpi", 1, 0}})
    .Expect({{"X3", 0, 8}, {"X4SR", -3, 4}, {"XM", 0.5, 4.5}, {"X4-1", 4, -3}, {"X2-4", -7, -1},
              {"X0-3", -1, 8}, {"WH", 5, 5}, {"Area", 25}, {"BBoxTR", 4, 8}, {"BBoxBL", -3, 1}},
      /*tolerance=*/0);
  Figure(kTriangle, kClockwise)
    .Expect({{"X3", 1, -kRoot3}, {"WH", 2, kRoot3}, {"Area", kRoot3}, {"ThetaInt2", kPi / 3}});
  // The height of a hexagon runs between opposite sides, and its box reaches further left than X1,
  // to the vertex at x = -1.
  Figure(kHexagon, kSideTwo)
    .Expect({{"X4", 2, 2 * kRoot3}, {"Height", 2 * kRoot3}, {"Area", 6 * kRoot3}, {"Perimeter", 12},
      {"BBoxBL", -1, 0}});
  Figure(kPentagon, {{"X1-2", 1, 0}}).Expect({{"Height", 1.538842}, {"Area", 1.720477}}, 1e-6);
}

// A large polygon finds its box from a few vertices. It is the box of all of them, to the last bit.
TEST(RegularPolygon, BoundsEveryVertex) {
  for (const Settings& start : std::vector<Settings>{
         {{"X1", 1, 1}, {"X1-2", 0.3, 0.1}},
         {{"X1", -5, 2}, {"X1-2", -0.02, 0.25}, {"Windedness", 1}},
         {{"X1", 1e6, 3}, {"X1-2", 0, -1}},
       }) {
    // The starts cover both windings, a steep side and an X1 far from the origin, where rounding
    // is coarser.
    const Figure figure(RegularPolygon(257), start);
    // Both bounds start at vertex 1, which is why the loop begins at 2. They get their BBox names
    // inside the loop, and the comparison afterwards looks the variables up by those names.
    Setting low = figure.Read("X1");
    Setting high = low;
    for (int i = 2; i <= 257; ++i) {
      const Setting vertex = figure.Read("X" + std::to_string(i));
      low = {"BBoxBL", std::min(*low.first, *vertex.first), std::min(*low.second, *vertex.second)};
      high = {
        "BBoxTR", std::max(*high.first, *vertex.first), std::max(*high.second, *vertex.second)};
    }
    figure.Expect({low, high}, /*tolerance=*/0);
  }
}

TEST(RegularPolygon, RefusesWhatIsDetermined) {
  // Two numbers settle the size and direction, and two more the place. X1 with X3 uses up all
  // four, so a height has nothing left to decide, and one side's vector settles each other side.
  ExpectFree(kPentagon, {
                          {"Width", "X1 X3", "Height X1-2 X2-3"},
                          {"X2-3L", "X2-3T X1", "Width Height X3-4"},
                          {"X1", "X2 X2-3 Width Height"},
                          {"Width X2-3X", kRefused},
                          {"X1-2 X3-4", kRefused},
                          {"X1 X3 Height", kRefused},
                        });
}

TEST(RegularPolygon, HoldsWhatIsNotDragged) {
  // In a hexagon the opposite vertex is three further on, so X2 holds X5.
  ExpectHolds(kHexagon, {
                          {"X2", "X2 X5"},
                          {"X5Y", "X5Y X5X X2"},
                          {"X2X X2Y", "X2X X2Y"},
                          {"X2 MouseMove", "X2 MouseMove"},
                          {"X2 Width", "X2 Width"},
                          {"X6-1L", "X6-1L X6-1T X6"},
                          {"X2-3 MouseMove", "X2-3 MouseMove"},
                          {"MouseMove Height", "MouseMove Height X1"},
                        });
  // With five vertices none is opposite X3, and the side across from it is held instead.
  ExpectHolds(kPentagon, {{"X3", "X3 X1-2"}});
}

TEST(RegularPolygon, FollowsItsVerticesWithAnEvenCount) {
  // The opposite vertex stays and the centre is halfway between. With X2 at (4, 0) and X4 at (0,
  // 2) the centre is (2, 1); X2 lies at (2, -1) from it, and a quarter turn gives (1, 2), so X3 is
  // (3, 3). Dragged onto its opposite, a vertex would leave no size: the polygon keeps 1e-6, or
  // under the mouse a diagonal of 1e-5 on the far side.
  ExpectDrags(kSquare,
    {
      {"a vertex against its opposite", kSideTwo, {{"X2", 4, 0}},
        {{"X1", 1, -1}, {"X3", 3, 3}, {"X4", 0, 2}}},
      {"the same by mouse", kClockwise, {{"X4", -2, -2}, {"MouseMove"}},
        {{"X1", -1, 1}, {"X2", 2, 0}, {"X3", 1, -3}}},
      {"two neighbours", kSideTwo, {{"X4", -3, 0}, {"X1"}}, {{"X2", 0, 3}, {"X3", -3, 3}}},
      {"both coordinates carry it along", kSideTwo, {{"X2X", 3}, {"X2Y", 1}},
        {{"X1", 1, 1}, {"X1-2", 2, 0}}},
      {"onto the opposite vertex", kSideTwo, {{"X3", 0, 0}}, {{"X1", 0, 0}, {"Width", 1e-6}}},
      {"the mouse goes a little past it", kSideTwo, {{"X3", 0, 0}, {"MouseMove"}},
        {{"X1", 0, 0}, {"X1-2", -1e-5 / std::numbers::sqrt2, 0}}},
      {"the mouse alone", kSideTwo, {{"MouseMove"}}, {{"X1", 0, 0}, {"X1-2", 2, 0}}},
    });
}

TEST(RegularPolygon, FollowsItsVerticesWithAnOddCount) {
  // Without the mouse a vertex takes the whole triangle with it. Under the mouse the line of the
  // opposite side stays, and so does its middle, (1, 0). A tip at (1, 3) is 3 high, which takes
  // half a side of √3, hence 1 - √3 and 1 + √3. Starting from the origin, the new part is likewise
  // centred on x = 0.
  ExpectDrags(kTriangle,
    {
      {"a vertex carries it along", kSideTwo, {{"X2", 3, 1}}, {{"X1", 1, 1}, {"X1-2", 2, 0}}},
      {"the mouse stretches it from the opposite side", kSideTwo, {{"X3", 1, 3}, {"MouseMove"}},
        {{"X1", 1 - kRoot3, 0}, {"X2", 1 + kRoot3, 0}, {"Windedness", 0}}},
      {"across that side it is mirrored", kClockwise, {{"X3", 1, 3}, {"MouseMove"}},
        {{"X1", 1 - kRoot3, 0}, {"X3", 1, 3}, {"Windedness", 0}}},
      {"a new part is drawn", {}, {{"X3", 0, 3}, {"MouseMove"}}, {{"X1", -kRoot3, 0}}},
      {"two vertices ignore the mouse", kSideTwo, {{"X1"}, {"X2", -2, 0}, {"MouseMove"}},
        {{"X3", -1, -kRoot3}, {"Windedness", 0}}},
    });
}

TEST(RegularPolygon, FollowsItsSidesAndSizes) {
  // The driven side fixes size and direction, and its first vertex stays. Clockwise, the side
  // before (3, 0) has to be (0, 3), so X1 is 3 below X2 at (2, -3).
  ExpectDrags(kSquare,
    {
      {"a side keeps its start", kClockwise, {{"X2-3", 3, 0}}, {{"X2", 2, 0}, {"X1", 2, -3}}},
      {"also if nothing is held", kSideTwo, {{"X2-3X", 0}, {"X2-3Y", 4}},
        {{"X1", -2, 0}, {"X2", 2, 0}}},
      {"or it keeps a given vertex", kSideTwo, {{"X1-2L", 5}, {"X3"}}, {{"X1", -3, -3}}},
      {"no length keeps the direction", kSideTwo, {{"X2-3L", 0}}, {{"X2-3", 0, 1e-5}}},
      {"of two sizes the last wins", kSideTwo, {{"Height", 5}, {"Width", 3}}, {{"X3", 3, 3}}},
    });
  // The area grows with the square of the side: √3 / 4 times 16 is 4√3 for a side of 4.
  ExpectDrags(
    kTriangle, {
                 {"a height", kSideTwo, {{"Height", 3}}, {{"X1", 0, 0}, {"X3", kRoot3, 3}}},
                 {"an area", kSideTwo, {{"Area", 4 * kRoot3}}, {{"X1-2", 4, 0}}},
                 {"rescaled to nothing it keeps its direction", {{"X1-2", 0, 2}}, {{"X2SR", 0, 0}},
                   {{"X1-2", 0, 1e-6}}},
               });
}

TEST(RegularPolygon, IgnoresASizeWithoutAValue) {
  const Figure square(kSquare, kSideTwo);
  const Figure::Drag drag = square.Prepare({{"Width"}});
  // Width is prepared as a driven size, and its value is then taken away, so the solver meets a
  // name it is told to follow but cannot read.
  ASSERT_OK(drag.driven->SetValueOf(square.Variable("Width"), nullptr));
  EXPECT_OK(drag.solver->Solve(square.Values(), drag.driven));
  square.Expect(kSideTwo);
}

TEST(RegularPolygon, CarriesItsPivotAlong) {
  // The pivot sits a quarter of the way along side 1, at (0.5, 0), whatever line it is said to be
  // on.
  const auto pivotOn = [](double from, double to) {
    return With(kSideTwo, {{"PivotLine", from, to}, {"Xpi", 0.5, 0}});
  };
  const Settings doubled = {{"X3", 4, 4}};
  // Dragging X3 to (4, 4) doubles the square about X1, so a quarter along side 1 is now (1, 0) and
  // the centre is (2, 2). The huge indices exceed a signed 32-bit integer. Counted round in fours
  // they are 1 and 2, which is side 1 again.
  ExpectDrags(kSquare,
    {
      {"the line back from vertex 1 names side 1", pivotOn(1, 4), doubled, {{"Xpi", 1, 0}}},
      {"huge indices wrap round", pivotOn(4000000001, 4000000002), doubled, {{"Xpi", 1, 0}}},
      {"from a diagonal it goes to the centre", pivotOn(1, 3), doubled, {{"Xpi", 2, 2}}},
      {"and from no line", pivotOn(0, 1), doubled, {{"Xpi", 2, 2}}},
    });
}

}  // namespace
}  // namespace test
