// Also what the trapezium has in common with the parallel lines.
#include "Figure.h"

namespace test {
namespace {

// (0, 0), (4, 0), (3, 1), (1, 1)
const Settings kLines = {{"X1-2", 4, 0}, {"X4-1", -1, -1}, {"X3-4L", 2}};
// With windedness 2 the top runs the same way as the base, which puts vertex 3 at (-1, 1) and
// makes the legs cross.
const Settings kCrossed = With(kLines, {{"Windedness", 2}});
// (0, 0), (0, 4), (-1, 3), (-1, 1)
const Settings kUpright = With(kLines, {{"X1-2", 0, 4}, {"X4-1", 1, -1}});
// (0, 0), (4, 4), and (0, 2) twice
const Settings kNoTop = {{"X1-2", 4, 4}, {"X4-1", 0, -2}};

TEST(PLines, ComputesItsVariables) {
  const Figure lines("PLINES", kLines);
  EXPECT_EQ(lines.Handles(), "X1 Xpi X4-1 X3-4L X1-2 SR PivotLine Windedness");
  EXPECT_NE(lines.Usable().find("Perimeter MouseMove WH Width Height PivotLine Windedness BBoxTR"),
    std::string::npos);
  // The top runs against the base, so X3-4 is (-2, 0). The area is the mean of 4 and 2 times the
  // height of 1, and each leg adds the root of 2 to the perimeter.
  lines.Expect({{"X3", 3, 1}, {"X4", 1, 1}, {"XM", 2, 0.5}, {"X2-3", -1, 1}, {"X3-4", -2, 0},
    {"WH", 4, 1}, {"Area", 3}, {"Perimeter", 6 + std::sqrt(8)}, {"ThetaInt2", kPi / 4},
    {"ThetaInt3", 3 * kPi / 4}});
  // Crossing swaps the ends of the top but leaves both lengths and the height alone, so the area
  // is still 3.
  Figure("PLINES", kCrossed).Expect({{"X3", -1, 1}, {"X3-4", 2, 0}, {"Area", 3}});
  // Below the base the figure is clockwise, yet height and interior angles stay positive.
  Figure("PLINES", With(kLines, {{"X4-1", -1, 1}, {"Windedness", 1}}))
    .Expect({{"X3", 3, -1}, {"Height", 1}, {"ThetaInt1", kPi / 4}});
}

TEST(PLines, RescalesByPerimeterButNotByArea) {
  // The sides 4, 3, 4 and 3 add up to 14, so a perimeter of 28 doubles the figure and takes vertex
  // 3 from (4, 3) to (8, 6).
  const Settings box = {{"X1-2", 4, 0}, {"X4-1", 0, -3}, {"X3-4L", 4}};
  ExpectDrags("PLINES", {{"all four sides count", box, {{"Perimeter", 28}}, {{"X3", 8, 6}}}});
  // An area of 48 is four times 12 and would need the same factor of 2, but parallel lines do not
  // take an area as a drag.
  ExpectDragFails("PLINES", box, {{"Area", 48}});
}

TEST(PLines, RefusesWhatIsDetermined) {
  // Leg 2-3 and vertex 4 exclude each other in either order, and a single component or coordinate
  // counts like the whole: X2-3Y refuses X4X just as X2-3 refuses X4.
  ExpectFree("PLINES", {
                         {"X4-1", "X1-2 X2-3 X3-4", "WH Height"},
                         {"X1 X2", "X3 X2-3", "X3-4 X3-4L Height"},
                         {"X4 X1-2", "X1", "X3 X3X"},
                         {"X3 X4 X1-2L", kRefused},
                         {"X2-3X Height", kRefused},
                         {"X1 X3 Width", kRefused},
                         // A leg alone moves the corner of the top that it does not reach.
                         {"X2-3", "X1 X3 X2", "X4 X4X"},
                         {"X4Y", "X2 X3-4", "X2-3 X2-3L"},
                         {"X4 X2-3", kRefused},
                         {"X2-3Y X4X", kRefused},
                       });
}

TEST(PLines, HoldsWhatIsNotDragged) {
  // Two driven legs hold vertex 1, from which the turned figure is then laid out. With the mouse
  // on X2 no further vertex is held, unlike in the trapezium.
  ExpectHolds("PLINES", {
                          {"X2", "X2 X3 X4"},
                          {"X2 MouseMove", "X2 MouseMove"},
                          {"X1 X3", "X1 X3 XM"},
                          {"X1 X1-2", "X1 X1-2 X3"},
                          {"X2 X2-3", "X2 X2-3 MouseMove"},
                          {"X4-1", "X4-1 X2 X4"},
                          {"X1-2 X2-3", "X1-2 X2-3 X2"},
                          {"X4-1 X3-4", "X4-1 X3-4 X4"},
                          {"X2-3 X4-1", "X2-3 X4-1 X1"},
                          {"X3-4 MouseMove X2-3", "X3-4 MouseMove X2-3 X1"},
                          {"MouseMove X4-1 X1-2", "MouseMove X4-1 X1-2"},
                        });
}

TEST(PLines, DragsAsTheTrapeziumDoes) {
  // The pivot starts halfway along leg 2-3, between (4, 0) and (3, 1), so it should be halfway
  // again after the drag.
  const Settings onLeg = With(kLines, {{"PivotLine", 2, 3}, {"Xpi", 3.5, 0.5}});
  // Here vertex 4 is at (1, 0), on the base itself, so the leg gives no usable angle and the
  // height is 0.
  const Settings flat = With(kLines, {{"X4-1", -1, 0}});
  // These cases rest on two ideas. A far leg keeps its line: with X3 at (3, 2), leg 1-4 is
  // extended along (1, 1) to the new top at y = 2, giving X4 (2, 2) and a top of 1. Beyond the
  // legs' meeting at (2, 2) the top changes direction, hence windedness 2. A diagonal passes on
  // its turn but not its growth: from (3, 1) to (-2, 6) it doubles and turns a quarter, while base
  // and top keep their lengths of 4 and 2.
  const std::vector<DragCase> cases = {
    {"a top grows against the base", kNoTop, {{"X3-4L", std::sqrt(2)}},
      {{"X2", 4, 4}, {"X4", -1, 1}}},
    {"two vertices by their coordinates", kLines, {{"X2X", 5}, {"X2Y", 0}, {"X3X", 3}, {"X3Y", 4}},
      {{"X2", 5, 0}, {"X3", 3, 4}, {"X4", 1, 4}}},
    {"vertex 3 by its coordinates, with sizes", kLines, {{"X3X", 4}, {"X3Y", 2}, {"WH", 6, 2}},
      {{"X3", 4, 2}, {"WH", 6, 2}}},
    {"the far leg keeps its angle", kLines, {{"X3", 3, 2}}, {{"X4", 2, 2}, {"X3-4L", 1}}},
    {"upright too", kUpright, {{"X3", -2, 3}}, {{"X4", -2, 2}}},
    {"and to a turning base", kLines, {{"X1"}, {"X2", 0, 4}, {"X4", -1, 1}}, {{"X3", -1, 3}}},
    {"a corner of the base", kLines, {{"X1", 0, -1}}, {{"X2", 5, -1}, {"X3", 3, 1}}},
    {"past the legs' meeting", kLines, {{"X3", 1, 3}}, {{"X4", 3, 3}, {"Windedness", 2}}},
    {"across the base", kLines, {{"X4", 1, -1}}, {{"X3", 5, -1}, {"Windedness", 1}}},
    {"a flat leg stands up", flat, {{"X3", 3, 2}}, {{"X4", 0, 2}}},
    {"on an upright base too", With(kUpright, {{"X4-1", 0, -1}}), {{"X3", -2, 3}}, {{"X4", -2, 0}}},
    {"a top of no length turns nothing", kNoTop, {{"X1"}}, {{"X2", 4, 4}, {"Windedness", 0}}},
    {"nor does one driven to none", kLines, {{"X3-4", 0, 0}}, {{"X2", 4, 0}, {"X4", 3, 1}}},
    {"a diagonal turns the segments", kLines, {{"X1"}, {"X3", -2, 6}},
      {{"X2", 0, 4}, {"X4", -2, 4}}},
    {"a leg's ends carry them", kLines, {{"X2", 5, 0}, {"X3", 6, 2}}, {{"X1", 1, 0}, {"X4", 4, 2}}},
    {"both coordinates carry it all", kLines, {{"X2X", 5}, {"X2Y", 1}},
      {{"X2", 5, 1}, {"X4", 2, 2}}},
    {"the base turns the top", kLines, {{"X1-2", 0, 5}}, {{"X3", 3, 1}, {"X4", 3, -1}}},
    {"a crossed one stays crossed", kCrossed, {{"X3-4", 0, 3}}, {{"X2", 0, 4}, {"X4", -1, 4}}},
    {"a segment and a leg", kLines, {{"X3-4", -3, 0}, {"X2-3", 0, 2}},
      {{"X3", 3, 1}, {"X2", 3, -1}, {"X1", -1, -1}, {"X4", 0, 1}}},
    {"a leg under the mouse", kLines, {{"X2-3", -1, 2}, {"MouseMove"}}, {{"X3", 3, 2}}},
    // The mouse alone would swing or slide the figure from vertex 1. Here the top turns parallel to
    // the base, and vertex 3, which is held, keeps its place.
    {"a given base turns the top even under the mouse", kLines,
      {{"X1"}, {"X1-2", 0, 4}, {"MouseMove"}},
      {{"X2", 0, 4}, {"X3", 3, 1}, {"X4", 3, -1}, {"Windedness", 1}}},
    {"a height keeps the leg's direction", kLines, {{"Height", 3}}, {{"X4", 3, 3}, {"X3", 5, 3}}},
    {"whatever the windedness", With(kCrossed, {{"X4-1", -1, 1}}), {{"Width", 5}},
      {{"X2", 5, 0}, {"X4", 1, -1}}},
    {"or raises a leg of no length", With(kLines, {{"X4-1", 0, 0}}), {{"Height", 3}},
      {{"X4", 0, 3}}},
    {"to its own side", With(flat, {{"Windedness", 1}}), {{"Height", 3}}, {{"X4", 0, -3}}},
    {"the pivot stays on its leg", onLeg, {{"X3", 3, 2}}, {{"Xpi", 3.5, 1}}},
    // X1 is held. The legs add up to (-1.2, -1.6), along which the base turns.
    {"both legs turn the base", kLines, {{"X4-1", -0.2, -2.6}, {"X2-3"}},
      {{"X1", 0, 0}, {"X2", 2.4, 3.2}, {"X3", 1.4, 4.2}, {"X4", 0.2, 2.6}, {"X3-4L", 2},
        {"Windedness", 0}}},
  };
  // Both keywords have to pass the same table, so a case belongs here only if the two shapes agree
  // on it; where they differ, it goes into their own tests.
  for (const char* keyword : {"PLINES", "TRAPEZIUM"}) {
    // The cases are named alike for both shapes, so a failure needs the keyword to tell which one
    // it came from.
    SCOPED_TRACE(keyword);
    ExpectDrags(keyword, cases);
  }
}

TEST(PLines, SwingsAndShiftsItsLines) {
  // A driven vertex of one line turns the other line parallel to it, with its length kept: X2 at
  // (0, 4) leaves X4 at (1, 1) and puts X3 two above it, at (1, 3). When both ends of a line are
  // driven, the other line moves the opposite way, so that the mean of the four vertices stays.
  // The base's middle goes from (2, 0) to (3, -1), thus the top's goes from (2, 1) to (1, 2), and
  // XM remains (2, 0.5).
  ExpectDrags(
    "PLINES", {
                {"vertex 2 swings the top", kLines, {{"X2", 0, 4}},
                  {{"X1", 0, 0}, {"X3", 1, 3}, {"X4", 1, 1}, {"Windedness", 1}}},
                {"without uncrossing it", kCrossed, {{"X2"}}, {{"X3", -1, 1}}},
                {"about a driven vertex 4", kLines, {{"X2"}, {"X3", 3, 2}, {"X4", 0, 2}},
                  {{"X3", 3, 2}, {"X4", 0, 2}}},
                {"the mouse swings the top", kLines, {{"X1", 4, -3}, {"MouseMove"}},
                  {{"X2", 4, 0}, {"X3", 3, 1}, {"X4", 3, -1}}},
                {"or the base", kLines, {{"X4", 3, -2}, {"MouseMove"}},
                  {{"X1", 4, -4}, {"X2", 4, 0}, {"X4", 3, -2}}},
                {"the top balances the base", kLines, {{"X1", 0, -1}, {"X2", 6, -1}},
                  {{"X3", 2, 2}, {"X4", 0, 2}}},
                {"and the base a crossed top", kCrossed, {{"X3", -1, 2}, {"X4", 1, 2}},
                  {{"X1", 0, -1}, {"X2", 4, -1}}},
                {"a leg shifts the top", kLines, {{"X2-3", -1, 2}}, {{"X3", 3, 2}, {"X4", 1, 2}}},
                {"so does the other", kLines, {{"X4-1", 0, -2}}, {{"X1", 0, 0}, {"X3", 2, 2}}},
                {"both sizes can close the gap", kLines, {{"WH", 4, 0}}, {{"X4-1", 0, 0}}},
              });
}

}  // namespace
}  // namespace test
