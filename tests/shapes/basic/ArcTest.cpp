/*
 * Checks a circular arc with a start, an end and a centre as its vertices 1, 2 and 3. The tests
 * compare the values it derives, the constraints it takes together and its geometry after a drag,
 * with coordinates worked out by hand. In a table of drags each row gives the starting settings,
 * what is dragged, and the values expected afterwards. A dragged variable without a value is held
 * where it is.
 */
#include "Figure.h"

namespace test {
namespace {

const double kNarrow = 2 * std::atan2(3, 4);  // The sweep over a chord of 6 at a radius of 5.

// All have their centre at the origin.
const Settings kQuarter = {{"X3-1", 4, 0}, {"ThetaInt3", kPi / 2}};  // (4, 0) to (0, 4)
const Settings kMinor = {{"X3-1", 4, -3}, {"ThetaInt3", kNarrow}};   // (4, -3) to (4, 3)
const Settings kClockwise = With(kMinor, {{"X3-1", 4, 3}, {"Windedness", 1}});
const Settings kMajor = {{"X3-1", -4, -3}, {"ThetaInt3", 2 * kPi - kNarrow}};  // To (-4, 3)
const Settings kFull = {{"X3-1", 4, 0}, {"ThetaInt3", 2 * kPi}};
const Settings kEmpty = {{"X3-1", 5, 0}};

TEST(Arc, ComputesItsVariables) {
  const Figure minor("ARC", With(kMinor, {{"X3", 1, 1}}));
  EXPECT_EQ(minor.Handles(), "X3 ThetaInt3 Xpi X3-1 SR PivotLine Windedness");
  EXPECT_EQ(Split(minor.Usable()).size(), 79U);
  // X1-2L is the length of the arc, but X1-2T is the direction of the chord. The box reaches x = 1
  // + 5 = 6, past the ends at x = 5, because the arc crosses angle 0.
  minor.Expect({{"X1", 5, -2}, {"X2", 5, 4}, {"XM", 11.0 / 3, 1}, {"X1-2", 0, 6}, {"X2-3", -4, -3},
    {"X1-2L", 5 * kNarrow}, {"X1-2T", kPi / 2}, {"X2-3L", 5}, {"WH", 6, 4},
    {"Area", 12.5 * kNarrow}, {"Perimeter", 10 + 5 * kNarrow}, {"ThetaInt1", std::atan2(4, 3)},
    {"BBoxTR", 6, 4}, {"BBoxBL", 1, -2}});
  Figure("ARC", With(kQuarter, {{"Windedness", 1}}))
    .Expect({{"X2", 0, -4}, {"ThetaInt3", kPi / 2}, {"ThetaInt2", kPi / 4}, {"BBoxTR", 4, 0},
      {"BBoxBL", 0, -4}});
  // A Windedness of 2 puts the end where 1 does but reports the rest of the turn, 2 * kPi - kPi /
  // 2.
  Figure("ARC", With(kQuarter, {{"Windedness", 2}}))
    .Expect({{"X2", 0, -4}, {"ThetaInt3", 3 * kPi / 2}});
  // Beyond half a turn the width is the diameter, 10, not the chord of 6. The box stops at x = -4
  // since the sweep leaves out angle kPi.
  Figure("ARC", kMajor).Expect({{"WH", 10, 4}, {"BBoxTR", 5, 5}, {"BBoxBL", -4, -5}});
  // The length counts the whole turn, 4 * 5 * kPi / 2, while area, chord and box are those of the
  // remaining quarter.
  Figure("ARC", With(kQuarter, {{"ThetaInt3", 5 * kPi / 2}}))
    .Expect({{"Area", 4 * kPi}, {"Width", std::sqrt(32)}, {"X1-2L", 10 * kPi}, {"BBoxBL", 0, 0}});
  Figure("ARC", With(kEmpty, {{"Windedness", 1}}))
    .Expect({{"ThetaInt3", 0}, {"BBoxTR", 5, 0}, {"BBoxBL", 0, 0}});
  Figure("ARC", {{"X3-1", 4, 0}, {"ThetaInt3", kPi}, {"Windedness", 1}})
    .Expect({{"ThetaInt1", 0}, {"ThetaInt2", 0}});
}

TEST(Arc, RefusesWhatIsDetermined) {
  ExpectFree("ARC", {
                      {"Width", "Height X1", "X1-2 X2-3 X3-1L"},
                      {"X2 X1-2", "MouseMove", "X1 X3 X2-3 WH"},
                      {"Height X2-3L", kRefused},
                      {"X1-2 X3-1", kRefused},
                      {"X1 X2 X3", kRefused},
                    });
}

TEST(Arc, HoldsWhatIsNotDragged) {
  ExpectHolds("ARC", {
                       {"X1", "X1 X3"},
                       {"X3Y", "X3Y X3X X1-2"},
                       {"X2 MouseMove", "X2 MouseMove"},
                       {"X2 Width", "X2 Width"},
                       {"X1X X1Y", "X1X X1Y"},
                       {"X1-2X X1-2Y", "X1-2X X1-2Y X1-2X X3"},
                       {"X3-1 MouseMove", "X3-1 MouseMove"},
                       {"Width MouseMove", "Width MouseMove X3"},
                     });
}

TEST(Arc, FollowsItsEnds) {
  // When both ends are given, each comes to the radius of 5 along its own direction: (-6, 8)
  // becomes (-3, 4). A diameter of 20 doubles kMajor about its held end (-4, 3), so the centre
  // lies 8 to the right of it and 6 below, at (4, -3). With the chord fixed, the mouse moves an
  // end only across it: of (2, 7) just x = 2 counts.
  ExpectDrags("ARC",
    {
      {"the start sets the radius", kQuarter, {{"X1", -2, 0}},
        {{"X2", 0, 2}, {"ThetaInt3", 3 * kPi / 2}, {"Windedness", 0}}},
      {"and so does the end", kQuarter, {{"X2", -3, 4}, {"MouseMove"}},
        {{"X1", 5, 0}, {"X2", -3, 4}}},
      {"both coordinates carry it along", kQuarter, {{"X1X", 5}, {"X1Y", 1}}, {{"X3", 1, 1}}},
      {"both ends stay on the circle", kMinor, {{"X1", 0, -9}, {"X2", -6, 8}},
        {{"X1", 0, -5}, {"X2", -3, 4}}},
      {"the start with the chord", kMinor, {{"X1", 4, -1}, {"X1-2", 0, 6}},
        {{"X1", 4, -1}, {"X3", 0, 2}}},
      {"the end with the width", kMinor, {{"X2"}, {"Width", 2}}, {{"X1", 4, 1}, {"X3", 0, 2}}},
      {"the end with a diameter", kMajor, {{"X2"}, {"Width", 20}}, {{"X3", 4, -3}, {"X1", -4, -9}}},
      {"the mouse slides the chord", kMinor, {{"X1", 2, 7}, {"X1-2"}, {"MouseMove"}},
        {{"X1", 2, -3}, {"X2", 2, 3}, {"X3", 0, 0}}},
      {"an end with the other radius", kQuarter, {{"X1"}, {"X2-3", 0, 2}},
        {{"X3", 2, 0}, {"X2", 2, -2}}},
      {"an end with its own", kQuarter, {{"X2"}, {"X2-3", 0, -1}}, {{"X3", 0, 3}, {"X1", 1, 3}}},
      {"the mouse swings the end", kMinor, {{"X2", 0, 9}, {"X2-3"}, {"MouseMove"}},
        {{"X1", 4, -3}, {"X2", 0, 5}}},
      {"a new part is drawn", {}, {{"X1", 0, -2}}, {{"X2", 2, 0}, {"ThetaInt3", kPi / 2}}},
    });
}

TEST(Arc, FollowsItsCentre) {
  // Bending by the mouse keeps the arc's length and its outermost point: from the centre at -1 to
  // that point at 5 the radius is 6. A centre at 4.5 would leave a radius of 0.5, whose
  // circumference of about 3.14 cannot hold the length of about 6.44, so the arc moves as a whole.
  ExpectDrags("ARC",
    {
      {"along the axis the ends stay", kMinor, {{"X3", 8, 0}},
        {{"X1", 4, -3}, {"X2", 4, 3}, {"ThetaInt3", 2 * kPi - kNarrow}}},
      {"off it the chord gives way", kMinor, {{"X3", 4, -1}}, {{"X1", 4, -3}, {"X2", 4, 1}}},
      {"the mouse bends the arc", kClockwise, {{"X3", -1, 0}, {"MouseMove"}},
        {{"X3-1L", 6}, {"X1-2L", 5 * kNarrow}, {"X1-2T", -kPi / 2}, {"BBoxTRX", 5}}},
      {"but not beyond a full circle", kMinor, {{"X3", 4.5, 0}, {"MouseMove"}},
        {{"X1", 8.5, -3}, {"X2", 8.5, 3}}},
      {"the mouse swings the first radius", kMinor, {{"X3", -4, -1}, {"X3-1"}, {"MouseMove"}},
        {{"X3", 0, 0}, {"X1", 0, -5}, {"X2", 4, 3}}},
    });
}

TEST(Arc, FollowsItsSidesAndSizes) {
  const Settings clockwiseQuarter = With(kQuarter, {{"Windedness", 1}});
  // A new length spreads about the middle of the arc: 4 at a radius of 4 is a sweep of 1, half to
  // each side of -kPi / 4. For kMajor a WH of (10, 3) means a radius of 5 and half a chord of 4.
  // With (2, 3) the radius would be 1, less than the height, so 2 is taken as the chord.
  ExpectDrags("ARC",
    {
      {"the chord", kMinor, {{"X1-2", 0, 12}}, {{"X3-1", 8, -6}, {"X2", 8, 6}}},
      {"its direction", kMinor, {{"X1-2T", kPi}}, {{"X1", 3, 4}, {"X2", -3, 4}}},
      {"the length", kMinor, {{"X1-2L", 5 * kPi}}, {{"X1", 0, -5}, {"X2", 0, 5}}},
      {"clockwise", clockwiseQuarter, {{"X1-2L", 4}}, {{"X1-2L", 4}, {"X3-1T", 0.5 - kPi / 4}}},
      {"the second radius", kMinor, {{"X2-3", 0, -10}}, {{"X1", 8, -6}, {"X2", 0, 10}}},
      {"the width keeps the sweep", kClockwise, {{"Width", 12}}, {{"X1", 8, 6}, {"X2", 8, -6}}},
      {"it opens an empty arc", With(kEmpty, {{"Windedness", 1}}), {{"Width", 6}},
        {{"X1", 4, 3}, {"X2", 4, -3}}},
      {"it ignores whole turns", With(kMinor, {{"ThetaInt3", 2 * kPi + kNarrow}}), {{"Width", 12}},
        {{"X1", 8, -6}, {"X2", 8, 6}}},
      {"the height keeps the chord", kClockwise, {{"Height", 3}}, {{"X1", 3, 3}, {"X2", 3, -3}}},
      {"and a major arc major", kMajor, {{"Height", 1}}, {{"X1", -1, -3}, {"X2", -1, 3}}},
      {"whose width is its diameter", kMajor, {{"WH", 10, 3}}, {{"X1", -3, -4}, {"X2", -3, 4}}},
      {"unless that is too short", kMajor, {{"WH", 2, 3}}, {{"X1", 3, -1}, {"X2", 3, 1}}},
    });
  // A radius of no length has no direction, so the sweep alone says how the legs lie apart.
  const Settings pointWithSweep = {{"ThetaInt3", 1.5}, {"SR", 1, 0}};
  ExpectDrags("ARC", {
                       {"a new arc keeps its sweep by the first radius", {}, {{"X3-1L", 4}},
                         {{"ThetaInt3", 0}, {"X2-3L", 4}, {"X1", 4, 0}, {"X2", 4, 0}}},
                       {"and by the second", {}, {{"X2-3L", 4}},
                         {{"ThetaInt3", 0}, {"X3-1L", 4}, {"X1-2L", 0}, {"X3", 0, 0}}},
                       {"so does a point with a sweep", pointWithSweep, {{"X2-3L", 4}},
                         {{"ThetaInt3", 1.5}, {"X3-1L", 4}, {"X1-2L", 6}, {"X3", 0, 0}}},
                     });
  // No chord of a circle with a radius of 5 is longer than 10.
  ExpectDragFails("ARC", kEmpty, {{"Width", 11}});
  // Length is radius times sweep, so at a radius of 0 no sweep gives 1.
  ExpectDragFails("ARC", {}, {{"X1-2L", 1}});
}

TEST(Arc, KeepsAFullCircleFull) {
  const Settings small = {{"X3-1", 0.3, 0.4}, {"ThetaInt3", 2 * kPi}, {"Windedness", 1}};
  const Settings unchanged = With(small, {{"X3", 0, 0}});
  // The ends of a full circle meet, so they alone cannot tell it from an empty arc. Holding its
  // sizes or its chord at their present values must still leave it full.
  ExpectDrags(
    "ARC", {
             {"by its radius", kFull, {{"X3-1L", 4}},
               {{"ThetaInt3", 2 * kPi}, {"Area", 16 * kPi}, {"BBoxBL", -4, -4}, {"BBoxTR", 4, 4}}},
             {"by its length", kMinor, {{"X1-2L", 10 * kPi}}, {{"X1", -5, 0}, {"Area", 25 * kPi}}},
             {"by its area", kFull, {{"Area", 4 * kPi}}, {{"X1", 2, 0}, {"ThetaInt3", 2 * kPi}}},
             {"held by its width", small, {{"Width"}}, unchanged},
             {"held by both sizes", small, {{"Width"}, {"Height"}}, unchanged},
             {"held by its chord", small, {{"X1"}, {"X1-2"}}, unchanged},
           });
}

TEST(Arc, CarriesItsPivotAlong) {
  const auto pivotOn = [](double from, double to) {
    return With(kQuarter, {{"PivotLine", from, to}, {"Xpi", 2, 2}});
  };
  // The pivot starts halfway along the chord from (4, 0) to (0, 4), and stays halfway when the
  // chord doubles.
  ExpectDrags("ARC",
    {
      {"on the chord", pivotOn(1, 2), {{"X3-1", 8, 0}}, {{"Xpi", 4, 4}}},
      {"on no side from vertex 2 it stays", pivotOn(2, 1), {{"X3-1", 8, 0}}, {{"Xpi", 2, 2}}},
      {"from vertex 1 it goes to the centre", pivotOn(1, 3), {{"X3-1", 8, 0}}, {{"Xpi", 0, 0}}},
    });
}

}  // namespace
}  // namespace test
