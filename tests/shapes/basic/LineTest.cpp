/*
 * Checks a line segment between two ends, with a length and an angle derived from them. The tests
 * compare names, values, constraints and drags, and then how the pivot goes along when the line
 * changes. A dragged length needs a direction, which comes from the present line or from an angle
 * given before it.
 */
#include "Figure.h"

namespace test {
namespace {

const Settings kFourLong = {{"X2", 4, 0}};

TEST(Line, DeclaresItsVariablesInOrder) {
  const Figure line("LINE");
  EXPECT_EQ(line.Handles(), "X1 X2 Xpi SR PivotLine");
  EXPECT_EQ(line.Usable(),
    "X1 X1X X1Y X1SR X1SRX X1SRY X2 X2X X2Y X2SR X2SRX X2SRY Xp XpX XpY Xpi XpiX XpiY "
    "XM XMX XMY X1-2 X1-2X X1-2Y X1-2L X1-2T X0-2 X0-2X X0-2Y X0-2L X0-2T "
    "X0-1 X0-1X X0-1Y X0-1L X0-1T SR Rotation Scale LA Angle Length PivotLine MouseMove "
    "BBoxTR BBoxTRX BBoxTRY BBoxBL BBoxBLX BBoxBLY");
}

TEST(Line, ComputesItsVariables) {
  const double angle = std::atan2(4, -3);
  // The second end lies (-3, 4) from the first, hence the length of 5 and an angle beyond kPi / 2.
  // X0-1 and X0-2 run from the pivot (1, -1), so X0-1 is (3, 0). A rotation of -kPi / 2 reads back
  // as 1.5 * kPi.
  Figure(
    "LINE", {{"X1", 4, -1}, {"X2", 1, 3}, {"Xpi", 1, -1}, {"SR", 2, -kPi / 2}, {"PivotLine", 1, 2}})
    .Expect({{"X1Y", -1}, {"X2SR", 1, 3}, {"Xp", 1, -1}, {"XM", 2.5, 1}, {"X1-2", -3, 4},
      {"X1-2L", 5}, {"X1-2T", angle}, {"X0-1", 3, 0}, {"X0-2L", 4}, {"X0-2T", kPi / 2},
      {"LA", 5, angle}, {"Length", 5}, {"Angle", angle}, {"Scale", 2}, {"Rotation", 1.5 * kPi},
      {"PivotLine", 1, 2}, {"BBoxTR", 4, 3}, {"BBoxBLY", -1}, {"MouseMove"}});
  // Straight to the left is kPi, not -kPi.
  Figure("LINE", {{"X2", -1, 0}}).Expect({{"X1-2T", kPi}, {"Angle", kPi}});
}

TEST(Line, FixesItsSegmentOrItsSize) {
  ExpectFree("LINE", {
                       {"X1-2L", "X1 X1-2T", "LA Angle Length X1-2X"},
                       {"Length", "X1 X2 Angle", "LA X1-2 X1-2X X1-2T"},
                       {"X1-2X Angle", kRefused},
                       {"X1 X2 X1-2", kRefused},
                     });
}

TEST(Line, HoldsWhatIsNotDragged) {
  // MouseMove before X1 still holds X2, while after X1 it adds nothing.
  ExpectHolds("LINE", {
                        {"X1", "X1 X2"},
                        {"X2Y", "X2Y X2X X1"},
                        {"MouseMove X1", "MouseMove X1 X2"},
                        {"X1 MouseMove", "X1 MouseMove"},
                        {"Length X2", "Length X2"},
                        {"X1-2", "X1-2 X1"},
                        {"X1-2X X1-2Y", "X1-2X X1-2Y X1-2X X1"},
                        {"X1-2 MouseMove", "X1-2 MouseMove"},
                        {"Length", "Length X1 Angle"},
                        {"Length Angle", "Length Angle X1"},
                        {"MouseMove", "MouseMove X1"},
                        {"Scale", "Scale Xp"},
                      });
}

TEST(Line, IsReshaped) {
  // A length of 0 leaves 1e-6, without which the direction would be lost. A new line has no
  // direction yet, so the angle is dragged first and the length then follows it. With a segment
  // and MouseMove but no end, nothing moves.
  ExpectDrags("LINE",
    {
      {"an end", kFourLong, {{"X1", 1, 2}}, {{"X1", 1, 2}, {"X2", 4, 0}}},
      {"a coordinate", kFourLong, {{"X2Y", 3}}, {{"X1", 0, 0}, {"X2", 4, 3}}},
      {"the segment", kFourLong, {{"X1-2", 0, 2}}, {{"X1", 0, 0}, {"X2", 0, 2}}},
      {"both components", kFourLong, {{"X1-2X", 3}, {"X1-2Y", 4}}, {{"X2", 3, 4}}},
      {"the direction", kFourLong, {{"X1-2T", kPi / 2}}, {{"X2", 0, 4}}},
      {"length and angle", kFourLong, {{"LA", 2, kPi}}, {{"X2", -2, 0}}},
      {"a length with the far end", kFourLong, {{"Length", 5}, {"X2", 10, 0}},
        {{"X1", 5, 0}, {"X2", 10, 0}}},
      {"no length keeps the direction", {{"X2", 0, 4}}, {{"Length", 0}}, {{"X2", 0, 1e-6}}},
      {"a new line takes its angle first", {}, {{"Angle", kPi / 2}, {"Length", 5}}, {{"X2", 0, 5}}},
      {"and its direction too", {}, {{"X1-2T", kPi / 2}, {"X1-2L", 5}}, {{"X2", 0, 5}}},
      {"the mouse leaves a segment no end to hang from", kFourLong, {{"X1-2", 1, 1}, {"MouseMove"}},
        {{"X1", 0, 0}, {"X2", 4, 0}}},
    });
}

TEST(Line, CarriesItsPivotAlong) {
  const auto pivotAt = [](double x, double y) {
    return With(kFourLong, {{"PivotLine", 1, 2}, {"Xpi", x, y}});
  };
  // A pivot on the line keeps its share of the way: 1 of 4 becomes 2 of 8. Beside the line it
  // stays where it is, and with PivotLine from 2 to 1 it goes to the middle, (3, 1).
  ExpectDrags("LINE",
    {
      {"a quarter of the way", pivotAt(1, 0), {{"X2", 0, 8}}, {{"Xpi", 0, 2}}},
      {"on the far end", pivotAt(4, 0), {{"X2", 3, 3}}, {{"Xpi", 3, 3}}},
      {"on an upright line", With(pivotAt(0, 3), {{"X2", 0, 4}}), {{"X2", 8, 0}}, {{"Xpi", 6, 0}}},
      {"beside an upright line", With(pivotAt(1, 2), {{"X2", 0, 4}}), {{"X2", 0, 6}},
        {{"X2", 0, 6}, {"Xpi", 1, 2}}},
      {"on no side", With(pivotAt(1, 0), {{"PivotLine", 2, 1}}), {{"X2", 6, 2}}, {{"Xpi", 3, 1}}},
    });
}

}  // namespace
}  // namespace test
